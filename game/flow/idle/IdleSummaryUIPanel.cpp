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

namespace Kestin::Orvale {

namespace {

constexpr int adMultiplier = 2;

}  // namespace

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
    mapID = dynamic_cast<const IdleSummaryState::Param&>(*param).mapID;
    const WorldRecordPtr world = record();
    currencyType.setCurrentState(world->currencyType());
    collectButton.setLeftClick([this] { onClickCollect(); });
    watchAdButton.setEnabled(true);
    watchAdButton.setLoading(AdService::instance().getRewardedAdLoadingProgress());
    setProperty("duration", std::string(trimmed(TimeUnitFormatter::buildLargest(
                                SynchronizedTime::timeSince(world->lastCollected), 2, TimeUnit::Seconds))));
    showAmount(1);
    AnimatedUIPanelElement::onPanelShown(param, prevState);
}

WorldRecordPtr IdleSummaryUIPanel::record() const {
    return UserProfileController::instance().getWorldRecord(mapID);
}

void IdleSummaryUIPanel::showAmount(int multiplier) {
    CurrencyReward reward = *record()->idleCashReward();
    reward.amount *= multiplier;
    setProperty("amount", reward.toString());
}

void IdleSummaryUIPanel::collect(int multiplier) {
    const auto paid = UserProfileController::instance().collectIdleCash(mapID, static_cast<float>(multiplier));
    GameStateMachine::instance().goToState(GameState::Battle);
    if (paid.hasException())
        ConfirmationPopupUIPanel::instance().showException(paid.exception());
    else
        AutoSaveController::instance().Save();  // what the player has answered stays answered, killed or not
}

void IdleSummaryUIPanel::onClickCollect() {
    GainEffects::playCurrency(currencyType.currentState());
    collect(1);
}

void IdleSummaryUIPanel::onClickDoubleCollect() {
    collect(adMultiplier);
}

void IdleSummaryUIPanel::onClickDoubleReward() {
    AdService::instance().ShowRewardedAd("AFKDoubleCash").onComplete([this](const Validation<bool>& watched) {
        if (watched.hasException()) {
            ConfirmationPopupUIPanel::instance().showException(watched.exception());
        } else if (watched.value()) {
            watchAdButton.setEnabled(false);
            showAmount(adMultiplier);
            collectButton.setLeftClick([this] { onClickDoubleCollect(); });
        }
    });
}

}  // namespace Kestin::Orvale
