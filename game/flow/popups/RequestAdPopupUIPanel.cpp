/*
 * Asks whether the player will watch an ad for a use of a daily limit: the watch button answers
 * true, and closing answers false. `setData` fills in the texts and then picks one of two modes.
 * `offerAd` shows the uses and the loading progress of the ad, while `awaitRefill` runs a
 * countdown and watches the limit, calling `setData` again when it changes.
 */
#include "game/flow/popups/RequestAdPopupUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/DailyUses.h"
#include "game/persistence/ads/AdService.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/world/costs/CostHandler.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

REGISTER_PANEL(RequestAdPopupUIPanel, "UI/RequestAd/request_ad_popup_panel");

RequestAdPopupUIPanel& RequestAdPopupUIPanel::instance() {
    static auto& panel = *new RequestAdPopupUIPanel;
    return panel;
}

RequestAdPopupUIPanel::RequestAdPopupUIPanel() {
    attach<AutoPlayTweenElement>("rotateBg", "rotate", true);
}

void RequestAdPopupUIPanel::setData(const DailyLimitCost& cost) {
    const DailyLimitType type = cost.dailyLimitType;
    const auto& texts = LocalizationInfoManager::instance();
    setProperty("title", texts.getString(formatText("RequestAdUI_{0}_Title", type)));
    setProperty("description", texts.getString(formatText("RequestAdUI_{0}_Description", type)));
    offer.setCurrentState(type);

    const bool available = CostHandler::hasEnough(cost);
    usesLeft.setCurrentState(available);
    if (available)
        offerAd(type);
    else
        awaitRefill(cost);
}

void RequestAdPopupUIPanel::offerAd(DailyLimitType type) {
    const DailyUses uses(type);
    fill.setFill(uses.usedShare());
    timerText.setText(uses.toString());
    timer.reset();
    watchButton.setLoading(AdService::instance().getRewardedAdLoadingProgress());
    // The limit is watched only while no use is left, so the registration of an earlier
    // `awaitRefill` is dropped here.
    limitChangeReg = {};
}

void RequestAdPopupUIPanel::awaitRefill(const DailyLimitCost& cost) {
    fill.setFill(0);
    // The extra second puts the end of the countdown past the end of the local day: with 10
    // seconds left it starts at 11.
    timer.start(SynchronizedTime::timeUntil(SynchronizedTime::localEndOfDay()).totalSeconds() + 1);
    watchButton.setInactive();
    // The cost is captured by value, because the callback can run long after the caller's
    // reference is gone. It repeats the whole choice, so a refilled limit switches the open popup
    // to the offer.
    limitChangeReg =
        DailyLimitController::instance().dailyLimitMap()->monitor(cost.dailyLimitType, [this, cost] { setData(cost); });
}

}  // namespace Kestin::Orvale
