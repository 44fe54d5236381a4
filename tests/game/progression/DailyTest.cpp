/*
 * Moves a controlled clock past midnights and checks what renews: usage limits, reward calendars,
 * daily missions, subscriptions and the count of login days. The tests act, move time, then often
 * send the profile through restart() or load(). Where the synchronised clock is switched off
 * first, day changes wait for synchronize(). LocalMidnightTest builds on the same fixture and runs
 * two day changes in each of four time zones.
 */
#include "game/config/tables/DailyLimitInfo.h"
#include "game/config/tables/DailyRewardInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/missions/DailyMissionController.h"
#include "game/shop/products/ShopController.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/foundation/time/Clock.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {
namespace {

using enum DailyLimitType;
using enum DailyRewardType;

class DailyTest : public GameFixture {
protected:
    int left(DailyLimitType type) const { return limits.dailyLimitMap()->at(type); }
    static int limitOf(DailyLimitType type) { return DailyLimitInfoManager::instance().at(type).dailyLimit; }
    // Gives null when the player has no record of that calendar, which the premium tests rely on.
    DailyRewardPtr calendar(DailyRewardType type) const { return rewards.dailyRewardRecordMap()->getOrDefault(type); }
    static void nextDay() { pass(TimeSpan::fromDays(1)); }

    DailyLimitController& limits = DailyLimitController::instance();
    DailyRewardController& rewards = DailyRewardController::instance();
};

TEST_F(DailyTest, UsesRunOutAndComeBackOnlyUpToTheLimit) {
    const int limit = limitOf(BountyMission_tickets);
    EXPECT_FALSE(limits.addDailyLimit(BountyMission_tickets, 1));
    for (int use = 0; use < limit; ++use)
        EXPECT_TRUE(limits.useDailyLimit(BountyMission_tickets).value());
    EXPECT_EQ(keyOf(limits.useDailyLimit(BountyMission_tickets).exception()),
              "Exception_DailyLimit_BountyMission_tickets");

    // The count is 0 here. An add that would overshoot is refused whole, not clamped: otherwise
    // the next add of exactly limit would fail.
    EXPECT_FALSE(limits.addDailyLimit(BountyMission_tickets, limit + 1));
    EXPECT_TRUE(limits.addDailyLimit(BountyMission_tickets, limit));
    EXPECT_TRUE(limits.isDailyLimitMaxed(BountyMission_tickets));

    // The expansion raises the ceiling by 2 but not today's remaining uses; the next refill goes
    // up to the new ceiling.
    grant("NonConsumable(BountyTicket_Expansion)");
    EXPECT_FALSE(limits.isDailyLimitMaxed(BountyMission_tickets));
    EXPECT_EQ(left(BountyMission_tickets), limit);
    nextDay();
    EXPECT_EQ(left(BountyMission_tickets), limit + 2);
}

TEST_F(DailyTest, TheLimitsOfAnEarlierDayAreRefilledOnceTheClockIsKnown) {
    limits.useDailyLimit(AdBoost_watchAd);
    restart();
    EXPECT_EQ(left(AdBoost_watchAd), limitOf(AdBoost_watchAd) - 1);

    const ProfileData saved = profile();
    // The load finds a save from yesterday, yet with the clock unknown it must keep the reduced
    // count until synchronize() settles the day.
    setNow(now().addDays(1));
    SynchronizedTime::setInitialized(false);
    load(saved);
    EXPECT_EQ(left(AdBoost_watchAd), limitOf(AdBoost_watchAd) - 1);
    synchronize();
    EXPECT_EQ(left(AdBoost_watchAd), limitOf(AdBoost_watchAd));
}

TEST_F(DailyTest, TheStandardCalendarGoesRoundForEver) {
    const auto& days = calendar(Standard)->info().list;
    // Two claims beyond the length of the list show the wrap. The expected quota runs from 30 down
    // to 1 at claim 29, then is 30 again at claim 30.
    for (std::size_t claim = 0; claim < days.size() + 2; ++claim) {
        ASSERT_TRUE(rewards.dailyRewardNotifierCheckSeq()->content());
        EXPECT_EQ(calendar(Standard)->quota, 30 - static_cast<int>(claim % 30));
        EXPECT_EQ(rewards.claimDailyReward(Standard).value(), &days[claim % days.size()]);

        EXPECT_FALSE(rewards.dailyRewardNotifierCheckSeq()->content());
        EXPECT_EQ(keyOf(rewards.claimDailyReward(Standard).exception()), "Exception_ClaimReward_ProductNotReady");
        nextDay();
    }
}

TEST_F(DailyTest, ThePremiumCalendarLastsUntilTheDayOfItsLastClaimEnds) {
    EXPECT_TRUE(rewards.claimDailyReward(Premium).hasException());
    grant("DailyReward(Premium,1)");
    EXPECT_EQ(rewards.claimDailyReward(Premium).value()->day, 1);
    // The single claim of the first grant is spent, yet the record still stands today, so this
    // grant extends it and tomorrow yields day 2 instead of starting again at day 1.
    grant("DailyReward(Premium,1)");
    nextDay();
    EXPECT_EQ(rewards.claimDailyReward(Premium).value()->day, 2);

    restart();
    const ProfileData saved = profile();
    EXPECT_EQ(calendar(Premium)->quota, 0);
    nextDay();
    EXPECT_EQ(calendar(Premium), nullptr);
    // This save still holds the record with quota 0 but is a day old, so loading must drop it too.
    load(saved);
    EXPECT_EQ(calendar(Premium), nullptr);
}

TEST_F(DailyTest, ASecondLoadBeforeTheClockIsKnownLeavesNothingOfTheFirst) {
    ProfileData other = profile();
    grant("DailyReward(Premium,5)");
    grant("Subscription(StandardDailyDelivery,30)");
    DailyMissionController::instance().incrementProgress(DailyMissionType::LevelUpBank, 1);
    // With no mission entries, this save cannot overwrite a progress left by the first load; the 0
    // at the end shows that it was discarded.
    other.DailyMission.clear();

    SynchronizedTime::setInitialized(false);
    reload();
    load(other);
    synchronize();
    EXPECT_EQ(calendar(Premium), nullptr);
    EXPECT_TRUE(ShopController::instance().subscriptionMap()->empty());
    EXPECT_EQ(DailyMissionController::instance().dailyMissionMap()->at(DailyMissionType::LevelUpBank)->progress, 0);
}

/// Midnights in UTC, worked out by hand for a player who starts at noon UTC on 5 June.
struct Zone {
    const char* name;
    // Takes the moment because an offset may change within a run, as it does in ClocksGoForward.
    Clock::TimeZone offsetAt;
    DateTime midnights[2];
};

class LocalMidnightTest : public DailyTest, public testing::WithParamInterface<Zone> {
protected:
    void useUpTheDay() {
        EXPECT_FALSE(limits.useDailyLimit(AdBoost_watchAd).hasException());
        EXPECT_FALSE(rewards.claimDailyReward(Standard).hasException());
        ShopController::instance().collectSubscription(SubscriptionType::StandardDailyDelivery);
        DailyMissionController::instance().incrementProgress(DailyMissionType::LevelUpBank, 1);
    }

    // One flag drives the four checks, so a system that renews earlier or later than the others
    // fails, with the current time in the message.
    void expectNewDay(bool isNew) {
        SCOPED_TRACE(now().toString());
        const auto mission = DailyMissionController::instance().dailyMissionMap()->at(DailyMissionType::LevelUpBank);
        const auto subscription = ShopController::instance().closestExpirySubscriptionSeq()->content();
        EXPECT_EQ(limits.isDailyLimitMaxed(AdBoost_watchAd), isNew);
        EXPECT_EQ(rewards.dailyRewardNotifierCheckSeq()->content(), isNew);
        EXPECT_EQ(mission->progress == 0, isNew);
        EXPECT_EQ(subscription->isCollectedToday(), !isNew);
    }
};

TEST_P(LocalMidnightTest, EverythingDailyRenewsThenAndNotAtMidnightInUtc) {
    Clock::setTimeZone(GetParam().offsetAt);
    restart();
    grant("Subscription(StandardDailyDelivery,30)");

    int loginDays = 0;
    for (const DateTime midnight : GetParam().midnights) {
        useUpTheDay();
        // The wait ends one second before local midnight. In West and AlreadyTomorrow the first
        // wait also crosses midnight in UTC, which must renew nothing.
        pass(midnight.addSeconds(-1) - now());
        expectNewDay(false);
        restart();
        expectNewDay(false);
        EXPECT_EQ(profile().Statistics->totalLoginDay, loginDays);

        // Lands half a second past midnight; the next wait is measured from now(), so the surplus
        // does not add up.
        pass(TimeSpan::fromSeconds(1.5));
        expectNewDay(true);
        EXPECT_EQ(profile().Statistics->totalLoginDay, ++loginDays);
    }
}

// East: 24:00 less 5:45 is 18:15 UTC. ClocksGoForward: midnight at +1 is 23:00 UTC and the next
// one at +2 is 22:00, 23 hours later.
const Zone zones[] = {
    {"East", [](DateTime) { return TimeSpan(5, 45, 0); }, {{2030, 6, 5, 18, 15}, {2030, 6, 6, 18, 15}}},
    {"West", [](DateTime) { return TimeSpan(-8, 0, 0); }, {{2030, 6, 6, 8}, {2030, 6, 7, 8}}},
    {"AlreadyTomorrow", [](DateTime) { return TimeSpan(13, 0, 0); }, {{2030, 6, 6, 11}, {2030, 6, 7, 11}}},
    {"ClocksGoForward",  // at 02:00 on 6 June, which makes that day 23 hours long
     [](DateTime moment) { return TimeSpan(moment < DateTime(2030, 6, 6, 1) ? 1 : 2, 0, 0); },
     {{2030, 6, 5, 23}, {2030, 6, 6, 22}}},
};
INSTANTIATE_TEST_SUITE_P(Zones, LocalMidnightTest, testing::ValuesIn(zones),
                         [](const auto& zone) { return zone.param.name; });

}  // namespace
}  // namespace Kestin::Orvale
