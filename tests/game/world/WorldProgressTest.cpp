#include "game/config/tables/UpgradeLevelInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/tutorial/TutorialID.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "tests/game/support/InventoryFixture.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {
namespace {

class WorldProgress : public InventoryFixture {
protected:
    /// The first floor of the first world that has a rock to clear.
    static int firstBlockedFloor() {
        for (int row = 1; row <= WorldInfoManager::instance().at("1").floorCount; ++row) {
            if (AdjustedFloorInfo::get("1", row)->blockage())
                return row;
        }
        throw KeyNotFoundException("no floor of the first world has a rock");
    }

    static FloorRecordPtr floor(int row) { return worlds().getFloorRecord("1", row); }
    static void grantMoney(const CostPtr& cost) {
        grant("Currency(Soft0," + cost->as<CurrencyCost>()->amount.toString() + ")");
    }
};

TEST_F(WorldProgress, ARockClearedByWaitingIsDoneAlsoAfterARestart) {
    const int row = firstBlockedFloor();
    const auto stats = AdjustedFloorInfo::get("1", row);
    ASSERT_EQ(floor(row)->status, FloorStatus::Blocked);
    grantMoney(stats->unblockCost);
    ASSERT_EQ(failureOf(worlds().startUnblockFloor("1", row)), "");
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(failureOf(worlds().startUnblockFloor("1", row)), "Exception_Floor_AlreadyUnblocking");
    EXPECT_EQ(failureOf(worlds().completeUnblockFloor("1", row)), "Exception_InvalidOperation");

    restart();
    int refreshes = 0;
    const Registration watch = worlds().floorRecordMap()->monitorUpdateOnly(
        StringIntPair("1", row), [&](const FloorRecordPtr&, const FloorRecordPtr&) { ++refreshes; });
    pass(TimeSpan::fromSeconds(stats->unblockTime() + 1));
    // The screens learn that the timer has run out, although it was started before the restart.
    EXPECT_GE(refreshes, 1);
    EXPECT_TRUE(floor(row)->isUnblocked());
    EXPECT_EQ(failureOf(worlds().startUnblockFloor("1", row)), "Exception_InvalidOperation");
    ASSERT_EQ(failureOf(worlds().completeUnblockFloor("1", row)), "");
    EXPECT_EQ(floor(row)->status, FloorStatus::Locked);
}

TEST_F(WorldProgress, ALockedFloorIsBoughtOnlyWithWhatThePlayerHas) {
    const int row = firstBlockedFloor();
    floor(row);
    worlds().updateFloorRecord("1", row, [](FloorRecord& record) { record.status = FloorStatus::Locked; });
    const auto stats = AdjustedFloorInfo::get("1", row);
    const CostPtr price = stats->unlockCosts[0];

    EXPECT_NE(keyOf(worlds().unlockFloor("1", row, price).exception()), "");
    EXPECT_EQ(floor(row)->status, FloorStatus::Locked);
    grantMoney(price);
    ASSERT_EQ(keyOf(worlds().unlockFloor("1", row, price).exception()), "");
    EXPECT_EQ(floor(row)->status, FloorStatus::Normal);
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(keyOf(worlds().unlockFloor("1", row, price).exception()), "Exception_InvalidOperation");
}

TEST_F(WorldProgress, ALevelUpPaysForTheLevelsThatAreLeftAndNoMore) {
    const int top = AdjustedBankLevelInfo::count();
    grant("Currency(Soft0,1e300)");
    ASSERT_EQ(keyOf(worlds().levelUpBank("1", top - 3).exception()), "");
    EXPECT_EQ(worlds().getBankRecord("1")->level, top - 2);

    // Ten levels are asked for; the two that are left are priced and bought.
    const BigInteger before = money();
    const CurrencyCost lastTwo = worlds().getBankLevelUpCost("1", 2);
    ASSERT_EQ(keyOf(worlds().levelUpBank("1", 10).exception()), "");
    EXPECT_EQ(worlds().getBankRecord("1")->level, top);
    EXPECT_EQ(before - money(), lastTwo.amount);

    // At the top nothing is left to buy, and nothing is paid.
    EXPECT_EQ(keyOf(worlds().levelUpBank("1", 1).exception()), "Exception_InvalidOperation");
    EXPECT_EQ(before - money(), lastTwo.amount);
    EXPECT_THROW(worlds().getBankLevelUpCost("1", 0), ArgumentException);
}

TEST_F(WorldProgress, AWorldIsUnlockedOnlyOnceAndOnlyWhenItIsPaidFor) {
    const WorldInfo& second = WorldInfoManager::instance().at("2");
    ASSERT_FALSE(second.unlocked);
    EXPECT_NE(keyOf(worlds().unlockWorld("2").exception()), "");
    EXPECT_FALSE(worlds().getWorldRecord("2")->unlocked);

    grant("Currency(Soft0,1e300)");
    ASSERT_EQ(keyOf(worlds().unlockWorld("2").exception()), "");
    EXPECT_TRUE(worlds().getWorldRecord("2")->unlocked);
    EXPECT_EQ(worlds().getWorldRecord("2")->lastCollected, now());
    EXPECT_EQ(keyOf(worlds().unlockWorld("2").exception()), "Exception_InvalidOperation");
}

TEST_F(WorldProgress, ANewProfileHasNoTutorialStepYet) {
    ProfileData fresh = profile();
    fresh.TutorialProgress = "-1";
    load(fresh);
    EXPECT_EQ(worlds().tutorialProgressVar().getValue(), TutorialID::None);
}

TEST_F(WorldProgress, IdleCashIsCollectedOnceAtTheAskedMultiple) {
    worlds().getWorldRecord("1");
    worlds().gainWorldIdleCash("1", 5);
    const auto collected = worlds().collectIdleCash("1", 2);
    ASSERT_EQ(keyOf(collected.exception()), "");
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(worlds().getWorldRecord("1")->savedIdleCash, 0);
    EXPECT_EQ(worlds().getWorldRecord("1")->lastIdleCashUpdate, now());
    ASSERT_EQ(keyOf(worlds().collectIdleCash("1", 2).exception()), "");
    EXPECT_EQ(money(), 10);
}

}  // namespace
}  // namespace Kestin::Orvale
