/*
 * Connects the game to the analytics, attribution, store page, ad and notification services, each
 * reached through its own singleton. Analytics has its own start, while the general start first
 * hooks up the progress and purchase reports and then initialises attribution, the store page and
 * the ads. Offerwall rewards travel the other way, from the ad service into the game's reward
 * dispatcher. Reminders have their texts looked up when they are scheduled and are cancelled all
 * together.
 */
#include "game/flow/entry/OutsideServices.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/entry/ClientMain.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/analytics/AnalyticsController.h"
#include "game/persistence/analytics/WyDeltaDNA.h"
#include "game/persistence/appstore/ZuStoreManager.h"
#include "game/persistence/attribution/ZuAppsFlyer.h"
#include "game/persistence/notifications/ZuNotificationManager.h"
#include "game/persistence/options/OptionsController.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/store/IAPController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Reward.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/events/RegistrationGroup.h"

namespace Kestin::Orvale::OutsideServices {
namespace {

constexpr const char* appIdentifier = "com.kestin.glimmerwick";

ZuNotificationManager::Reminder reminder(const std::string& titleKey, const std::string& textKey, int days) {
    const auto& texts = LocalizationInfoManager::instance();
    return {texts.getString(titleKey), texts.getString(textKey), TimeSpan::fromDays(days)};
}

// The group is allocated once and never destroyed, so the registrations it holds are not ended by
// static destruction when the process exits.
void reportProgress() {
    static auto& watches = *new RegistrationGroup;
    UserProfileController::instance().onFloorUnlocked().registerIntoGroup(
        watches, [](const StringIntPair& floor) { AnalyticsController::instance().sendFloorUnlockedEvent({floor}); });
    ShopController::instance().onTokenPurchase().registerIntoGroup(
        watches, [](const WyAnalyticsVirtualCurrencyBuyEventParam& purchase) {
            AnalyticsController::instance().SendHardCurrencyPurchase(purchase);
        });
}

}  // namespace

void startAnalytics(bool debug) {
    WyDeltaDNA::instance().initialize(debug);
    WyDeltaDNA::instance().start({});
    // Only the new state matters here, so the old one is left unnamed. Changes into states outside
    // the boot are dropped, and changes made before this call are not reported.
    GameStateMachine::instance().onChangedStateFromTo().addListener([](GameState, GameState state) {
        if (isBootState(state))
            AnalyticsController::instance().sendGameStateEvent({state, "bootstrap"});
    });
}

void stopAnalytics() {
    AnalyticsController::instance().clear();
}

void start() {
    reportProgress();
    ZuAppsFlyer::instance().init(ZuAppsFlyer::developerKey(), appIdentifier, "", "Google", ClientMain::debug());
    ZuStoreManager::instance().init(appIdentifier);
    AdService::instance().init(AdService::rewardedAdUnit(), ClientMain::debug());
    // The player is paid before the completion is reported. The amount the ad service passes in is
    // given as hard currency, unscaled.
    AdService::instance().SetOfferwallRewardAction([](const std::string& offer, int amount) {
        RewardDispatcher::dispatch(std::make_shared<TokenReward>(TokenType::HardCurrency, amount), true);
        AnalyticsController::instance().SendCompletedOfferwallEvent(offer, amount);
    });
}

Future<> startStore() {
    return IAPController::instance().init();
}

void scheduleReminders() {
    ZuNotificationManager& notifications = ZuNotificationManager::instance();
    // Debug mode is tested first, so there the debug notification is scheduled whatever the
    // player's option says.
    if (ClientMain::debug()) {
        notifications.ScehduleDebugOfflineNotification();
    } else if (OptionsController::instance().getPreferenceBool(OPTION_NOTIIFICATION)) {
        notifications.ScheduleOfflineNotification(
            {reminder("Notification_1DayOffline_Title", "Notification_1DayOffline_Text", 1),
             reminder("Notification_7DayOffline_Title", "Notification_7DayOffline_Text", 7),
             reminder("Notification_1MonthOffline_Title", "Notification_1MonthOffline_Text", 28)});
    }
}

void cancelReminders() {
    ZuNotificationManager::instance().CancelAllNotifications();
}

}  // namespace Kestin::Orvale::OutsideServices
