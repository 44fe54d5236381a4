/*
 * Runs the buttons and the countdown of a blocked floor. initialize must come first, because the
 * button callbacks read the stored stats when they are clicked; after that each new record goes
 * through updateFloorState, which picks one of four states. While the floor is being cleared, the
 * timer's callback drives showRemaining, which moves the bar and lowers the price of finishing
 * early. Clicks go to the profile controller or to a popup and change no state here.
 */
#include "game/world/screens/FloorBlockedElement.h"

#include "game/config/art/SpriteResolver.h"
#include "game/flow/popups/ConfirmSpendingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/widgets/CostButtonElement.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"

namespace Kestin::Orvale {

namespace {

void showFailure(const Validation<>& result) {
    if (result.hasException())
        ConfirmationPopupUIPanel::instance().showException(result.exception());
}

}  // namespace

FloorBlockedElement::FloorBlockedElement()
    : removeButton(attach<CostButtonElement>("removeButton")),
      speedUpButton(attach<CostButtonElement>("speedUpButton")) {
    watchAdButton.setLeftClick([this] {
        UserProfileController::instance().speedUpUnblockWithAd(stats->mapID, stats->floor()).onComplete(showFailure);
    });
    attach<ButtonElement>("unlockFloorButton", [this] {
        showFailure(UserProfileController::instance().completeUnblockFloor(stats->mapID, stats->floor()));
    });
}

void FloorBlockedElement::initialize(AdjustedFloorInfo::Ptr floorStats, const FloorRecord& record) {
    stats = std::move(floorStats);
    background.setSpriteName(SpriteResolver::getFloorBlockedSprite(stats->mapID, stats->floor()));
    unlockedBg.setSpriteName(SpriteResolver::getFloorLockedSprite(stats->mapID, stats->floor()));
    // A floor in another status gets neither the price of removal nor the timer's callback.
    if (record.status == FloorStatus::Blocked) {
        removeButton.setCost(stats->unblockCost, [this] {
            showFailure(UserProfileController::instance().startUnblockFloor(stats->mapID, stats->floor()));
        });
        unblockTimer.setTimeChangeCallback([this](float seconds) { showRemaining(seconds); });
    }
    updateFloorState(record);
}

void FloorBlockedElement::updateFloorState(const FloorRecord& record) {
    const bool canWatchAd = record.skipped == false;
    watchAdButton.setInteractable(canWatchAd);
    watchAdButton.setCurrentState(canWatchAd ? ActiveInactiveState::active : ActiveInactiveState::inactive);

    // The order counts: a running removal comes first, and whether the floor may be unlocked is
    // asked only if it is neither being cleared nor cleared already.
    if (record.status == FloorStatus::Blocked && record.isActive()) {
        setCurrentState(FloorBlockedState::Removing);
        unblockTimer.start(record.remainingSeconds());
        // Drawn at once, so bar and price are right before the timer first reports.
        showRemaining(static_cast<float>(record.remainingSeconds()));
    } else if (record.isUnblocked()) {
        setCurrentState(FloorBlockedState::Removed);
    } else if (UserProfileController::instance().isFloorUnlockable(record.mapID, record.row)) {
        setCurrentState(FloorBlockedState::CanRemove);
    } else {
        setCurrentState(FloorBlockedState::Blocked);
    }
}

void FloorBlockedElement::unregister() {
    removeButton.unregister();
    speedUpButton.unregister();
    // Forgetting the amount makes the next showRemaining bind the button again, even at an equal
    // price.
    speedUpTokens.reset();
    unblockTimer.setTimeChangeCallback(nullptr);
}

void FloorBlockedElement::showRemaining(float seconds) {
    // The part of the wait that is left. With 90 of 120 seconds to go it is 0.75, so the bar is a
    // quarter full and the full price is multiplied by 0.75. The max keeps the divisor above zero.
    const float share = seconds / static_cast<float>(std::max(1, stats->unblockTime()));
    unblockFillBar.setFill(1 - share);
    const CostPtr cost = CostHandler::multiply(stats->unblockFastForwardCost, share);
    // Many calls give the same whole number of tokens. The exchange stores the new amount and the
    // button is bound again only if it differs; an empty optional differs from every number, so
    // the first call binds.
    if (const int tokens = cost->as<TokenCost>()->amount; std::exchange(speedUpTokens, tokens) != tokens)
        speedUpButton.setCost(cost, [this, cost] { askToSpeedUp(cost); });
}

void FloorBlockedElement::askToSpeedUp(const CostPtr& cost) const {
    // Holds the stats and the cost but not this, so a late answer still applies to the floor and
    // price that were asked about.
    ConfirmSpendingPopupUIPanel::instance().inquire(cost).onSuccess([floor = stats, cost](bool confirmed) {
        if (confirmed)
            showFailure(UserProfileController::instance().skipUnblockWithToken(floor->mapID, floor->floor(), cost));
    });
}

}  // namespace Kestin::Orvale
