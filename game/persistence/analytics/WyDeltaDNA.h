#pragma once

#include "game/persistence/analytics/AnalyticsParams.h"
#include "zuengine/concurrent/Future.h"

#include <functional>
#include <string>

namespace Platform {
struct AnalyticsEvent;
}

namespace Kestin::Orvale {

/// Runs the analytics session and builds the game's events. An event that is sent while the session starts waits for
/// it, and is built then; without a session it is dropped. Sending never fails the caller.
class WyDeltaDNA {
public:
    static WyDeltaDNA& instance();

    void initialize(bool isDebugMode);
    void start(const WyDeltaDNAStartParam& param);
    /// Stops the session.
    Future<bool> clear();

    void sendNewPlayerEvent();
    void sendMainTutorialEvent(const WyAnalyticsMainTutorialEventParam& param);
    void sendGameStateEvent(const WyAnalyticsGameStateEventParam& param);
    void sendFloorUnlockedEvent(const WyAnalyticsFloorUnlockedEventParam& param);
    void sendNotificationOpenedEvent(const AndroidNotificationOpenedEventParam& param);
    void sendNotificationServiceEvent(const AndroidNotificationServiceEventParam& param);
    void sendWatchAdvertisementEvent(const std::string& advertisementId);
    void sendStartArenaBattleEvent();
    void sendCompleteArenaBattleEvent(bool isWin);

    void sendIapEvent(const WyAnalyticsIapEventParam& param);
    void sendVirtualCurrencyShopBuyEvent(const WyAnalyticsVirtualCurrencyBuyEventParam& param);
    /// Once for each unit of the amount, and at once, whether or not there is a session.
    void sendSoftCurrencyShopBuyEvent(const WyAnalyticsVirtualCurrencyBuyEventParam& param);

    /// The number of unlocked floors.
    static int getUserLevel();
    static int getVideosWatched();

private:
    WyDeltaDNA() = default;

    static Future<bool> checkConsent();
    Future<bool> startSession();
    Future<bool> terminate();
    bool checkInitAndStarted() const;

    /// What the debug log says of an event once it is recorded.
    using Describe = std::function<std::string(const AnalyticsEvent&)>;
    /// Its name and the parameters of these keys.
    static Describe naming(std::vector<std::string> keys = {});

    void send(std::function<AnalyticsEvent()> build, Describe describe = naming());
    void record(const AnalyticsEvent& event, const Describe& describe) const;

    bool isDebug = false;
    bool initialized = false;
    Future<bool> checkConsentFuture;
    Future<bool> startFuture;
    Future<bool> stopFuture;
};

}  // namespace Kestin::Orvale
