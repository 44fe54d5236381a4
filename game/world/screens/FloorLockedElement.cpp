/*
 * Shows a locked floor and builds one button for each way to pay that is on offer. initialize
 * fills the list from the floor's unlock costs, a click asks for confirmation, and a confirmed
 * answer sends the unlock to the profile controller, with a popup if that fails. Whether the list
 * is switched on is decided from outside through SetCostButtonActive.
 */
#include "game/world/screens/FloorLockedElement.h"

#include "game/config/art/SpriteResolver.h"
#include "game/flow/popups/ConfirmSpendingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/widgets/CostButtonElement.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

void askToUnlock(const std::string& mapID, int floor, const CostPtr& cost) {
    // The copies of map, floor and cost let the answer arrive after the button that asked is gone.
    ConfirmSpendingPopupUIPanel::instance().inquire(cost).onSuccess([=](bool confirmed) {
        if (!confirmed)
            return;
        if (const auto unlocked = UserProfileController::instance().unlockFloor(mapID, floor, cost);
            unlocked.hasException())
            ConfirmationPopupUIPanel::instance().showException(unlocked.exception());
    });
}

}  // namespace

FloorLockedElement::FloorLockedElement() : costList(attach<UISequence<CostButtonElement>>("floorState")) {}

void FloorLockedElement::initialize(const AdjustedFloorInfo& stats) {
    setProperty("floor", stats.floor());
    background.setSpriteName(SpriteResolver::getFloorLockedSprite(stats.mapID, stats.floor()));
    // A floor that can be had for nothing offers that alone, as one "Free" button, rather than a zero in each currency.
    const auto free = std::find_if(stats.unlockCosts.begin(), stats.unlockCosts.end(),
                                   [](const CostPtr& cost) { return cost->isEmpty(); });
    // Of three costs where the second is empty, only the second is offered. If several are empty,
    // the first is taken.
    const std::vector<CostPtr> offered =
        free == stats.unlockCosts.end() ? stats.unlockCosts : std::vector<CostPtr>{*free};
    std::vector<std::shared_ptr<CostButtonElement>> buttons;
    for (const CostPtr& cost : offered)
        buttons.push_back(std::make_shared<CostButtonElement>(
            cost, [mapID = stats.mapID, floor = stats.floor(), cost] { askToUnlock(mapID, floor, cost); }));
    costList.setSequence(buttons);
}

void FloorLockedElement::SetCostButtonActive(bool active) {
    // Leaves the list alone when it is already in the wanted state.
    if (costList.enabled() != active)
        costList.setEnabled(active);
}

void FloorLockedElement::unregister() {
    // The buttons are unregistered while the list still holds them; after clearSequence there
    // would be none left to visit.
    costList.forEach([](const std::shared_ptr<CostButtonElement>& button) { button->unregister(); });
    costList.clearSequence();
}

}  // namespace Kestin::Orvale
