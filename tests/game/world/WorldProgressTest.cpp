/*
 * Takes the world controller through floors, banks, elevators, idle cash and prestige, and checks
 * both the records it keeps and the errors it returns. Tests usually ask for a record first, which
 * makes it if needed, then call an operation and read the record again. Refused operations are
 * told apart by their exception keys, and the purse is compared as well, so that a refusal that
 * charged money would show. Time moves only through pass, and ads answer what the test has set.
 */
#include "game/config/tables/UpgradeLevelInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/tutorial/TutorialID.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/boosts/BoostController.h"
#include "game/world/costs/Cost.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "tests/game/support/InventoryFixture.h"
#include "tests/game/support/ScriptedAds.h"
#include "zuengine/observable/core/Map.h"

#include <functional>
#include <utility>
#include <vector>

namespace Kestin::Orvale {
namespace {

// The helpers work on the first world and its currency, Soft0. They fetch a record anew at each
// call, so an expectation sees the state after the last update.
class WorldProgress : public InventoryFixture {
protected:
    /// The first floor of the first world that has a rock to clear.
    static int firstBlockedFloor() {
        // Rows count from 1 and floorCount is included. Finding no rock throws, so that a test
        // cannot go on with a floor that does not fit it.
        for (int row = 1; row <= WorldInfoManager::instance().at("1").floorCount; ++row) {
            if (AdjustedFloorInfo::get("1", row)->blockage())
                return row;
        }
        throw KeyNotFoundException("no floor of the first world has a rock");
    }

    static FloorRecordPtr floor(int row) { return worlds().getFloorRecord("1", row); }
    static ElevatorRecordPtr elevator() { return worlds().getElevatorRecord("1"); }
    /// A floor of the first world with a rock whose timer has been running since now.
    static void startTimer(int row, TimeSpan duration) {
        // Asking for the floor makes its record if there is none, so that the update has something
        // to change.
        floor(row);
        worlds().updateFloorRecord("1", row, [&](FloorRecord& record) {
            record.status = FloorStatus::Blocked;
            record.skipped = false;
            // The end of the timer is not stored; it follows from the start and the duration. The
            // ads can therefore shorten the wait by changing the duration alone.
            record.startUnblockTime = now();
            record.unblockDuration = duration;
        });
    }
    // Grants exactly the price, so a purse of 0 afterwards proves that the whole price was taken.
    // The cost must be a currency cost.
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
    // The rock is paid for when the timer starts; completing it later costs nothing more.
    EXPECT_EQ(money(), 0);
    // A running timer has a refusal of its own, unlike the general one for completing too early or
    // for starting after the time is up.
    EXPECT_EQ(failureOf(worlds().startUnblockFloor("1", row)), "Exception_Floor_AlreadyUnblocking");
    EXPECT_EQ(failureOf(worlds().completeUnblockFloor("1", row)), "Exception_InvalidOperation");

    restart();
    int refreshes = 0;
    // The watch is set after the restart, so it counts only updates to the reloaded record. None
    // of the calls between here and the count changes the floor, which leaves the passing of time
    // as the cause.
    const Registration watch = worlds().floorRecordMap()->monitorUpdateOnly(
        StringIntPair("1", row), [&](const FloorRecordPtr&, const FloorRecordPtr&) { ++refreshes; });
    pass(TimeSpan::fromSeconds(stats->unblockTime() + 1));
    // The screens learn that the timer has run out, although it was started before the restart.
    EXPECT_GE(refreshes, 1);
    EXPECT_TRUE(floor(row)->isUnblocked());
    // The time is up but the rock is not yet completed, so a new start is still refused and cannot
    // charge a second time.
    EXPECT_EQ(failureOf(worlds().startUnblockFloor("1", row)), "Exception_InvalidOperation");
    ASSERT_EQ(failureOf(worlds().completeUnblockFloor("1", row)), "");
    // Clearing the rock does not open the floor: it goes from Blocked to Locked and must still be
    // bought to become Normal.
    EXPECT_EQ(floor(row)->status, FloorStatus::Locked);
}

TEST_F(WorldProgress, ALockedFloorIsBoughtOnlyWithWhatThePlayerHas) {
    const int row = firstBlockedFloor();
    floor(row);
    // Puts the floor straight into the state after its rock, without the timer or its price.
    worlds().updateFloorRecord("1", row, [](FloorRecord& record) { record.status = FloorStatus::Locked; });
    const auto stats = AdjustedFloorInfo::get("1", row);
    const CostPtr price = stats->unlockCosts[0];

    // The purse is still empty here. The failed purchase must leave the floor locked, or the
    // player would get it for nothing.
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
    // A new bank is at level 1, so buying top - 3 levels brings it to top - 2 and leaves two. With
    // a top of 1000 that would be 1 + 997 = 998.
    ASSERT_EQ(keyOf(worlds().levelUpBank("1", top - 3).exception()), "");
    EXPECT_EQ(worlds().getBankRecord("1")->level, top - 2);

    // Ten levels are asked for; the two that are left are priced and bought.
    const BigInteger before = money();
    // Asked before the purchase, because the price counts from the bank's present level;
    // afterwards no two levels would be left to price.
    const CurrencyCost lastTwo = worlds().getBankLevelUpCost("1", 2);
    ASSERT_EQ(keyOf(worlds().levelUpBank("1", 10).exception()), "");
    EXPECT_EQ(worlds().getBankRecord("1")->level, top);
    EXPECT_EQ(before - money(), lastTwo.amount);

    // At the top nothing is left to buy, and nothing is paid.
    EXPECT_EQ(keyOf(worlds().levelUpBank("1", 1).exception()), "Exception_InvalidOperation");
    EXPECT_EQ(before - money(), lastTwo.amount);
    // Asking for the price of no levels is an error of the caller and throws, while a purchase at
    // the top returns its failure.
    EXPECT_THROW(worlds().getBankLevelUpCost("1", 0), ArgumentException);
}

TEST_F(WorldProgress, AWorldIsUnlockedOnlyOnceAndOnlyWhenItIsPaidFor) {
    const WorldInfo& second = WorldInfoManager::instance().at("2");
    ASSERT_FALSE(second.unlocked);
    // Fails for want of money. The later refusal has another cause, since by then the world is
    // already open.
    EXPECT_NE(keyOf(worlds().unlockWorld("2").exception()), "");
    EXPECT_FALSE(worlds().getWorldRecord("2")->unlocked);

    grant("Currency(Soft0,1e300)");
    ASSERT_EQ(keyOf(worlds().unlockWorld("2").exception()), "");
    EXPECT_TRUE(worlds().getWorldRecord("2")->unlocked);
    // The purchase also stamps the time of the last collection, so a new world does not start from
    // the empty minimum date.
    EXPECT_EQ(worlds().getWorldRecord("2")->lastCollected, now());
    EXPECT_EQ(keyOf(worlds().unlockWorld("2").exception()), "Exception_InvalidOperation");
}

TEST_F(WorldProgress, ANewProfileHasNoTutorialStepYet) {
    ProfileData fresh = profile();
    // The save keeps the progress as text, and "-1" must be read as no step at all.
    fresh.TutorialProgress = "-1";
    load(fresh);
    EXPECT_EQ(worlds().tutorialProgressVar().getValue(), TutorialID::None);
}

TEST_F(WorldProgress, IdleCashIsCollectedOnceAtTheAskedMultiple) {
    worlds().getWorldRecord("1");
    worlds().gainWorldIdleCash("1", 5);
    // The multiple applies to the saved sum: 5 at 2 gives 10. The savings are set to 0 along with
    // the payment.
    const auto collected = worlds().collectIdleCash("1", 2);
    ASSERT_EQ(keyOf(collected.exception()), "");
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(worlds().getWorldRecord("1")->savedIdleCash, 0);
    EXPECT_EQ(worlds().getWorldRecord("1")->lastIdleCashUpdate, now());
    // Collecting from an empty account succeeds and pays 0; it is not treated as a failure.
    ASSERT_EQ(keyOf(worlds().collectIdleCash("1", 2).exception()), "");
    EXPECT_EQ(money(), 10);
}

TEST_F(WorldProgress, AnAbsenceThatNothingStartedBeginsWhereItsEarningsBegan) {
    // A first run killed before any close: the world's first earnings open its account.
    ASSERT_EQ(worlds().getWorldRecord("1")->lastCollected, DateTime::minValue());
    // Even earnings of 0 open the account, so the start date no longer stands at the minimum
    // value.
    worlds().gainWorldIdleCash("1", 0);
    EXPECT_EQ(worlds().getWorldRecord("1")->lastCollected, now());

    // A save that a kill left with earnings under way and no absence begun.
    WorldRecord saved("1");
    // Only the last update is set; the collection date keeps its default, which marks an absence
    // that has not begun.
    saved.lastIdleCashUpdate = now();
    const DateTime began = now();
    pass(TimeSpan::fromMinutes(50));
    // The earnings must first copy the old update time into the empty collection date and only
    // then move the update time to now. The other way round, the 50 minutes already passed would
    // be lost from the absence.
    saved.earn(7, now());
    EXPECT_EQ(saved.lastCollected, began);
    EXPECT_EQ(saved.lastIdleCashUpdate, now());
    EXPECT_EQ(saved.savedIdleCash, 7);

    // Once begun, later earnings leave it where it is.
    pass(TimeSpan::fromMinutes(10));
    saved.earn(3, now());
    EXPECT_EQ(saved.lastCollected, began);
    EXPECT_EQ(saved.savedIdleCash, 10);
}

TEST_F(WorldProgress, AnAdTakesHalfAnHourOffARockAndTokensClearItAtOnce) {
    const auto ads = ScriptedAds::install();
    startTimer(2, TimeSpan::fromMinutes(50));
    // A refused ad gives the value false, not an exception, and leaves the duration as it was.
    ads->answer = Futures::sFalse();
    EXPECT_FALSE(worlds().speedUpUnblockWithAd("1", 2).value());
    EXPECT_EQ(floor(2)->unblockDuration, TimeSpan::fromMinutes(50));

    ads->answer = Futures::sTrue();
    EXPECT_TRUE(worlds().speedUpUnblockWithAd("1", 2).value());
    EXPECT_EQ(floor(2)->unblockDuration, TimeSpan::fromMinutes(20));
    EXPECT_FALSE(floor(2)->isUnblocked());
    EXPECT_TRUE(worlds().speedUpUnblockWithAd("1", 2).value());
    // The half hour is taken off in full and not stopped at zero: 50 becomes 20 and then -10. A
    // negative duration puts the end before the start, so the rock counts as cleared without the
    // clock having moved.
    EXPECT_EQ(floor(2)->unblockDuration, TimeSpan::fromMinutes(-10));
    EXPECT_TRUE(floor(2)->isUnblocked());
    // Three ads were asked for, and the refused one is among them.
    EXPECT_EQ(ads->placements, std::vector<std::string>(3, "UnlockFloor"));

    startTimer(3, TimeSpan::fromHours(2));
    const auto price = std::make_shared<TokenCost>(TokenType::HardCurrency, 3);
    EXPECT_NE(keyOf(worlds().skipUnblockWithToken("1", 3, price).exception()), "");
    EXPECT_FALSE(floor(3)->isUnblocked());
    grant("Token(HardCurrency,3)");
    ASSERT_EQ(keyOf(worlds().skipUnblockWithToken("1", 3, price).exception()), "");
    EXPECT_TRUE(floor(3)->isUnblocked());
    EXPECT_EQ(floor(3)->skipped, true);
    // Once the rock is cleared, neither tokens nor an ad can be spent on it again. Completing it
    // is the one step left, and it still works.
    EXPECT_EQ(keyOf(worlds().skipUnblockWithToken("1", 3, price).exception()), "Exception_InvalidOperation");
    EXPECT_EQ(keyOf(worlds().speedUpUnblockWithAd("1", 3).exception()), "Exception_InvalidOperation");
    EXPECT_EQ(failureOf(worlds().startUnblockFloor("1", 3)), "Exception_InvalidOperation");
    EXPECT_EQ(failureOf(worlds().completeUnblockFloor("1", 3)), "");
    EXPECT_EQ(floor(3)->status, FloorStatus::Locked);
}

TEST_F(WorldProgress, MoneyIsBookedAtEveryStepFromTheFloorToTheBank) {
    // These three calls make the records before the watch is set, so that their creation is not
    // counted as an update.
    worlds().getWorldRecord("1");
    floor(1);
    elevator();
    int elevatorUpdates = 0;
    const Registration watch = worlds().elevatorRecordMap()->monitorUpdateOnly(
        "1", [&](const ElevatorRecordPtr&, const ElevatorRecordPtr&) { ++elevatorUpdates; });
    worlds().elevatorArriveFloor("1", 3);
    worlds().elevatorArriveFloor("1", 3);
    // The second arrival at the same floor changes nothing and so sends no update to the watchers.
    EXPECT_EQ(elevatorUpdates, 1);
    EXPECT_EQ(elevator()->elevatorCurrentFloor, 3);

    // Taking more than the pile holds empties it, and the cabin still gets what was taken.
    worlds().floorGenerateMoney("1", 1, 30);
    worlds().elevatorStartLoadingFloorMoney("1", 1);
    EXPECT_TRUE(floor(1)->loadingMoney);
    // The pile holds 30 and 50 are taken: it stops at 0 instead of going to -20, and the mistake
    // is logged. The cabin has 50 now and gets 50 more from the next pile, which makes the 100 put
    // out below.
    worlds().elevatorLoadedFloorMoney("1", 1, 50);
    EXPECT_EQ(floor(1)->currentMoney, 0);
    EXPECT_FALSE(floor(1)->loadingMoney);
    EXPECT_THAT(log.errors(), testing::ElementsAre("Invalid Floor Record Update: Floor Current Money < 0"));
    worlds().floorGenerateMoney("1", 1, 50);
    worlds().elevatorLoadedFloorMoney("1", 1, 50);
    worlds().elevatorOffloadedMoney("1", 100);
    EXPECT_EQ(elevator()->elevatorCurrentMoney, 0);
    EXPECT_EQ(elevator()->warehouseCurrentMoney, 100);

    // Starting to load only reserves the 20, so that another transporter cannot count on the same
    // money. At the end of loading the reservation is dropped and the 20 move from the warehouse,
    // 100 - 20 = 80, to what is on its way.
    worlds().transporterStartLoadMoney("1", 20);
    EXPECT_EQ(elevator()->warehouseMoneyHold, 20);
    worlds().transporterEndLoadMoney("1", 20);
    EXPECT_EQ(elevator()->warehouseCurrentMoney, 80);
    EXPECT_EQ(elevator()->warehouseMoneyHold, 0);
    EXPECT_EQ(elevator()->warehouseMoneyTransporting, 20);

    // What is on its way is saved as warehouse money, and the live record keeps it on its way.
    const ProfileData saved = profile();
    ASSERT_EQ(saved.Elevators.size(), 1u);
    // The save adds the two parts, 80 + 20 = 100, since a transporter under way does not outlast
    // the session. Making the save must not change the live record, or the 20 would be counted
    // twice on arrival.
    EXPECT_EQ(saved.Elevators.front()->warehouseCurrentMoney, 100);
    EXPECT_EQ(elevator()->warehouseCurrentMoney, 80);
    EXPECT_EQ(elevator()->warehouseMoneyTransporting, 20);

    BoostController::instance().activateBoost(3, 600, BoostType::Normal);
    // The boost applies when the money reaches the bank: 20 at 3 gives 60. What is on its way
    // falls by the plain 20, not by the boosted sum.
    worlds().transportedOffLoadedMoney("1", 20);
    EXPECT_EQ(money(), 60);
    EXPECT_EQ(elevator()->warehouseMoneyTransporting, 0);
    // Still the one error from the overdrawn pile; the later steps added none.
    EXPECT_THAT(log.errors(), testing::SizeIs(1));
}

// The lift books only a change of floor, but a record that was loaded or made anew has not seen the last arrival.
TEST_F(WorldProgress, TheFirstArrivalAtAFloorIsBookedInARecordLoadedOrMadeAfterTheLast) {
    elevator();
    // Taken before an arrival is booked, so loading it puts the cabin back at floor 0.
    const ProfileData before = profile();
    const std::vector<std::pair<const char*, std::function<void()>>> renewals{
        {"a load", [&] { load(before); }},
        {"a cleared world", [] { worlds().clearWorlds({"1"}); }},
    };
    for (const auto& [renewal, renew] : renewals) {
        worlds().elevatorArriveFloor("1", 3);
        ASSERT_EQ(elevator()->elevatorCurrentFloor, 3);
        renew();
        ASSERT_EQ(elevator()->elevatorCurrentFloor, 0) << renewal;
        // The same floor as before the renewal. A last floor remembered outside the record would
        // take this for no change and leave the new record at 0.
        worlds().elevatorArriveFloor("1", 3);
        EXPECT_EQ(elevator()->elevatorCurrentFloor, 3) << renewal;
    }
}

TEST_F(WorldProgress, APrestigeClearsTheWorldsItNamesAndEntersTheFirst) {
    for (const std::string id : {"1", "2", "3"}) {
        worlds().getWorldRecord(id);
        worlds().getBankRecord(id);
        worlds().getElevatorRecord(id);
        worlds().getFloorRecord(id, 1);
        worlds().getFloorRecord(id, 2);
    }
    // An empty list names no world to enter, so it is refused before anything is removed: all
    // three worlds still have their two floors, 6 records.
    EXPECT_THROW(worlds().clearWorlds({}), Exception);
    EXPECT_EQ(worlds().floorRecordMap()->Count(), 6);

    worlds().clearWorlds({"3", "2"});
    // The world entered is the first in the list as given, not the one with the lowest number.
    // Entering it makes no records, as the maps below show.
    EXPECT_EQ(worlds().mapID(), "3");
    EXPECT_THAT(worlds().worldRecordMap()->Keys().toList(), testing::ElementsAre("1"));
    EXPECT_THAT(worlds().bankRecordMap()->Keys().toList(), testing::ElementsAre("1"));
    EXPECT_THAT(worlds().elevatorRecordMap()->Keys().toList(), testing::ElementsAre("1"));
    EXPECT_THAT(worlds().floorRecordMap()->Keys().toList(),
                testing::UnorderedElementsAre(StringIntPair("1", 1), StringIntPair("1", 2)));
    // Asking for a cleared bank makes a new one at level 1, so this comes after the checks on the
    // maps.
    EXPECT_EQ(worlds().getBankRecord("2")->level, 1);
}

TEST_F(WorldProgress, AnAdCollectsTheSavingsOfEveryOtherOpenWorld) {
    const auto ads = ScriptedAds::install();
    grant("Currency(Soft0,1e300)");
    ASSERT_EQ(keyOf(worlds().unlockWorld("2").exception()), "");
    ASSERT_FALSE(worlds().getWorldRecord("3")->unlocked);
    for (const std::string id : {"1", "2", "3"}) {
        worlds().getWorldRecord(id);
        // The third world is locked but gets savings too; otherwise its unchanged sum at the end
        // would not show that it was passed over.
        worlds().gainWorldIdleCash(id, 5);
    }
    const CurrencyType secondCurrency = worlds().getWorldRecord("2")->currencyType();
    // Read after the world was bought, and compared as a difference, because the purse may already
    // hold this currency.
    const BigInteger before = inventory().getCurrency(secondCurrency);

    ads->answer = Futures::sFalse();
    EXPECT_FALSE(worlds().collectAllWorldIdleCashWithAd("1", 2).value());
    EXPECT_EQ(worlds().getWorldRecord("2")->savedIdleCash, 5);

    ads->answer = Futures::sTrue();
    EXPECT_TRUE(worlds().collectAllWorldIdleCashWithAd("1", 2).value());
    EXPECT_EQ(ads->placements, std::vector<std::string>(2, "WorldMapDoubleIdleCash"));
    // The second world's 5 are paid at 2, which gives 10, in the currency of that world.
    EXPECT_EQ(inventory().getCurrency(secondCurrency) - before, 10);
    EXPECT_EQ(worlds().getWorldRecord("2")->savedIdleCash, 0);
    // The first argument names the world to leave out, here the one the player is in; its savings
    // stay for its own collection.
    EXPECT_EQ(worlds().getWorldRecord("1")->savedIdleCash, 5);
    EXPECT_EQ(worlds().getWorldRecord("3")->savedIdleCash, 5);
}

}  // namespace
}  // namespace Kestin::Orvale
