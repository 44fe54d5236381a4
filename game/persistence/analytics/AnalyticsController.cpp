/*
 * Hands game events to two receivers. The tutorial event goes to both the PlayFab backend and the
 * WyDeltaDNA session, the start and end of a rewarded ad go to the backend alone, and the other
 * events go to the session alone. No session state is checked here: WyDeltaDNA drops what it gets
 * without a session, while the backend requests are made regardless.
 */
#include "game/persistence/analytics/AnalyticsController.h"

#include "game/persistence/analytics/WyDeltaDNA.h"
#include "game/persistence/backend/PlayFabController.h"
#include "zuengine/foundation/core/Value.h"

namespace Kestin::Orvale {
namespace {

using Parameters = std::map<std::string, Value>;

// Compared with the id of the reported step: 21 is sent with isFinal true, 20 with false.
constexpr int lastTutorialStep = 21;

}  // namespace

// Allocated once and never deleted, so the reference stays valid even while other statics are
// destroyed at exit.
AnalyticsController& AnalyticsController::instance() {
    static auto& controller = *new AnalyticsController;
    return controller;
}

void AnalyticsController::SendTutorialEvent(const WyAnalyticsMainTutorialEventParam& param) {
    PlayFabController::instance().makeEventRequest(
        "tutorial_step_ends", Parameters{{"TutorialState", param.tutorialState.id()},
                                         {"isFinal", param.tutorialState.id() == lastTutorialStep}});
    WyDeltaDNA::instance().sendMainTutorialEvent(param);
}

void AnalyticsController::SendStartEndRewardedAdEvent(const std::string& offer, bool start) {
    PlayFabController::instance().makeEventRequest(start ? "ad_start" : "ad_end", Parameters{{"adOffer", offer}});
}

void AnalyticsController::sendGameStateEvent(const WyAnalyticsGameStateEventParam& param) {
    WyDeltaDNA::instance().sendGameStateEvent(param);
}

void AnalyticsController::sendFloorUnlockedEvent(const WyAnalyticsFloorUnlockedEventParam& param) {
    WyDeltaDNA::instance().sendFloorUnlockedEvent(param);
}

void AnalyticsController::SendIAPPurchaseEvent(const WyAnalyticsIapEventParam& param) {
    WyDeltaDNA::instance().sendIapEvent(param);
}

void AnalyticsController::SendHardCurrencyPurchase(const WyAnalyticsVirtualCurrencyBuyEventParam& param) {
    WyDeltaDNA::instance().sendVirtualCurrencyShopBuyEvent(param);
}

void AnalyticsController::SendNotificationOpenedEvent(const AndroidNotificationOpenedEventParam& param) {
    WyDeltaDNA::instance().sendNotificationOpenedEvent(param);
}

void AnalyticsController::SendNotificationServiceEvent(const AndroidNotificationServiceEventParam& param) {
    WyDeltaDNA::instance().sendNotificationServiceEvent(param);
}

Future<bool> AnalyticsController::clear() {
    return WyDeltaDNA::instance().clear();
}

}  // namespace Kestin::Orvale
