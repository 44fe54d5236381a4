#pragma once

#include "game/Prelude.h"
#include "game/characters/evolution/screens/AgentPageElement.h"
#include "game/characters/evolution/screens/CharacterSelectionItemElement.h"
#include "game/characters/sorting/SortGroupElement.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/PageElements.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TextureElement.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"
#include "zustage/ui/lists/UISequence.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

struct AgentInfo;

/// Turns several copies of one agent into one copy of its awakened form, with a show that ends on its portrait. A row
/// of places, one for each copy that it takes, shows those picked so far.
class AwakenPageElement final : public AgentPageElement {
public:
    using Item = CharacterSelectionItemElement::Item;

    explicit AwakenPageElement(Action cancelAction);

    void start() override;
    void reset() override;

    void onCharacterSelected(const AgentInfo& info) override;

private:
    void setRequired(int required);
    void updateSort();
    void onItemClicked(const Item& item);
    void autoSelect();
    void clearSelection();
    void refreshSelection();
    /// `picked` in the first places; a tap on one puts it back while `tappable`.
    void showPlaces(const std::vector<Item>& picked, bool tappable);
    void awaken();
    void playAwakening();
    void playNormalAnimation();
    void onPortraitTweenFinish(const std::string& tweenId);
    void endAwakening(const AgentInfo* awakened);

    ButtonElement& blocker = attach<ButtonElement>("blocker");
    TextureElement& portrait = attach<TextureElement>("portrait");
    TweenElement& portraitTween = portrait.attach<TweenElement>();
    ParticleSystemElement& portraitParticles = portrait.attach<ParticleSystemElement>();
    SortButtonElement& sortButton = attach<SortButtonElement>("sortButton");
    ButtonElement& selectCharacterButton = attach<ButtonElement>("selectCharacterButton");
    ButtonElement& autoSelectButton = attach<ButtonElement>("autoSelectButton");
    ButtonElement& clearButton = attach<ButtonElement>("clearButton");
    SelectToggleButtonElement& awakenButton;
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    AutoExpandingUISequence<CharacterSelectionItemElement>& characterList;
    TriggerElement& animationTrigger;
    UIElement& emptyIcon = attach<UIElement>("emptyIcon");
    UISequence<CharacterStateIconElement>& places;  // one for each copy that the awakening takes, the picked first

    FlexibleSelectionList<CharacterSelectionItemElement> selection{5};
    std::vector<Item> currentElements;
    std::vector<Item> melting;  // the copies that the awakening under way takes, until they have flown
    const AgentInfo* currentinfo = nullptr;
    Action showAgentAction;  // the end of the awakening, while one is under way
    Registration productReg;
};

}  // namespace Kestin::Orvale
