/*
 * Lets the player pick copies of one agent and awakens that agent by consuming them. Clicks change
 * the selection, and refreshSelection() carries it over to the numbers, the button and the row of
 * places. A successful awaken() blocks input and runs a chain: sparks fly, playAwakening() closes
 * the list up and starts the portrait's tweens, and the end of "add" calls endAwakening(). A tap
 * on the blocker jumps straight to that last step, which reloads the agent's copies and shows the
 * awakened portrait.
 */
#include "game/characters/evolution/screens/AwakenPageElement.h"

#include "game/characters/evolution/screens/EvolutionUIPanel.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/shop/products/ShopController.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/lists/ExpandingUISequence.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

constexpr char reductionProduct[] = "Awakening_Ingredient_Reduction";

// The portrait's tweens
constexpr char TWEEN_SHINE[] = "shine";
constexpr char TWEEN_AWAKEN[] = "awaken";
constexpr char TWEEN_SHAKE[] = "shake";
constexpr char TWEEN_ADD[] = "add";

}  // namespace

AwakenPageElement::AwakenPageElement(Action cancelAction)
    : AgentPageElement(std::move(cancelAction), true),
      awakenButton(attach<SelectToggleButtonElement>("awakenButton", ToggleInteracterableMode::Enable)),
      characterList(attach<AutoExpandingUISequence<CharacterSelectionItemElement>>("characterList")),
      animationTrigger(characterList.attach<TriggerElement>()),
      places(attach<UISequence<CharacterStateIconElement>>("places")) {
    blocker.setEnabled(false);
    sortButton.setCurrentState(SortState::Down);
    sortButton.setLeftClick([this] {
        sortButton.setCurrentState(sortButton.currentState() == SortState::Down ? SortState::Up : SortState::Down);
        updateSort();
    });
    selectCharacterButton.setLeftClick([this] { chooseAgent(false); });
    autoSelectButton.setLeftClick([this] { autoSelect(); });
    clearButton.setLeftClick([this] { clearSelection(); });
    // These values stand only until start() sets the real ones through setRequired().
    awakenButton.setProperty("required", std::string("5"));
    awakenButton.setProperty("selected", std::string("0"));
    awakenButton.setLeftClick([this] { awaken(); });
    portraitTween.setTweenFinishCallback([this](const std::string& tweenId) { onPortraitTweenFinish(tweenId); });

    const auto& shop = ShopController::instance();
    // The callback reads the purchased count afresh, and one purchase or three give the same
    // reduced requirement.
    productReg = shop.productBoughtMap()->monitor(std::string(reductionProduct), [this] {
        const int owned = ShopController::instance().getProductPurchasedCount(reductionProduct);
        setRequired(owned >= 1 ? InventoryController::REDUCED_AWAKEN_REQUIRED_COUNT
                               : InventoryController::DEFAULT_AWAKEN_REQUIRED_COUNT);
    });
}

void AwakenPageElement::start() {
    SubPageElement::start();
    portraitTween.setEnabled(false);
    characterList.setSequence(std::vector<Item>{});
    emptyIcon.setEnabled(true);
    // A purchase made before the page was built is not announced to it.
    setRequired(InventoryController::instance().awakenRequiredCount());

    EvolutionUIPanel& panel = EvolutionUIPanel::instance();
    const auto& asked = panel.cachedStateParam();
    if (asked && asked->targetState == EvolutionUIPanel::UIState::Awaken && asked->selectedAgent) {
        const AgentInfo& agent = *asked->selectedAgent;
        // The request is used up here, so that the next start of the page does not select the same
        // agent again. The agent is read out first, and `asked` is not touched after the drop.
        panel.dropCachedStateParam();
        onCharacterSelected(agent);
        return;
    }
    // Nothing is selected yet, so closing the gallery leaves the page. The select button passes
    // false instead, which keeps the present agent.
    chooseAgent(true);
}

void AwakenPageElement::reset() {
    SubPageElement::reset();
    selection.clear();
    currentElements.clear();
    animationTrigger.clearTrigger();
    // Without its action, a late end of the "add" tween does nothing.
    showAgentAction = nullptr;
    blocker.setEnabled(false);
}

void AwakenPageElement::setRequired(int required) {
    // The maximum changes first, because refreshSelection() reads it for the full state and for
    // the number of places.
    selection.updateMax(required);
    awakenButton.setProperty("required", toText(required));
    refreshSelection();
}

void AwakenPageElement::onCharacterSelected(const AgentInfo& info) {
    // Only the pointer is kept, so the row must outlive its use here: endAwakening() selects the
    // same agent again through it.
    currentinfo = &info;
    selection.clear();
    playNormalAnimation();
    portrait.setTexture(info.portraitPath);
    setProperty("name", info.displayName);

    currentElements.clear();
    const auto copies = InventoryController::instance().availableSortedAgentIdGroup()->at(info.id);
    for (const AgentPtr& agent : *copies)
        currentElements.push_back(
            CharacterSelectionItemElement::create(agent, [this](const Item& clicked) { onItemClicked(clicked); }));
    refreshSelection();
    updateSort();
}

// Picked copies come first in both directions, then the rest. With copies A, B, C and B picked, Up
// shows B, A, C and Down shows B, C, A. A click does not sort again, so a copy stays under the
// player's finger until the next sort.
void AwakenPageElement::updateSort() {
    std::vector<Item> shown = selection.getSelection()->toList();
    const auto addUnselected = [&](const Item& item) {
        if (!item->isSelected())
            shown.push_back(item);
    };
    if (sortButton.currentState() == SortState::Up)
        std::ranges::for_each(currentElements, addUnselected);
    else
        std::ranges::for_each(currentElements.rbegin(), currentElements.rend(), addUnselected);
    characterList.setSequence(shown);
    scrollRect.scrollToTop();
    emptyIcon.setEnabled(shown.empty());
}

void AwakenPageElement::onItemClicked(const Item& item) {
    if (selection.select(item))
        refreshSelection();
}

// Works on the list as it is shown, not on currentElements.
void AwakenPageElement::autoSelect() {
    pickUntilFull(characterList, selection);
    refreshSelection();
}

void AwakenPageElement::clearSelection() {
    selection.clear();
    refreshSelection();
}

void AwakenPageElement::refreshSelection() {
    numberPicks(selection);
    // With five required, four picks leave the button unselected and the fifth selects it.
    awakenButton.setIsSelected(selection.isFull());
    showPlaces(selection.getSelection()->toList(), true);
}

// Builds the whole row anew, one slot per required copy. With a maximum of 5 and two picks, slots
// 0 and 1 show the copies and 2 to 4 are inactive. It takes the picks as an argument because
// awaken() shows copies that have already left the selection.
void AwakenPageElement::showPlaces(const std::vector<Item>& picked, bool tappable) {
    // The button counts the places that are filled, also while the copies in them melt.
    awakenButton.setProperty("selected", toText(std::ssize(picked)));
    std::vector<std::shared_ptr<CharacterStateIconElement>> shown;
    for (int place = 0; place < selection.maxElement(); ++place) {
        auto slot = std::make_shared<CharacterStateIconElement>();
        if (place < std::ssize(picked)) {
            const Item& copy = picked[static_cast<std::size_t>(place)];
            slot->setCurrentState(ActiveInactiveState::active);
            slot->setInfo(copy->item()->info());
            // A tap on a picked copy puts it back, as a tap on it in the list does.
            slot->setInteractable(tappable);
            // The slot holds its copy weakly: it does not keep a copy alive after the list has
            // dropped it, and a tap then does nothing.
            if (tappable)
                slot->setLeftClick([this, weak = std::weak_ptr(copy)] {
                    if (const Item copy = weak.lock())
                        onItemClicked(copy);
                });
        } else {
            slot->setCurrentState(ActiveInactiveState::inactive);
            slot->setInteractable(false);
        }
        shown.push_back(std::move(slot));
    }
    places.setSequence(shown);
}

// Awakening

void AwakenPageElement::awaken() {
    // Copied out, because the selection is cleared below while the show still needs the picks.
    const std::vector<Item> picked = selection.getSelection()->toList();
    std::vector<ItemID> ids;
    for (const Item& item : picked)
        ids.push_back(item->item()->itemID);
    const Validation<const AgentInfo*> awakened = InventoryController::instance().awakenAgent(ids);
    // A refusal returns before anything has changed on the page, so the player's picks remain.
    if (awakened.hasException()) {
        ConfirmationPopupUIPanel::instance().showException(awakened.exception());
        return;
    }

    std::vector<int> positions;
    melting = picked;
    for (const Item& item : picked) {
        item->dissolve();
        // The trigger wants indexes into the shown list, not into the inventory. With A, B, C, D
        // shown and C, then A picked, positions become 2, 0.
        characterList.forEachIdx([&](int index, const Item& shown) {
            if (shown == item)
                positions.push_back(index);
        });
    }
    blocker.setEnabled(true);
    selection.clear();
    refreshSelection();
    // This must follow refreshSelection(), which has just drawn the places empty for the cleared
    // selection.
    showPlaces(picked, false);  // what melts, until the show ends

    const AgentInfo* row = awakened.value();
    // The show has two ways to its end, the "add" tween and a tap on the blocker. endAwakening()
    // disarms both, so whichever comes first is the only one to run.
    showAgentAction = [this, row] { endAwakening(row); };
    blocker.setLeftClick([this, row] { endAwakening(row); });
    // The callback is in place before the trigger, since a show in which nothing flies can be over
    // at once.
    animationTrigger.setTriggerCallback([this] { playAwakening(); });
    animationTrigger.trigger(positions);
}

void AwakenPageElement::playAwakening() {
    // The melted copies have gone into the portrait: the rest close up, so that none is left alone where they stood,
    // and nothing marks those places any more.
    std::vector<Item> rest;
    characterList.forEach([&](const Item& shown) {
        if (std::ranges::find(melting, shown) == melting.end())
            rest.push_back(shown);
    });
    // Emptied only after the filter above has read it.
    melting.clear();
    characterList.setSequence(rest);
    animationTrigger.clearTrigger();
    portraitParticles.setSimulationSpeed(10);
    portraitParticles.setEmissionRate(20);
    portraitTween.resetTween(TWEEN_SHINE);
    portraitTween.startTween(TWEEN_AWAKEN);
    portraitTween.startTween(TWEEN_SHAKE);
    portraitTween.startTween(TWEEN_ADD);
}

// Also undoes playAwakening(): the particles slow from 10 and 20 back to 1, and the awakening's
// tweens are reset before "shine" starts again.
void AwakenPageElement::playNormalAnimation() {
    portraitTween.setEnabled(true);
    portraitParticles.setSimulationSpeed(1);
    portraitParticles.setEmissionRate(1);
    portraitTween.resetTween(TWEEN_AWAKEN);
    portraitTween.resetTween(TWEEN_SHAKE);
    portraitTween.resetTween(TWEEN_ADD);
    portraitTween.startTween(TWEEN_SHINE);
}

void AwakenPageElement::onPortraitTweenFinish(const std::string& tweenId) {
    // These three loop by being started again at each end. "add" runs once, and its end closes the
    // show.
    if (tweenId == TWEEN_SHINE || tweenId == TWEEN_AWAKEN || tweenId == TWEEN_SHAKE) {
        portraitTween.startTween(tweenId);
    } else if (tweenId == TWEEN_ADD && showAgentAction) {
        // Moved into a local first, because endAwakening() clears showAgentAction and would
        // otherwise destroy the action while it runs.
        const Action end = std::move(showAgentAction);
        showAgentAction = nullptr;
        end();
    }
}

void AwakenPageElement::endAwakening(const AgentInfo* awakened) {
    showAgentAction = nullptr;
    melting.clear();  // a show cut short by a tap never reached its close-up
    blocker.setLeftClick(nullptr);
    animationTrigger.clearTrigger();
    animationTrigger.setTriggerCallback(nullptr);
    // Selecting the agent again reads the copies from the inventory and returns the portrait to
    // its normal animation. The blocker stays up until that is done.
    if (currentinfo)
        onCharacterSelected(*currentinfo);
    blocker.setEnabled(false);
    if (awakened)
        PortraitPopupUIPanel::instance().inquire(*awakened);
}

}  // namespace Kestin::Orvale
