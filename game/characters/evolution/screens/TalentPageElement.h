/*
 * Keeps what the talent page needs to move between locked and open tiers without rebuilding its
 * lists. Each talent type has a TypeList, whose lasting placeholders fix the tiers and whose shown
 * map holds the element now in each place. An AgentTalentElement takes its level text from a
 * record once, so the page replaces the element rather than updating it. The Registration members
 * tie each watch to the agent or tier it serves.
 */
#pragma once

#include "game/Prelude.h"
#include "game/characters/evolution/screens/AgentPageElement.h"
#include "game/characters/gallery/AgentTalentRecord.h"
#include "game/flow/widgets/SoulItemElement.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/ISelectableElement.h"
#include "zustage/ui/elements/PageElements.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TextElement.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"
#include "zustage/ui/lists/SubUIElement.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Kestin::Orvale {

class CharacterStateIconElement;

/// One tier of a talent: a button with its level, or a locked place for a tier that is not open yet.
class AgentTalentElement final : public StateButtonElement<ActiveInactiveState>, public ISelectableElement {
public:
    /// A tier that the agent has not opened.
    explicit AgentTalentElement(const AgentTalentInfo& row);
    // An open tier. The record must not be null, as its key and info are read at once.
    explicit AgentTalentElement(const TalentPtr& record);

    const std::optional<TalentKey>& key() const { return key_; }
    const TalentPtr& record() const { return record_; }

    bool isSelected() const override { return isSelected_; }
    void setIsSelected(bool selected) override { isSelected_ = selected; }

private:
    SpriteElement& icon = attach<SpriteElement>();
    // On while the next level can be paid for; off on locked and maxed tiers.
    AutoPlayTweenElement& notification = attach<AutoPlayTweenElement>("notification", "notification", true);
    TextElement& text = attach<TextElement>("text");
    StateControl<TalentType>& typeState = text.attach<StateControl<TalentType>>();
    // Set for an open tier only; the page tests it before it uses the record.
    std::optional<TalentKey> key_;
    TalentPtr record_;
    // Setting it changes nothing on the screen; it only answers isSelected().
    bool isSelected_ = false;
    // Its handler captures this, so the watch must not outlast the element. Unset for locked and
    // maxed tiers.
    Registration affordableReg;
};

/// The talents of one agent, tier by tier, with what the next level of the chosen tier does and costs in souls.
class TalentPageElement final : public AgentPageElement {
public:
    static constexpr char TWEEN_SHOW_DETAIL[] = "show_detail";
    static constexpr char TWEEN_HIDE_DETAIL[] = "hide_detail";

    using Tier = std::shared_ptr<AgentTalentElement>;

    explicit TalentPageElement(Action cancelAction);

    void start() override;
    void reset() override;

    void onCharacterSelected(const AgentInfo& info) override;

private:
    struct TypeList {
        std::map<int, Tier> placeholders;  // by tier
        // One entry for each placeholder, under the key that genKey gives for type and tier.
        std::shared_ptr<MutableMap<std::string, Tier>> shown;
        UIElementMap<AgentTalentElement>* element = nullptr;
        Registration recordsReg;
    };

    void showTiers(TalentType type, const SeqPtr<TalentPtr>& records);
    Tier makeTier(const TalentPtr& record);
    void onTierClicked(const Tier& tier);
    void chooseFirstOpenTier();
    void showSouls(SubUIElement<SoulItemElement>& holder, const std::string& stackId, SoulType type, int index,
                   Registration& watch);
    void refreshDetail();
    void fillDetail(const AgentTalentRecord& record);
    void levelUp(const TalentKey& key);

    TweenElement& detailTween = attach<TweenElement>();
    // True once the show tween has started, until the hide tween or start() turns it back.
    bool shownDetail = false;
    // Declared before upgradeSoulCost, which the constructor attaches to it; members are
    // initialised in declaration order.
    SelectToggleButtonElement& upgradeButton;
    SubUIElement<SoulItemElement>& upgradeSoulCost;
    ButtonElement& selectCharacterButton = attach<ButtonElement>("selectCharacterButton");
    CharacterStateIconElement& character;
    SubUIElement<SoulItemElement>& generalSoulItem = attach<SubUIElement<SoulItemElement>>("generalSoulItem");
    SubUIElement<SoulItemElement>& specificSoulItem = attach<SubUIElement<SoulItemElement>>("specificSoulItem");
    SpriteElement& skillIcon = attach<SpriteElement>("skillIcon");
    UIElement& nextSkill = attach<UIElement>("nextSkill");
    UIElement& maxedBadge = attach<UIElement>("maxed");

    SelectionToggler<AgentTalentElement> talentSelector;
    std::map<TalentType, TypeList> talentLists;
    // Not owned; the agent chosen last, or null after reset().
    const AgentInfo* info = nullptr;
    Registration generalSoulReg;
    Registration specificSoulReg;
    // Empty while no open tier is chosen or the chosen one is maxed.
    Registration upgradeCostReg;
};

}  // namespace Kestin::Orvale
