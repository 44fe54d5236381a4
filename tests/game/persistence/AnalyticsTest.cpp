/*
 * Drives the game's analytics through WyDeltaDNA, AnalyticsController and ZuNotificationManager,
 * and checks the events that reach a recording service. A test calls startSession to get as far as
 * the service's start request, then configureSession to answer that request. Events sent before
 * the answer wait, and a frame has to run before a test looks at what was recorded. The recorder
 * keeps the answer callback and the upload flag, so the test decides when a session opens and when
 * it has finished stopping.
 */
#include "game/config/tables/ProductInfo.h"
#include "game/flow/tutorial/TutorialStateID.h"
#include "game/persistence/analytics/AnalyticsController.h"
#include "game/persistence/analytics/WyDeltaDNA.h"
#include "game/persistence/notifications/ZuNotificationManager.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Reward.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "platform/local/recording/RecordingServices.h"
#include "platform/services/Service.h"
#include "platform/services/analytics/IAnalytics.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

// The analytics session as the game runs it: events wait for the session, and are built with what is true then.
namespace Kestin::Orvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps what it is given, and configures the session only when the test says so.
class AnalyticsRecorder final : public IAnalytics {
public:
    void configure(Options) override {}
    // Reads country on every call, so a test can set it in the middle of a session. While it is
    // empty, the event carries no userCountry parameter at all.
    ClientInfo clientInfo() const override { return {"1.0", "en", "en_GB", country}; }

    // Answers before it returns, so a test needs no extra step between start and the session.
    void isConsentRequired(std::function<void(bool)> onAnswer) override { onAnswer(false); }
    void setConsent(bool, bool) override {}

    // Stores the callback instead of calling it. The session stays unconfigured until
    // configureSession runs.
    void start(std::function<void(bool)> onSessionConfigured) override {
        ++starts;
        configured = std::move(onSessionConfigured);
    }
    // A stop leaves an upload under way. The session has not finished stopping until the test
    // clears the flag.
    void stop() override {
        ++stops;
        uploading = true;
    }
    bool isUploading() const override { return uploading; }

    void record(const AnalyticsEvent& event) override { events.push_back(event); }

    /// The parameter's value as text, or "absent".
    std::string parameter(std::size_t event, const std::string& key) const {
        // An index without an event throws from at(), which fails the test. A parameter that is
        // present but empty gives "", which is not the same as "absent".
        for (const auto& [name, value] : events.at(event).parameters)
            if (name == key)
                return toText(value);
        return "absent";
    }

    std::string country;
    // Filled by start and emptied by configureSession, so a filled one means a start that nobody
    // has answered.
    std::function<void(bool)> configured;
    std::vector<AnalyticsEvent> events;
    int starts = 0;
    int stops = 0;
    bool uploading = false;  // what is left when it stops
};

class Analytics : public GameFixture {
protected:
    // The service member has its own initializer and so exists before this body runs, although it
    // is declared further down.
    Analytics() { Service<IAnalytics>::install(service); }

    /// As the game starts it, up to the moment the service has configured the session.
    void startSession(bool debug = false) {
        WyDeltaDNA::instance().initialize(debug);
        WyDeltaDNA::instance().start({});
        // The start request reaches the service during this frame. The ASSERT below leaves only
        // this helper when it fails, not the test that called it.
        frame();
        ASSERT_TRUE(service->configured);
    }
    void configureSession() {
        // The callback is taken out before it is called, so each start is answered once. Calling
        // this without a pending start throws, because an empty std::function cannot be called.
        std::exchange(service->configured, {})(true);
        // Gives the waiting events a frame in which to be built and recorded.
        frame();
    }

    std::shared_ptr<AnalyticsRecorder> service = std::make_shared<AnalyticsRecorder>();
};

TEST_F(Analytics, ATutorialStepWaitsForTheSessionAndCarriesItsNameAndNumber) {
    startSession();
    // Both steps are sent before the session is configured, and must come out later in this order.
    WyDeltaDNA::instance().sendMainTutorialEvent({TutorialStateID::T1_UnlockFirstFloor});
    WyDeltaDNA::instance().sendMainTutorialEvent({TutorialStateID::StartUp});
    EXPECT_THAT(service->events, IsEmpty()) << "the session is not configured yet";

    // The player's level is noted at sending and then changed by unlocking a floor, which the
    // granted currency pays for. The event must carry the later level, which shows that its
    // parameters are read when the session opens.
    const std::string levelWhenSent = std::to_string(WyDeltaDNA::getUserLevel());
    grant("Currency(Soft0,1000)");
    ASSERT_FALSE(UserProfileController::instance()
                     .unlockFloor("1", 1, AdjustedFloorInfo::get("1", 1)->unlockCosts.front())
                     .hasException());
    configureSession();

    ASSERT_EQ(service->events.size(), 2u);
    EXPECT_EQ(service->events[0].name, "tutorialMain");
    EXPECT_EQ(service->parameter(0, "tutorialStepName"), "T1_UnlockFirstFloor");
    EXPECT_EQ(service->parameter(0, "tutorialStepNumber"), "6");
    // StartUp still sends both parameters, an empty name and the number 0, where
    // T1_UnlockFirstFloor sends its name and 6.
    EXPECT_EQ(service->parameter(1, "tutorialStepName"), "");
    EXPECT_EQ(service->parameter(1, "tutorialStepNumber"), "0");
    EXPECT_NE(service->parameter(0, "userLevel"), levelWhenSent) << "read when the event is built";
    EXPECT_EQ(service->parameter(0, "userCountry"), "absent") << "the device names no country";
}

TEST_F(Analytics, EventsWithoutASessionAreDroppedAndTheSessionStopsOnceAndStartsAgain) {
    // The same event is sent three times: before initialize, before start, and in a configured
    // session. The first logs an error and the second a warning, and neither is kept for later, so
    // only the third is counted below.
    WyDeltaDNA::instance().sendFloorUnlockedEvent({{"World1", 3}});
    EXPECT_EQ(log.errors(), std::vector<std::string>{"[DeltaDNA]Not initialized"});

    WyDeltaDNA::instance().initialize(false);
    WyDeltaDNA::instance().sendFloorUnlockedEvent({{"World1", 3}});
    EXPECT_THAT(log.warnings(), ElementsAre("[DeltaDNA]Not started"));

    startSession();
    configureSession();
    // Set after the session was configured, and still found in the next event.
    service->country = "GB";
    WyDeltaDNA::instance().sendFloorUnlockedEvent({{"World1", 3}});
    frame();
    ASSERT_EQ(service->events.size(), 1u);
    EXPECT_EQ(service->parameter(0, "floor"), "3");
    EXPECT_EQ(service->parameter(0, "map"), "World1");
    EXPECT_EQ(service->parameter(0, "unlockedFloor"), "World1-3");
    EXPECT_EQ(service->parameter(0, "userCountry"), "GB");

    // The second call joins the stop that the first began: it logs a warning, completes with the
    // same result, and the service is stopped only once.
    const Future<bool> stopping = AnalyticsController::instance().clear();
    const Future<bool> again = AnalyticsController::instance().clear();
    EXPECT_EQ(log.warnings().back(), "[DeltaDNA]Already stopping");
    frame();
    EXPECT_FALSE(stopping.isCompleted()) << "it waits for the upload";
    // The first frame passed with the upload still running and completed nothing. With the flag
    // cleared, the next frame completes both futures.
    service->uploading = false;
    frame();
    EXPECT_TRUE(stopping.isSuccess() && stopping.value());
    EXPECT_TRUE(again.isSuccess() && again.value());
    EXPECT_EQ(service->stops, 1);
    AnalyticsController::instance().clear();
    EXPECT_EQ(log.warnings().back(), "[DeltaDNA]Not started") << "the stop has ended the session";

    // No second initialize is needed after a stop, only a start.
    WyDeltaDNA::instance().start({});
    frame();
    EXPECT_EQ(service->starts, 2) << "a stopped session starts again";
}

TEST_F(Analytics, APurchaseWithGemsListsWhatWasSpentAndEachRewardReceived) {
    // Debug is on because the last check reads the line logged for the recorded event.
    startSession(true);
    configureSession();
    const ProductInfo& chest = ProductInfoManager::instance().at("Chest_Rare");
    const std::vector<RewardPtr> rewards{std::make_shared<CurrencyReward>(CurrencyType::Soft0, BigInteger(2500)),
                                         std::make_shared<ChestReward>(ChestTier::Rare, 2)};
    AnalyticsController::instance().SendHardCurrencyPurchase({&chest, rewards, 300});
    // 10 to the power of 30 is far above the largest signed 64-bit value, about 9.2 times 10 to
    // the power of 18. The event is dropped with one logged exception, and the purchase sent
    // before it is still recorded.
    const std::vector<RewardPtr> tooMuch{
        std::make_shared<CurrencyReward>(CurrencyType::Soft0, BigInteger::pow(BigInteger(10), 30))};
    AnalyticsController::instance().SendHardCurrencyPurchase({&chest, tooMuch, 300});
    frame();

    ASSERT_EQ(service->events.size(), 1u) << "an amount beyond 64 bits drops its event";
    const AnalyticsEvent& bought = service->events[0];
    EXPECT_EQ(service->parameter(0, "productId"), "Chest_Rare");
    EXPECT_EQ(service->parameter(0, "isInitiator"), "True");
    ASSERT_EQ(bought.spent.size(), 1u);
    EXPECT_EQ(bought.spent[0].name, "Token");
    EXPECT_EQ(bought.spent[0].type, "PREMIUM");
    EXPECT_EQ(bought.spent[0].amount, 300);
    // The rewards keep the order in which they were passed: 2500 of the currency first, then the
    // two chests as an item.
    ASSERT_EQ(bought.received.size(), 2u);
    EXPECT_EQ(bought.received[0].kind, AnalyticsEvent::Product::Kind::VirtualCurrency);
    EXPECT_EQ(bought.received[0].type, "PREMIUM");
    EXPECT_EQ(bought.received[0].amount, 2500);
    EXPECT_EQ(bought.received[1].kind, AnalyticsEvent::Product::Kind::Item);
    EXPECT_EQ(bought.received[1].type, "Chest");
    EXPECT_EQ(bought.received[1].amount, 2);
    EXPECT_EQ(log.exceptions().size(), 1u);
    EXPECT_THAT(log.messages(), testing::Contains("[DeltaDNA]Event recorded: eventName=transaction, "
                                                  "productId=Chest_Rare, currency=Token, price=300"));
}

TEST_F(Analytics, TheDebugLogNamesEachEventAsItIsRecorded) {
    startSession(true);
    configureSession();
    WyDeltaDNA::instance().sendGameStateEvent({GameState::UI_Shop, "screenShown"});
    WyDeltaDNA::instance().sendFloorUnlockedEvent({{"World1", 3}});
    WyDeltaDNA::instance().sendMainTutorialEvent({TutorialStateID::T1_UnlockFirstFloor});
    frame();

    // A superset match, so other messages and the order of the lines do not matter. Each line
    // names only some of the parameters: the floor event shows World1-3 but not its separate map
    // and floor.
    EXPECT_THAT(log.messages(), testing::IsSupersetOf({
                                    "[DeltaDNA]Event recorded: eventName=screenShown, stateName=UI_Shop",
                                    "[DeltaDNA]Event recorded: eventName=floorUnlocked, unlockedFloor=World1-3",
                                    "[DeltaDNA]Event recorded: eventName=tutorialMain, "
                                    "tutorialStepName=T1_UnlockFirstFloor, tutorialStepNumber=6",
                                }));
}

TEST_F(Analytics, AnAbsenceGetsOneSetOfRemindersAndEachThatArrivesIsReportedOnce) {
    Service<INotificationCenter>::install(std::make_shared<LocalNotifications>());
    startSession();
    configureSession();
    ZuNotificationManager& notifications = ZuNotificationManager::instance();
    const std::vector<ZuNotificationManager::Reminder> reminders{
        {"Come back", "The glooms are back", TimeSpan::fromDays(1)},
        {"A week", "The lamps are out", TimeSpan::fromDays(7)}};
    notifications.ScheduleOfflineNotification(reminders);
    // Scheduling again must not double the reminders. If it did, the check after one day would
    // find more than two events.
    notifications.ScheduleOfflineNotification(reminders);  // a second pause

    // One minute past the first reminder's time and almost six days before the second's. The one
    // arrival gives two events, notificationOpened and notificationServices.
    pass(TimeSpan::fromDays(1) + TimeSpan::fromMinutes(1));
    frame();
    ASSERT_EQ(service->events.size(), 2u) << "one reminder has arrived";
    EXPECT_EQ(service->events[0].name, "notificationOpened");
    // The name reported is the reminder's text, not its title.
    EXPECT_EQ(service->parameter(0, "notificationName"), "The glooms are back");
    EXPECT_EQ(service->parameter(0, "platform"), "ANDROID");
    EXPECT_EQ(service->events[1].name, "notificationServices");

    notifications.CancelAllNotifications();
    // Now more than eight days after the scheduling, so the weekly reminder would have arrived had
    // it not been cancelled.
    pass(TimeSpan::fromDays(7));
    frame();
    EXPECT_EQ(service->events.size(), 2u) << "the player came back";
    // After the cancel a new set can be scheduled, and its first arrival adds two events to the
    // two already there.
    notifications.ScheduleOfflineNotification(reminders);
    pass(TimeSpan::fromDays(1) + TimeSpan::fromMinutes(1));
    frame();
    EXPECT_EQ(service->events.size(), 4u) << "the next absence";
}

}  // namespace
}  // namespace Kestin::Orvale
