/*
 * Shows what a world has earned while the player was away and pays it out. Each showing takes the
 * world's id from the state's parameter and sets up the buttons; a tap on Collect then pays
 * through the UserProfileController and returns to battle. A watched ad does not pay by itself: it
 * leaves an extra sum in IdleSummaryState, which later showings and the payment both read.
 */
#include "game/flow/idle/IdleSummaryUIPanel.h"

#include "game/flow/effects/GainEffects.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/popups/PopupTiming.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/IdleSummaryState.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Reward.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/ui/text/timers/TimeUnitFormatter.h"

#include <utility>

namespace Kestin::Orvale {

REGISTER_PANEL(IdleSummaryUIPanel, "UI/IdleSummary/idle_summary_panel");

IdleSummaryUIPanel& IdleSummaryUIPanel::instance() {
    static auto& panel = *new IdleSummaryUIPanel;
    return panel;
}

IdleSummaryUIPanel::IdleSummaryUIPanel() {
    attach<AutoPlayTweenElement>("rotateBg", "rotate", true);
}

void IdleSummaryUIPanel::hidePanel() {
    // Its state also leaves without having shown it, when nothing was earned.
    if (enabled())
        delayedHidePanel(hideDelayAfterTap);
}

void IdleSummaryUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    // The cast is to a reference, so a parameter of another type throws std::bad_cast. The pointer
    // must not be null.
    mapID = dynamic_cast<const IdleSummaryState::Param&>(*param).mapID;
    collected = false;
    const WorldRecordPtr world = record();
    currencyType.setCurrentState(world->currencyType());
    // A sum kept from an earlier showing means the ad was already watched, so the ad button stays
    // off.
    const bool doubled = IdleSummaryState::instance().watchedDoubling(mapID) > 0;
    if (doubled)
        collectButton.setLeftClick([this] { onClickDoubleCollect(); });
    else
        collectButton.setLeftClick([this] { onClickCollect(); });
    watchAdButton.setEnabled(!doubled);
    watchAdButton.setLoading(AdService::instance().getRewardedAdLoadingProgress());
    setProperty("duration", std::string(trimmed(TimeUnitFormatter::buildLargest(
                                SynchronizedTime::timeSince(world->lastCollected), 2, TimeUnit::Seconds))));
    showAmount();
    AnimatedUIPanelElement::onPanelShown(param, prevState);
}

WorldRecordPtr IdleSummaryUIPanel::record() const {
    return UserProfileController::instance().getWorldRecord(mapID);
}

void IdleSummaryUIPanel::showAmount() {
    // The reward is copied, so adding the extra sum leaves the record's own untouched. With 500
    // earned by now and 300 kept from the ad, the panel shows 800, not 1000.
    CurrencyReward reward = *record()->idleCashReward();
    reward.amount += IdleSummaryState::instance().watchedDoubling(mapID);
    setProperty("amount", reward.toString());
}

void IdleSummaryUIPanel::collect() {
    // Set before the payment, so that a second tap stops at the checks in the click handlers. It
    // stays set even if the payment fails, until the panel is shown again.
    collected = true;
    const auto paid = UserProfileController::instance().collectIdleCash(
        mapID, 1, IdleSummaryState::instance().watchedDoubling(mapID));
    GameStateMachine::instance().goToState(GameState::Battle);
    if (paid.hasException())
        ConfirmationPopupUIPanel::instance().showException(paid.exception());
    else
        AutoSaveController::instance().Save();  // what the player has answered stays answered, killed or not
}

void IdleSummaryUIPanel::onClickCollect() {
    if (collected || adShowing)
        return;
    GainEffects::playCurrency(currencyType.currentState());
    collect();
}

void IdleSummaryUIPanel::onClickDoubleCollect() {
    if (collected || adShowing)
        return;
    collect();
}

void IdleSummaryUIPanel::onClickDoubleReward() {
    // The exchange tests and sets the flag in one step. It is not reached once the reward is
    // collected, so the flag is not left set with no ad to clear it.
    if (collected || std::exchange(adShowing, true))
        return;
    AdService::instance().ShowRewardedAd("AFKDoubleCash").onComplete([this](const Validation<bool>& watched) {
        // Cleared on every outcome, so after a failed or unfinished ad the player can collect or
        // ask for another.
        adShowing = false;
        if (watched.hasException()) {
            ConfirmationPopupUIPanel::instance().showException(watched.exception());
        } else if (watched.value()) {
            // The sum that was shown when the ad was watched is the one doubled.
            IdleSummaryState::instance().keepDoubling(mapID, record()->savedIdleCash);
            watchAdButton.setEnabled(false);
            showAmount();
            collectButton.setLeftClick([this] { onClickDoubleCollect(); });
        }
    });
}

}  // namespace Kestin::Orvale
