/*
 * Checks what a world earns while idle: the rate of one floor worked out by hand, the pace that
 * the slowest stage sets, and the cash saved over an absence. The fixture hires an agent, places
 * it on the first floor and opens that floor. The tests then move the clock with pass and call
 * updateSavedIdleCash, which pays for the time since the last update and stamps the world's record
 * with the present.
 */
#include "game/characters/items/CharacterItem.h"
#include "game/progression/boosts/BoostController.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "tests/game/support/InventoryFixture.h"

#include <cmath>

namespace Kestin::Orvale {
namespace {

class IdleIncome : public InventoryFixture {
protected:
    IdleIncome() {
        worlds().getWorldRecord("1");
        worlds().getBankRecord("1");
        worlds().getElevatorRecord("1");
        agentID = hireAgent(1);
        place(agentID);
        worlds().updateFloorRecord("1", 1, [](FloorRecord& floor) { floor.status = FloorStatus::Normal; });
        idle().initialize();
    }

    static IdleCashController& idle() { return IdleCashController::instance(); }
    static BigInteger saved() { return worlds().getWorldRecord("1")->savedIdleCash; }
    // A big integer has no fraction, so the value is scaled by a million first: 0.25 becomes
    // 250000 and then 0.25 again. What lies past the sixth decimal is lost, which the fixed 2e-6
    // in the tolerance below allows for.
    static double real(const BigIntFloat& value) { return BigInteger(value * 1000000).toDouble() / 1e6; }

    ItemID agentID = 0;
};

TEST_F(IdleIncome, AFloorEarnsItsWavesOverTheTimeItTakesToFightThem) {
    const auto stats = AdjustedFloorInfo::get("1", 1);
    const AgentPtr fighter = agent(agentID);
    const double dps = real(fighter->getDps());
    const double health = stats->enemyHealth.toDouble();
    // One enemy takes a flat second if a second's damage is enough for it, or else health / dps:
    // 100 health at 40 dps take 2.5 seconds. The respawn time comes on top.
    const double cycle = dps >= health ? stats->respawnTime + 1.0 : health / dps + stats->respawnTime;
    // The agent's addend counts once for the wave, not once for each enemy.
    const double wave = stats->enemyCount * real(stats->enemyReward) + fighter->getRewardAddend().toDouble();
    const double expected = wave / cycle * real(fighter->getRewardMultiplier()) / 10;

    const double rate = real(idle().getFloorIdleCashRate("1", 1));
    EXPECT_NEAR(rate, expected, expected * 1e-5 + 2e-6);
    EXPECT_GT(rate, 0);

    // The slowest of the three stages sets the pace of the world.
    const double world = real(idle().getMultipliedWorldIdleCashRate("1"));
    EXPECT_DOUBLE_EQ(
        world, std::min({rate, real(idle().getBankIdleCashRate("1")), real(idle().getElevatorIdleCashRate("1"))}));

    place(0);
    EXPECT_EQ(idle().getFloorIdleCashRate("1", 1), 0);
}

TEST_F(IdleIncome, AFloorRatedLevelsAheadEarnsWhatItWillAtThatLevel) {
    const BigIntFloat now = IdleCashController::CalculateFloorIdleCashRate("1", 1);
    const BigIntFloat ahead = IdleCashController::CalculateFloorIdleCashRate("1", 1, 60);
    EXPECT_GT(ahead, now);
    EXPECT_EQ(IdleCashController::CalculateFloorIdleCashRate("1", 1), now);  // asking changes nothing

    // The agent starts at level 1, so 60 levels ahead is level 61, and the forecast must equal the
    // real rate exactly.
    setLevel(agentID, 61);
    EXPECT_EQ(IdleCashController::CalculateFloorIdleCashRate("1", 1), ahead);
}

TEST_F(IdleIncome, AnAbsenceIsPaidAtTheMultiplierOfEachStretchBetweenTwoChangesOfTheBoosts) {
    const BigIntFloat rate = idle().getMultipliedWorldIdleCashRate("1");
    ASSERT_GT(rate, 0);
    idle().updateSavedIdleCash("1");  // the stretch begins now
    const BigInteger before = saved();

    BoostController& boosts = BoostController::instance();
    pass(TimeSpan::fromMinutes(30));
    boosts.activateBoost(2, 7200, BoostType::Normal);  // from 0:30 to 2:30
    pass(TimeSpan::fromMinutes(30));
    boosts.activateBoost(5, 3600, BoostType::AdBoost);  // from 1:00 to 2:00, on top of the first
    pass(TimeSpan::fromMinutes(150));                   // both have ended by 3:30
    idle().updateSavedIdleCash("1");

    // 0:00-0:30 x1, 0:30-1:00 x2, 1:00-2:00 x7, 2:00-2:30 x2, 2:30-3:30 x1
    const int weightedSeconds = 1800 * 1 + 1800 * 2 + 3600 * 7 + 1800 * 2 + 3600 * 1;
    // Boosts that overlap add up, 2 + 5 = 7, and do not multiply to 10. The weighted seconds come
    // to 1800 + 3600 + 25200 + 3600 + 3600 = 37800.
    EXPECT_EQ(saved() - before, BigInteger(rate * weightedSeconds));
    EXPECT_EQ(worlds().getWorldRecord("1")->lastIdleCashUpdate, now());

    // Nothing more without time.
    idle().updateSavedIdleCash("1");
    EXPECT_EQ(saved() - before, BigInteger(rate * weightedSeconds));
}

TEST_F(IdleIncome, AWorldThatEarnsNothingStillStartsItsStretchAgain) {
    place(0);
    idle().updateSavedIdleCash("1");
    pass(TimeSpan::fromHours(2));
    idle().updateSavedIdleCash("1");
    EXPECT_EQ(saved(), 0);
    // The stamp must move even when nothing is saved, or an agent placed later would be paid for
    // the two empty hours.
    EXPECT_EQ(worlds().getWorldRecord("1")->lastIdleCashUpdate, now());
}

}  // namespace
}  // namespace Kestin::Orvale
