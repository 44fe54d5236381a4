/*
 * Drives the invasion controller through whole events against a scripted service, with the
 * fixture's clock moved by hand. A test usually loads a saved event or publishes a calendar,
 * refreshes the controller, and then reads the records, tokens and leaderboard it left behind. The
 * service answers at once by default, while a test that needs a failure or a late answer puts its
 * own future in place first. The controller is a singleton that outlives each test, so the fixture
 * lends it the scripted service and takes it back at the end.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/InvasionInfo.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionService.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/observable/core/Map.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Kestin::Orvale {
namespace {

using namespace InvasionProtocol;
using testing::ElementsAre;

constexpr TimeSpan week = TimeSpan::fromDays(7);

// Answers from its fields and counts what it was asked. An unset future means the default answer,
// and setting one lets a test decide when and how the call ends.
struct ScriptedService final : IInvasionService {
    Future<GetInvasionResponse> GetInvasionData() override { return Futures::success(calendar); }

    Future<std::uint8_t> SubmitScore(std::uint8_t score) override {
        // Recorded before the answer is chosen, so attempts that fail are counted too. The list
        // holds int rather than `std::uint8_t`, so gMock prints the scores as numbers and not as
        // characters.
        submitted.push_back(score);
        return answer ? answer : Futures::success(score);
    }

    Future<std::vector<LeaderboardEntry>> GetLeaderboardPopulations(int) override {
        ++leaderboardReads;
        return Futures::success(std::vector<LeaderboardEntry>{{"Maud", 0, 9}});
    }

    Future<std::optional<LeaderboardEntry>> GetPlayerRanking() override {
        // Position 4 is the fifth place, which is why the tests expect a rank of 5.
        return rankAnswer ? rankAnswer : Futures::success(std::optional<LeaderboardEntry>({"Me", 4, 2}));
    }

    GetInvasionResponse calendar;
    Future<std::uint8_t> answer;
    Future<std::optional<LeaderboardEntry>> rankAnswer;
    std::vector<int> submitted;
    int leaderboardReads = 0;
};

class InvasionTest : public GameFixture {
protected:
    InvasionTest() { invasion.useService(service); }
    // The destructor's body runs before the members are destroyed, so the controller lets go of
    // `service` while it still exists.
    ~InvasionTest() override { invasion.useService(InvasionService::instance()); }  // this one's service dies with it

    // Sets up an event of one week with the regions 0 to `regionCount` - 1. This changes only what
    // the service will answer, and the controller learns of it at its next refresh.
    void publish(int index, DateTime start, int regionCount = 12) {
        service.calendar = {std::vector<int>(regionCount), start.toUnixMilliseconds(),
                            (start + week).toUnixMilliseconds(), index};
        std::iota(service.calendar.list.begin(), service.calendar.list.end(), 0);
    }

    /// Loads event 50, which ends now. Each region that is not cleared has 1000 hit points left and no defenders.
    static void loadEvent(int score, int regionCount, int clearedCount,
                          const std::function<void(RegionRecord&)>& change = nullptr) {
        auto event = std::make_shared<InvasionRecord>();
        event->index = 50;
        event->score = score;
        event->currentInvasionEndDate = now();
        // The region list is optional. Creating it here makes a count of 0 an event with an empty
        // list rather than one with no list.
        event->regions.emplace();
        for (int index = 0; index < regionCount; ++index) {
            auto region = std::make_shared<RegionRecord>(index);
            region->state = RegionState::SmallInvasion;
            region->cleared = index < clearedCount;
            region->currentTotalMonsterHp = region->cleared ? 0 : 1000;
            // The event ends now and the last update was 100 seconds ago, so exactly 100 seconds
            // of damage are still owed. A region with 1000 hit points needs 10 a second to fall in
            // that time.
            region->lastUpdateTime = now().addSeconds(-100);
            // Comes after the defaults, so a test can override any of them, but before the region
            // joins the event.
            if (change)
                change(*region);
            event->regions->push_back(region);
        }
        // Starts from a copy of the current profile, so that only the invasion is replaced and the
        // rest of the player's data stays.
        ProfileData saved = profile();
        saved.Invasion = event;
        load(saved);
    }

    static AgentPtr hireAgent() {
        const auto hired = inventory().addCharacterItem("pip_0", CharacterType::Agent);
        // Returns the inventory's own entry and not the result of adding it, so a test sees the
        // agent that the controller works with.
        return inventory().agentMap()->at(hired.value()->itemID);
    }

    static InventoryController& inventory() { return InventoryController::instance(); }
    static BigInteger tokens() { return inventory().getCurrency(CurrencyType::InvasionToken); }
    static BigInteger amountOf(const std::string& reward) {
        return RewardDispatcher::decodeRewardAs<CurrencyReward>(reward)->amount;
    }

    // Looks the region up on each call, so that after a restart or a load the tests read the
    // current record and not one they kept from before.
    RegionPtr region(int index) const { return invasion.regionRecordMap()->at(index); }
    int score() const { return invasion.invasionRecord()->score; }

    ScriptedService service;
    InvasionController& invasion = InvasionController::instance();
};

TEST_F(InvasionTest, DamageRunsFromTheStartToTheEndAndARestartKeepsTheRegions) {
    // The event starts in an hour, so this first refresh takes it up in its preparation. It
    // returns true because the event is new, and 11 regions come of the 12 published.
    publish(1, now().addHours(1));
    EXPECT_TRUE(invasion.RefreshInvasionData().value());
    EXPECT_EQ(invasion.regionRecordMap()->Count(), 11);
    EXPECT_EQ(region(2)->state, RegionState::HeavyInvasion);
    EXPECT_EQ(region(3)->state, RegionState::SmallInvasion);
    EXPECT_EQ(invasion.GetCountDownDate(), TimeSpan::fromHours(1));

    const AgentPtr agent = hireAgent();
    // Taken before any damage, as the full amount from which the later loss is subtracted.
    const BigInteger horde = region(0)->totalMonsterHp();
    invasion.RegionSelectTower(0, {agent});
    // Of these 3700 seconds only the last 100 lie after the start, and only they may count as
    // damage, although the agent was posted an hour earlier.
    pass(TimeSpan::fromHours(1) + TimeSpan::fromSeconds(100));
    restart();
    // The start has passed, but the controller stays in preparation until a refresh tells it
    // otherwise. That refresh returns false, since the event's index is still the same.
    EXPECT_TRUE(invasion.isPreparation());
    EXPECT_TRUE(inventory().agentMap()->at(agent->itemID)->isBusy);

    EXPECT_FALSE(invasion.RefreshInvasionData().value());
    invasion.DealMonsterDamage(0);
    EXPECT_EQ(region(0)->currentTotalMonsterHp, horde - BigInteger(agent->getDps() * 100));

    // A region without defenders owes nothing for the time in which it had none.
    invasion.RegionSelectTower(0, {});
    invasion.RegionSelectTower(1, {agent});
    EXPECT_EQ(region(0)->expectedClearTime, DateTime::maxValue());
    pass(TimeSpan::fromSeconds(10));
    invasion.AllRegionDealMonsterDamage();
    // Region 1 got its agent 100 seconds into the event, so it loses 10 seconds' worth and not
    // 110.
    EXPECT_EQ(region(1)->totalMonsterHp() - region(1)->currentTotalMonsterHp, BigInteger(agent->getDps() * 10));

    // Two weeks lead far beyond the end of the one-week event. The update time has to stop at the
    // expiry, or damage would go on after it.
    pass(week + week);
    invasion.DealMonsterDamage(1);
    EXPECT_EQ(region(1)->lastUpdateTime, invasion.invasionRecord()->expiryTime());
}

TEST_F(InvasionTest, TheScoreMovesWithTheClearedRegionsAtTheSwitch) {
    // The highest wave is the number of rows in the table, so the test follows the table when
    // waves are added.
    const int top = static_cast<int>(InvasionMultiplierInfoManager::instance().allValues().size());
    const struct {
        int score, regions, cleared, nextIndex, expected;
    } cases[] = {
        {3, 11, 11, 51, 4}, {3, 11, 10, 51, 3},     {3, 11, 9, 51, 2}, {1, 11, 0, 51, 1}, {3, 9, 9, 51, 2},
        {1, 9, 9, 51, 2},   {top, 11, 11, 51, top}, {3, 0, 0, 51, 3},  {5, 11, 11, 2, 3},
    };
    for (const auto& each : cases) {
        loadEvent(each.score, each.regions, each.cleared);
        publish(each.nextIndex, now());
        EXPECT_EQ(invasion.RefreshInvasionData().value(), each.nextIndex > 50);
        EXPECT_EQ(score(), each.expected) << each.score << " with " << each.cleared << " of " << each.regions;
    }
}

TEST_F(InvasionTest, TheFirstRefreshAfterARestartStillSettlesTheOldEventUpToItsEnd) {
    // In the last 100 seconds 10 a second are just enough, and 9.99 are not.
    loadEvent(3, 11, 9, [](RegionRecord& region) { region.totalDps = region.regionIndex == 9 ? 10.0 : 9.99; });
    grant("NonConsumable(Double_Invasion_Token_Forever)");
    const BigInteger reward = amountOf(invasion.waveInfo().normalReward);
    pass(TimeSpan::fromDays(2));
    publish(51, now());

    EXPECT_TRUE(invasion.RefreshInvasionData().value());
    // One region's reward, doubled by the item granted above. The nine regions that were cleared
    // before pay nothing again.
    EXPECT_EQ(tokens(), reward * 2);
    EXPECT_EQ(score(), 3);
}

TEST_F(InvasionTest, AFailedSubmissionRepeatsTheSwitchAndTwoRefreshesMakeItOnce) {
    loadEvent(3, 11, 11);
    publish(51, now());
    service.answer = Futures::failure("offline");
    EXPECT_TRUE(invasion.RefreshInvasionData().isFailure());
    // The old event stays in place after the failure, so the next refresh can go through the whole
    // switch again.
    EXPECT_EQ(invasion.invasionRecord()->index, 50);

    const Promise<std::uint8_t> answer;
    service.answer = answer.future();
    const Future<bool> first = invasion.RefreshInvasionData();
    // Starts while the first refresh is still waiting for its submission. The list of two scores
    // below, one from the failed attempt and one from here, shows that this call submits nothing
    // of its own.
    const Future<bool> second = invasion.RefreshInvasionData();
    answer.resolve(0);  // an answer that names no score

    // Two unequal booleans mean that exactly one of the refreshes reports the switch.
    EXPECT_NE(first.value(), second.value());
    EXPECT_THAT(service.submitted, ElementsAre(3, 3));
    // The answer was 0, so the new score comes from the record: 3, and one more for 11 cleared
    // regions.
    EXPECT_EQ(score(), 4);
    EXPECT_FALSE(invasion.invasionRecord()->submitted);
}

TEST_F(InvasionTest, NothingOfTheFormerProfileReachesTheNextOne) {
    loadEvent(7, 11, 11);
    const Promise<std::uint8_t> answer;
    service.answer = answer.future();
    invasion.CheckAndSubmitScore();

    // The submission is still open when the profile changes. Its answer must not mark the new
    // record as submitted or give it the score 7.
    load(ProfileData());
    answer.resolve(7);
    EXPECT_EQ(score(), 1);
    EXPECT_FALSE(invasion.invasionRecord()->submitted);
    EXPECT_TRUE(invasion.regionRecordMap()->empty());
}

TEST_F(InvasionTest, AScoreWithoutARowTakesTheNearestWave) {
    const auto& waves = InvasionMultiplierInfoManager::instance().allValues();
    loadEvent(0, 0, 0);
    // Compares addresses, so `waveInfo` has to return the table's own row and not a copy. The
    // scores 0 and 255 are the limits of the `std::uint8_t` in which scores are submitted.
    EXPECT_EQ(&invasion.waveInfo(), waves.front());
    loadEvent(255, 0, 0);
    EXPECT_EQ(&invasion.waveInfo(), waves.back());
}

TEST_F(InvasionTest, TheLeaderboardIsReadEveryTwentyMinutesUnlessForced) {
    invasion.RefreshLeaderboard(false);
    EXPECT_EQ(invasion.leaderboardSeq()->at(0).a(), "Maud");
    EXPECT_EQ(invasion.userRank()->content().a(), 5);

    pass(TimeSpan::fromMinutes(19));
    invasion.RefreshLeaderboard(false);
    EXPECT_EQ(service.leaderboardReads, 1);
    invasion.RefreshLeaderboard(true);
    // The interval runs anew from the forced read, and exactly 20 minutes are enough. The three
    // reads are the first, the forced one and this last one.
    pass(TimeSpan::fromMinutes(20));
    invasion.RefreshLeaderboard(false);
    EXPECT_EQ(service.leaderboardReads, 3);
}

TEST_F(InvasionTest, TheNextAccountNeitherSeesTheRankOfTheLastNorWaitsForItsOwn) {
    invasion.RefreshLeaderboard(false);
    // Leaves the second rank request open across the change of user, while the first refresh has
    // already filled the board and the rank.
    const Promise<std::optional<LeaderboardEntry>> late;
    service.rankAnswer = late.future();
    invasion.RefreshLeaderboard(true);

    resetUser();
    EXPECT_EQ(invasion.userRank()->content(), InvasionController::Rank(-1, 1));
    EXPECT_EQ(invasion.leaderboardSeq()->Count(), 0);
    late.resolve(LeaderboardEntry{"Me", 0, 7});  // the last account's answer
    EXPECT_EQ(invasion.userRank()->content(), InvasionController::Rank(-1, 1));

    service.rankAnswer = nullptr;
    // Not forced and with no time passed, yet it reads again. The reset must therefore have
    // cleared both the interval and the request that was still open, or the new account would wait
    // for them.
    invasion.RefreshLeaderboard(false);
    EXPECT_EQ(service.leaderboardReads, 3);
    EXPECT_EQ(invasion.userRank()->content().a(), 5);
}

}  // namespace
}  // namespace Kestin::Orvale
