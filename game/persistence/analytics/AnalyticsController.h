#pragma once

#include "game/persistence/analytics/AnalyticsParams.h"
#include "zuengine/concurrent/Future.h"

#include <map>
#include <string>

namespace Kestin::Orvale {

/// Where the game reports what happens. It passes each event on to the analytics session, and some to the backend.
class AnalyticsController {
public:
    static AnalyticsController& instance();

    void SendTutorialEvent(const WyAnalyticsMainTutorialEventParam& param);
    void sendGameStateEvent(const WyAnalyticsGameStateEventParam& param);
    void sendFloorUnlockedEvent(const WyAnalyticsFloorUnlockedEventParam& param);
    void SendIAPPurchaseEvent(const WyAnalyticsIapEventParam& param);
    void SendHardCurrencyPurchase(const WyAnalyticsVirtualCurrencyBuyEventParam& param);
    void SendNotificationOpenedEvent(const AndroidNotificationOpenedEventParam& param);
    void SendNotificationServiceEvent(const AndroidNotificationServiceEventParam& param);
    void SendStartEndRewardedAdEvent(const std::string& offer, bool start);

    // These two are only counted, for the life of the process.
    void SendWatchedAdEvent(const std::string& /*offer*/) { ++analyticsDict["ad_watched"]; }
    void SendCompletedOfferwallEvent(const std::string& /*offer*/, int amount) {
        analyticsDict["offerwall_credited"] += amount;
    }

    /// Stops the session.
    Future<bool> clear();

private:
    AnalyticsController() = default;

    std::map<std::string, std::int64_t> analyticsDict;
};

}  // namespace Kestin::Orvale
