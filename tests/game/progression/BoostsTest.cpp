/*
 * Tests how boosts add up, run out and survive a save. BoostController answers two kinds of
 * question: the multiplier in force now, and the one at a past moment, which idle income needs for
 * the time away. Ended boosts therefore stay stored as history until the worlds have collected.
 * The tests move the clock by hand and compare both answers around the moments when a boost starts
 * or ends.
 */
#include "game/persistence/save/ProfileData.h"
#include "game/progression/boosts/BoostController.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using enum BoostType;

class BoostsTest : public GameFixture {
protected:
    // Holds the ended boosts as well as the running ones.
    static std::vector<BoostRecordPtr> stored() { return boosts().boostMultiplierSeq()->toList(); }
    static BoostController& boosts() { return BoostController::instance(); }
};

TEST_F(BoostsTest, BoostsAndThePermanentMultipliersAddUpAndNeverGoBelowOne) {
    // Values are added, not multiplied: boosts of 2 and 5 give 7. The permanent idle multiplier
    // counts for idle income alone, so a boost of 2 with it gives 2 now and 4 idle. The floor of
    // one applies to the sum: an idle multiplier of 2 alone gives 2, not 3.
    const struct {
        std::vector<int> running;
        int permanentIncome, permanentIdle;
        int current, idle;
    } cases[] = {
        {{}, 0, 0, 1, 1},  {{2}, 0, 0, 2, 2}, {{2, 5}, 0, 0, 7, 7}, {{}, 2, 0, 2, 2},
        {{2}, 2, 0, 4, 4}, {{}, 0, 2, 1, 2},  {{2}, 0, 2, 2, 4},    {{}, 2, 2, 2, 4},
    };
    for (const auto& [running, permanentIncome, permanentIdle, current, idle] : cases) {
        ProfileData saved = profile();
        // Without this the boosts of the row before would come back with the load. The new ones
        // are activated after it, because loading replaces the state.
        saved.Boost.clear();
        saved.ForeverMultiplier = {permanentIncome, permanentIdle};
        load(saved);
        for (const int multiplier : running)
            boosts().activateBoost(multiplier, 600, Normal);
        EXPECT_EQ(boosts().getCurrentMultiplier(), current) << testing::PrintToString(running) << permanentIncome;
        EXPECT_EQ(boosts().getMultiplierAtTimeStamp(now()), current);
        EXPECT_EQ(boosts().getIdleMutliplierAtTimeStamp(now()), idle) << testing::PrintToString(running);
        // The earliest date gives 1 whatever runs now, even with permanent multipliers.
        EXPECT_EQ(boosts().getMultiplierAtTimeStamp(DateTime::minValue()), 1);
    }
}

TEST_F(BoostsTest, TheSameBoostAgainAddsItsTimeAndAnEndedOneStaysAsHistory) {
    const DateTime first = now();
    boosts().activateBoost(2, 7200, AdBoost);
    pass(TimeSpan::fromSeconds(100));
    boosts().activateBoost(2, 7200, AdBoost);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0]->startTime(), first);
    // The second 7200 seconds are added to the first record, which keeps its start and so ends
    // 14400 seconds after it. The key keeps the 7200 it was made with.
    EXPECT_EQ(stored()[0]->duration, 14400);
    EXPECT_EQ(stored()[0]->key, "AdBoost_2_7200");

    // The type and the duration are part of the key, so this is a second record although it
    // multiplies by 2 as well.
    boosts().activateBoost(2, 600, Normal);
    EXPECT_EQ(stored().size(), 2u);
    EXPECT_EQ(boosts().getCurrentMultiplier(), 4);
    // The boost shown first here is the one that ends sooner: 700 seconds after the start against
    // 14400.
    EXPECT_EQ(boosts().firstActiveBoostSingleSeq()->content()->key, "Normal_2_600");
    pass(TimeSpan::fromSeconds(601));
    EXPECT_EQ(boosts().getCurrentMultiplier(), 2);

    // For half a second after its end a boost still pays now, but the record of that moment no longer holds it.
    setNow(first.addSeconds(7201));
    frame();  // the task of the boost's first end finds nothing to do
    // A fifth of a second past the end, inside the half second of grace; the step below goes
    // beyond it.
    setNow(first.addSeconds(14400.2));
    frame();
    EXPECT_EQ(boosts().getCurrentMultiplier(), 2);
    EXPECT_EQ(boosts().getMultiplierAtTimeStamp(now()), 1);
    pass(TimeSpan::fromSeconds(0.5));
    EXPECT_EQ(boosts().getCurrentMultiplier(), 1);
    EXPECT_TRUE(boosts().activeBoostSeq()->empty());
    EXPECT_FALSE(boosts().totalActiveBoostMultiplierSeq()->hasContent());

    boosts().activateBoost(2, 7200, AdBoost);
    // An ended boost is not extended. The same key gets a new record beside the two ended ones,
    // and its group holds 2.
    EXPECT_EQ(stored().size(), 3u);
    EXPECT_EQ(boosts().boostMultiplierGroup()->at("AdBoost_2_7200")->Count(), 2);
}

TEST_F(BoostsTest, TheMomentsOfChangeAreThoseBetweenTheStartAndNow) {
    const DateTime start = now();
    // With no boost the list is just the two ends of the stretch, the given start and now.
    EXPECT_THAT(boosts().getBoostTimeStampList(start.addSeconds(-10)),
                testing::ElementsAre(start.addSeconds(-10), start));

    boosts().activateBoost(5, 60, Normal);  // from 0:00 to 0:01
    pass(TimeSpan::fromSeconds(30));
    const DateTime later = now();
    boosts().activateBoost(10, 600, Normal);  // from 0:30 to 10:30, still running
    // It is now 150 seconds after the start. The stretch from 10 seconds on holds the second
    // boost's start at 30 and the first one's end at 60, but not the first one's start at 0 or the
    // second one's end at 630.
    pass(TimeSpan::fromMinutes(2));
    // The first began before the stretch and ended in it; the second began in it.
    EXPECT_THAT(boosts().getBoostTimeStampList(start.addSeconds(10)),
                testing::ElementsAre(start.addSeconds(10), later, start.addSeconds(60), now()));
}

TEST_F(BoostsTest, BoostsThatEndedWhileTheGameWasClosedComeBackEndedAndStillCountForTheirTime) {
    const DateTime start = now();
    boosts().activateBoost(2, 600, Normal);
    boosts().activateBoost(5, 60, AdBoost);
    const ProfileData saved = profile();

    setNow(start + TimeSpan::fromHours(3));
    load(saved);
    ASSERT_EQ(stored().size(), 2u);
    EXPECT_TRUE(boosts().activeBoostSeq()->empty());
    EXPECT_EQ(boosts().getCurrentMultiplier(), 1);
    // Thirty seconds in, both boosts ran and give 2 + 5. At 300 seconds the one of 60 seconds was
    // over, which leaves 2.
    EXPECT_EQ(boosts().getMultiplierAtTimeStamp(start.addSeconds(30)), 7);
    EXPECT_EQ(boosts().getMultiplierAtTimeStamp(start.addSeconds(300)), 2);

    // Once every world has collected since, the history is of no more use.
    UserProfileController::instance().getWorldRecord("1");
    // World 1 is the only one this test gives a record, so its collecting is enough to clear the
    // history.
    UserProfileController::instance().collectIdleCash("1", 1);
    EXPECT_TRUE(stored().empty());
}

TEST_F(BoostsTest, SavedBoostsCountAndAreKeptWhileTheClockWaitsForItsFirstSynchronisation) {
    const DateTime start = now();
    boosts().activateBoost(2, 600, Normal);
    const ProfileData saved = profile();

    // A start whose attempt to synchronise is still under way, as the boot's question of which progress to keep is.
    SynchronizedTime::setInitialized(false);
    load(saved);
    // Loaded boosts are held back from the live list until the time is known, but the questions by
    // moment must already count them.
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(boosts().getMultiplierAtTimeStamp(start.addSeconds(30)), 2);
    EXPECT_EQ(boosts().getIdleMutliplierAtTimeStamp(now()), 2);
    // Saving in this state must write the held boosts back, or a save made during the start would
    // lose them.
    EXPECT_EQ(profile().Boost.size(), 1u);

    synchronize();
    EXPECT_EQ(stored().size(), 1u);
    EXPECT_EQ(boosts().getCurrentMultiplier(), 2);
    // Still one: the held boost has moved into the live list and is not saved from both places.
    EXPECT_EQ(profile().Boost.size(), 1u);
}

}  // namespace
}  // namespace Kestin::Orvale
