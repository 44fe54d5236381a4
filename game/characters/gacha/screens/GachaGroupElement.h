#pragma once

#include "game/characters/gacha/screens/GachaUIPanel.h"
#include "game/config/ItemTypes.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/lists/SubUIElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

/// One page of the gacha screen. It watches the purse and the roll counts for the life of the process, and rebuilds a
/// button whenever its price or the player's means change.
class GachaUIPanel::GachaGroupElement : public UIKeyedSequenceBase<GachaButtonElement, std::string> {
public:
    using ButtonKey = std::pair<std::string, int>;
    using ButtonPtr = std::shared_ptr<GachaButtonElement>;

    GachaGroupElement(const GachaGroupInfo& group, RollAction rollAction);

    const std::string& groupId() const { return groupId_; }
    /// Plays the page's "show" or "hide".
    void setShow(bool show);

    /// Null if the group has no such button.
    ButtonPtr button(const std::string& gachaId, int gachaCount) const;

private:
    void watchRollRow(const GachaGroupRowInfo& row);
    void buildButton(const GachaGroupRowInfo& row, const GachaInfo& gacha);
    void showRarityRange();
    void showGuaranteed();
    void showReward(const RewardPtr& reward);

    std::string groupId_;
    std::string guaranteedGachaId;
    RollAction rollAction;
    std::shared_ptr<KeyedSet<ButtonKey, ButtonPtr>> primaryButtonSet;

    StateControl<std::string>& style = attach<StateControl<std::string>>();
    TweenElement& scaleTween = attach<TweenElement>();
    SpriteElement& foreground = attach<SpriteElement>("foreground");
    StateControl<int>& lowTier = foreground.attach<StateControl<int>>("lowTier");
    StateControl<int>& highTier = foreground.attach<StateControl<int>>("highTier");
    ButtonElement& detailButton = attach<ButtonElement>("detailButton");
    StateControl<RewardType>& rewardState = attach<StateControl<RewardType>>("rewardState");
    StateControl<int>& rewardRarity = rewardState.attach<StateControl<int>>("rarity");
    SubUIElement<UIElement>& rewardIcon = rewardState.attach<SubUIElement<UIElement>>("icon");

    Registration localizationReg;
    std::map<ButtonKey, Registration> rollCountRegs;            // each roll row's watch of its gacha's roll count
    std::map<ButtonKey, RegistrationGroup> onAnyCostEnoughReg;  // renewed with the price
    RegistrationGroup onGuranteedRemainUpdateReg;
};

}  // namespace Kestin::Orvale
