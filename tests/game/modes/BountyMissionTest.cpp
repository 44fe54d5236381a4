/*
 * Checks the rules behind the bounty board through BountyMissionController: which saved missions
 * survive a load, what a win or a loss does to them, how tickets return with time, and how enemy
 * health follows the player's strength. Most tests write a case into a copy of the profile, load
 * it, and compare what the controller then holds. The controller is a singleton, so what a test
 * expects rests on the state it has just loaded.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/DailyLimitInfo.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Map.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

class BountyMissionTest : public GameFixture {
protected:
    // Difficulties left out of the list have no record in the save. The tests use this: hell stays
    // invalid until something draws it.
    static void loadMissions(const std::vector<BountyMissionRecord>& missions) {
        ProfileData saved = profile();
        saved.BountyMissions.clear();
        for (const BountyMissionRecord& mission : missions)
            saved.BountyMissions.push_back(std::make_shared<BountyMissionRecord>(mission));
        load(saved);
    }

    BountyMissionPtr mission(Difficulty difficulty) const { return bounties.missionRecordMap()->at(difficulty); }

    BountyMissionController& bounties = BountyMissionController::instance();
};

// Easy is kept as saved. Normal keeps its index 0 but gets new rewards for one that its list does
// not hold; hard (999) and expert (-1) point at no row and end up with rewards from a real one.
// The difficulty 9 gets no place in the map, while the absent hell has one that is not valid,
// which makes the count five.
TEST_F(BountyMissionTest, ALoadDrawsAgainOnlyWhatTheTablesNoLongerHave) {
    loadMissions({{Difficulty::easy, 0, {"Token(HardCurrency,1)"}},
                  {Difficulty::normal, 0, {"Pet(1)"}},
                  {Difficulty::hard, 999, {"Token(HardCurrency,1)"}},
                  {Difficulty::expert, -1},
                  {static_cast<Difficulty>(9), 0}});

    EXPECT_THAT(mission(Difficulty::easy)->encodedRewards, testing::ElementsAre("Token(HardCurrency,1)"));
    EXPECT_EQ(mission(Difficulty::normal)->index, 0);
    for (const Difficulty difficulty : {Difficulty::normal, Difficulty::hard, Difficulty::expert}) {
        const BountyMissionItemInfo& info = mission(difficulty)->missionInfo();
        EXPECT_THAT(mission(difficulty)->encodedRewards, testing::IsSubsetOf(info.rewardList));
        EXPECT_EQ(std::ssize(mission(difficulty)->encodedRewards), info.rewardCount);
    }
    EXPECT_FALSE(mission(Difficulty::hell)->isValid());
    EXPECT_EQ(bounties.missionRecordMap()->Count(), 5);
}

TEST_F(BountyMissionTest, AWinPaysAndRedrawsEveryMissionAndALossKeepsThem) {
    loadMissions({{Difficulty::easy, 0, {"Currency(InvasionToken,7)"}}});
    std::vector<bool> results;
    const Registration watch = bounties.OnCompleteBountyMission().register_([&](bool win) { results.push_back(win); });

    // Hell was not in the save, so it tells whether a redraw took place: still invalid after the
    // loss, valid after the win.
    bounties.completeBountyMission(Difficulty::easy, false);
    EXPECT_FALSE(mission(Difficulty::hell)->isValid());
    bounties.completeBountyMission(Difficulty::easy, true);
    EXPECT_TRUE(mission(Difficulty::hell)->isValid());
    EXPECT_EQ(InventoryController::instance().getCurrency(CurrencyType::InvasionToken), 7);
    EXPECT_THAT(results, testing::ElementsAre(false, true));

    // The whole day's allowance is still there after the win, so the redraw that a win brings does
    // not count against it. One refresh more is refused, and must leave the same mission object in
    // place.
    for (int left = DailyLimitInfoManager::instance().getBuffedDailyLimit(DailyLimitType::BountyMission_resetList);
         left > 0; --left)
        EXPECT_FALSE(bounties.refreshBountyMissions().hasException());
    const BountyMissionPtr last = mission(Difficulty::easy);
    EXPECT_EQ(keyOf(bounties.refreshBountyMissions().exception()), "Exception_DailyLimit_BountyMission_resetList");
    EXPECT_EQ(mission(Difficulty::easy), last);
}

TEST_F(BountyMissionTest, TicketsComeBackByTheFullHour) {
    constexpr DailyLimitType tickets = DailyLimitType::BountyMission_tickets;
    const auto& stamp = StatisticController::LAST_REWARD_BOUNTY_TICKET_TIMESTAMP;
    const int limit = DailyLimitInfoManager::instance().getBuffedDailyLimit(tickets);
    // Each full hour since the stamp returns one ticket, and the stamp moves on by the hours that
    // were paid. After 200 minutes three tickets are back and 20 minutes remain; after 119, one
    // ticket and 59 minutes. With one missing after 420, a single hour is taken and 360 remain.
    // With none missing the stamp becomes now, and a stamp in the future changes nothing.
    const struct {
        int missing, minutesAgo, missingAfter, minutesAgoAfter;
    } cases[] = {{3, 200, 0, 20}, {3, 119, 2, 59}, {1, 420, 0, 360}, {0, 360, 0, 0}, {2, -30, 2, -30}};

    for (const auto& each : cases) {
        ProfileData saved = profile();
        // The saved number is what is left, not what was used.
        saved.DailyLimit[tickets] = limit - each.missing;
        load(saved);
        StatisticController::instance().setStatistic(stamp, now().addMinutes(-each.minutesAgo));

        bounties.calculateCountDownReward();
        EXPECT_EQ(DailyLimitController::instance().dailyLimitMap()->at(tickets), limit - each.missingAfter);
        EXPECT_EQ(StatisticController::instance().getStatistic(stamp), now().addMinutes(-each.minutesAgoAfter));
    }
}

TEST_F(BountyMissionTest, EnemiesKeepPaceWithPrestigeAndTheFiveBestAgents) {
    const int dps = RarityDpsInfoManager::instance().at(1).dps;
    EXPECT_EQ(bounties.getOverallEnemyHp(1'000'000, 0, 1), BigIntFloat(899'999) * dps);  // 0.9f, cut to six places

    ProfileData saved = profile();
    saved.Prestige[0] = 1;
    // Six agents for five places: the level 1 stands first and the level 60 last, so taking the
    // first five, or all six, would give another average than the four tens and the sixty expected
    // below.
    for (const int level : {1, 10, 10, 10, 10, 60}) {
        auto agent = std::make_shared<AgentItem>(saved.Character.size() + 1, "pip_0");
        agent->level = level;
        saved.Character.push_back(agent);
    }
    load(saved);

    const auto damageAt = [](int level) { return float(AdjustedAgentLevelInfo::get(0, 1, level)->damageMultiplier); };
    const double expected = 1000 * (4 * damageAt(10) + damageAt(60)) / 5 * 0.8 *
                            PrestigeInfoManager::instance().get(0, 1).damageMultiplier * dps;
    // Compared as a ratio, since the product passes through floats and its size depends on the
    // tables.
    EXPECT_NEAR(float(bounties.getOverallEnemyHp(1000, 0, 1)) / expected, 1, 1e-5);
}

}  // namespace
}  // namespace Kestin::Orvale
