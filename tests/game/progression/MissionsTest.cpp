/*
 * Checks that missions count game events, pay their rewards and survive saving. MainMissionTest
 * appends rows to the mission table, jumps to one with begin(), plays through the inventory and
 * world controllers, then reads progress() and paid(). DailyMissionTest follows the bank mission
 * through a claim, a midnight and loads with the clock known or unknown. Both start with a full
 * purse, so that levelling up does not fail for lack of money.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/boosts/BoostController.h"
#include "game/progression/missions/DailyMissionController.h"
#include "game/progression/missions/MainMissionController.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/Tables.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {
namespace {

class MissionsTest : public GameFixture {
protected:
    MissionsTest() { grant("Currency(Soft0,1e60)"); }

    static bool dot(const std::string& id) { return NotifyController::instance().notifierSet()->contains(id); }

    InventoryController& inventory = InventoryController::instance();
    UserProfileController& worlds = UserProfileController::instance();
};

class MainMissionTest : public MissionsTest {
protected:
    /// Appends a mission to the chain, and gives its id.
    static int append(MainMissionType type, int target, std::vector<std::string> parameters = {}) {
        MainMissionInfo row;
        // Ids are taken to run from 1 without gaps: after 40 rows the new one gets 41, directly
        // next in the chain.
        row.id = static_cast<int>(MainMissionInfoManager::instance().allValues().size()) + 1;
        row.type = type;
        row.value = target;
        row.parameters = std::move(parameters);
        // paid() counts this token, so each claimed test mission shows up as 7.
        row.reward = "Token(MythicalHard,7)";
        Testing::addRow<MainMissionInfoManager>(row);
        return row.id;
    }

    // Swaps only the mission record in the current profile, so bank levels, worlds and items carry
    // over into the new mission.
    static void begin(int id) {
        ProfileData saved = profile();
        saved.MainMission = std::make_shared<MainMissionRecord>(id);
        load(saved);
    }

    // Null once the chain is finished, so progress() may not be called then.
    MainMissionPtr current() const { return missions.currentMission().getValue(); }
    BigInteger progress() const { return current()->progress; }
    int paid() const { return inventory.getStackableAmount(TokenItem::genKey(TokenType::MythicalHard)); }

    MainMissionController& missions = MainMissionController::instance();
};

TEST_F(MainMissionTest, EveryShippedMissionCanBeStarted) {
    EXPECT_EQ(current()->id, MainMissionInfoManager::instance().getFirst().id);
    ProfileData saved = profile();
    for (const MainMissionInfo* row : MainMissionInfoManager::instance().allValues()) {
        saved.MainMission = std::make_shared<MainMissionRecord>(row->id);
        EXPECT_NO_THROW(missions.initialize(saved)) << row->id;
    }
}

TEST_F(MainMissionTest, StartsFromWhatIsAchievedAndAdvancesOnlyByAClaim) {
    // The bank starts at level 1, so two levels make 3; the mission begins with that level as its
    // progress, not with 0.
    worlds.levelUpBank("1", 2);
    const int first = append(MainMissionType::LevelUpBank, 5, {"1"});
    append(MainMissionType::LevelUpBank, 6, {"1"});
    begin(first);
    EXPECT_EQ(progress(), 3);
    EXPECT_EQ(keyOf(missions.claimReward().exception()), "Exception_ClaimReward_RequirementNotMet");

    worlds.levelUpBank("1", 2);
    EXPECT_TRUE(dot("mainMission"));
    // Takes the bank from 5 to 9. The cleared mission stays at 5, and the mission after it starts
    // from 9.
    worlds.levelUpBank("1", 4);
    restart();
    EXPECT_EQ(progress(), 5) << "a cleared mission is no longer measured";
    EXPECT_EQ(paid(), 0);

    EXPECT_TRUE(missions.claimReward().value());
    EXPECT_EQ(paid(), 7);
    EXPECT_EQ(current()->id, first + 1);
    EXPECT_EQ(progress(), 9);
}

TEST_F(MainMissionTest, AFinishedChainStaysFinishedUntilItGrows) {
    begin(append(MainMissionType::CollectCurrency, 1, {"Soft0"}));
    const auto claimed = missions.claimReward();
    // Success with a value of false: the reward is paid, but no mission follows. The 1e60 granted
    // by the fixture already meets the target of 1.
    EXPECT_FALSE(claimed.hasException() || claimed.value());
    EXPECT_FALSE(dot("mainMission"));

    restart();
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(missions.claimReward().hasException());
    EXPECT_EQ(paid(), 7);

    // A row added after the end is picked up as the current mission, without going back to the
    // first.
    const int added = append(MainMissionType::OpenChest, 1);
    resetUser();
    EXPECT_EQ(current()->id, added);
}

TEST_F(MainMissionTest, EachTypeCountsItsOwnEvents) {
    const auto newAgent = [&](const std::string& id) {
        return inventory.addCharacterItem(id, CharacterType::Agent).value()->itemID;
    };
    const auto useChests = [&] {
        // Uses 2 and then 3 chests, so OpenChest must count pieces, 5, rather than the two calls.
        grant("Chest(Normal,5)");
        inventory.consumeStackable(ChestItem(ChestTier::Normal, 2));
        inventory.consumeStackable(ChestItem(ChestTier::Normal, 3));
    };
    const auto unlockTwoFloors = [&] {
        for (const int floor : {1, 2}) {
            worlds.getFloorRecord("2", floor);
            worlds.updateFloorRecord("2", floor, [](FloorRecord& record) { record.status = FloorStatus::Normal; });
        }
    };
    const auto upgradeAgent = [&] {
        const ItemID agent = newAgent("pip_0");
        worlds.getFloorRecord("1", 1);
        worlds.setAgent("1", 1, agent);
        inventory.upgradeAgent(agent, 10);
    };

    using enum MainMissionType;
    // Several cases mix in events that must not count: nine bank levels beside three elevator
    // levels still leave 1 + 3 = 4, and five opened chests leave InstantCash at 1.
    const struct {
        MainMissionType type;
        std::string subject;
        std::function<void()> act;
        int progress;
    } cases[] = {
        {LevelUpElevator, "1", [&] { worlds.levelUpElevator("1", 3), worlds.levelUpBank("1", 9); }, 4},
        {LevelUpAgent, "", upgradeAgent, 11},
        {UnlockWorld, "2", [&] { worlds.unlockWorld("2"); }, 1},
        {UnlockFloor, "2", unlockTwoFloors, 2},
        {Gacha, "2", [&] { newAgent("maud_0"); }, 0},
        {Gacha, "2", [&] { newAgent("flint_0"), newAgent("quill_0"); }, 1},
        {CollectCurrency, "Soft1", [&] { grant("Currency(Soft1,30)"), inventory.resetCurrency(1); }, 30},
        {UseItem, "InstantCash", [&] { grant("InstantCash(1h,5)"), inventory.useInstantCash(3600), useChests(); }, 1},
        {OpenChest, "", useChests, 5},
        {ActivateSkill, "", [&] { inventory.invokeCharacterSkill(newAgent("cobb_0")), pass(TimeSpan(9, 0, 0)); }, 1},
        {Awaken, "1", [&] { newAgent("pip_0"), newAgent("pip_1"); }, 1},
        {SoulTransform, "",
         [&] {
             inventory.transformAgents({newAgent("dob_0"), newAgent("suds_0")});
         },
         2},
    };
    for (const auto& [type, subject, act, expected] : cases) {
        // Apart from UnlockWorld, the target of 100 lies above the expected counts, so no mission
        // is cleared and stops counting early. State carries over between cases, yet OpenChest
        // expects 5 although the InstantCash case opened five chests before: its counting starts
        // with the mission.
        begin(append(type, type == UnlockWorld ? 1 : 100, {subject}));
        act();
        EXPECT_EQ(progress(), expected) << enumName(type);
    }
}

TEST_F(MainMissionTest, BoostsThatComeBackFromTheSaveCountNothing) {
    begin(append(MainMissionType::UseItem, 10, {"Boost"}));
    BoostController::instance().activateBoost(2, 600, BoostType::Normal);
    BoostController::instance().activateBoost(2, 600, BoostType::Normal);
    EXPECT_EQ(progress(), 2);

    SynchronizedTime::setInitialized(false);
    restart();
    // Neither the restored boosts nor the hour that follows may pass for new activations.
    synchronize();
    pass(TimeSpan(1, 0, 0));
    EXPECT_EQ(progress(), 2);
}

class DailyMissionTest : public MissionsTest {
protected:
    DailyMissionPtr bankMission() const { return missions.dailyMissionMap()->at(DailyMissionType::LevelUpBank); }
    auto claim() { return missions.claimReward(DailyMissionType::LevelUpBank); }

    DailyMissionController& missions = DailyMissionController::instance();
    // Initialised through bankMission(), which uses missions, so it must stay declared after that
    // member.
    const int target = bankMission()->info().value;
};

TEST_F(DailyMissionTest, CountsLevelsPaysOnceAndStartsOverAtMidnight) {
    worlds.levelUpBank("1", target - 1);
    EXPECT_EQ(keyOf(claim().exception()), "Exception_ClaimReward_RequirementNotMet");
    // Crosses the target by 2 in one step and counts in full; the single level after it is
    // ignored, as the mission is then cleared.
    worlds.levelUpBank("1", 3);
    worlds.levelUpBank("1", 1);
    EXPECT_EQ(bankMission()->progress, target + 2);
    EXPECT_TRUE(dot("dailyMission"));

    EXPECT_EQ(claim().value(), bankMission()->info().getReward());
    EXPECT_FALSE(dot("dailyMission"));
    restart();
    EXPECT_TRUE(claim().hasException());

    // Play starts at noon, so this ends one second past midnight.
    pass(TimeSpan(12, 0, 1));
    worlds.levelUpBank("1", 1);
    EXPECT_EQ(bankMission()->progress, 1);
    EXPECT_FALSE(bankMission()->claimed);
}

TEST_F(DailyMissionTest, OnlyASaveOfTodayIsRestoredAndOnlyOnceTheClockIsKnown) {
    worlds.levelUpBank("1", 2);
    BoostController::instance().activateBoost(2, 600, BoostType::Normal);
    const ProfileData saved = profile();

    SynchronizedTime::setInitialized(false);
    load(saved);
    // This level arrives before the day is known and is not kept: progress shows 0, then 2 from
    // the save, not 3.
    worlds.levelUpBank("1", 1);
    EXPECT_EQ(bankMission()->progress, 0);
    synchronize();
    EXPECT_EQ(bankMission()->progress, 2);
    EXPECT_EQ(missions.dailyMissionMap()->at(DailyMissionType::ApplyBoost)->progress, 1);

    setNow(now().addDays(1));
    load(saved);
    EXPECT_EQ(bankMission()->progress, 0);
}

}  // namespace
}  // namespace Kestin::Orvale
