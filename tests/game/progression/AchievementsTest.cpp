/*
 * Follows achievement progress from the events that raise it, through claiming, to saving and
 * loading. The tests change the game by grants and world updates, then read the records that
 * AchievementController keeps by key. A restart or a load in the middle of a test shows which part
 * of that state is saved.
 */
#include "game/characters/accessories/AccessoryController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/achievements/AchievementController.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>

namespace Kestin::Orvale {
namespace {

class AchievementsTest : public GameFixture {
protected:
    // Looked up afresh on each call, so that after a restart a test reads the record now in the
    // map.
    AchievementPtr record(const std::string& key) const { return achievements.achievementMap()->at(key); }
    BigInteger progress(const std::string& key) const { return BigInteger(record(key)->progressValue); }
    bool listed(const std::string& key) const {
        // Exactly one entry is required, so an achievement listed twice would fail as well.
        return std::ranges::count(achievements.unclearedAchievementSeq()->toList(), record(key)) == 1;
    }

    AchievementController& achievements = AchievementController::instance();
    UserProfileController& worlds = UserProfileController::instance();
};

TEST_F(AchievementsTest, EachTierIsPaidOnceAndTheLastOneEndsTheAchievement) {
    const std::string key = "CurrentSoftCurrency_Soft1";
    const auto& tiers = record(key)->info().progress;
    // Grants the tier's whole value, not the difference from the last one, so the balance ends at
    // or above the tier.
    const auto reach = [&](const AchievementLevelInfo& tier) {
        grant("Currency(Soft1," + tier.value.toString() + ")");
    };

    // Reaching the second tier makes the first due as well. They are paid one per claim, lowest
    // first, and the restart between them shows that the paid tier is remembered. The third claim
    // fails because the next tier is not reached.
    reach(tiers[1]);
    EXPECT_EQ(achievements.claimReward(key).value(), tiers[0].getReward());
    restart();
    EXPECT_EQ(achievements.claimReward(key).value(), tiers[1].getReward());
    EXPECT_EQ(keyOf(achievements.claimReward(key).exception()), "Exception_ClaimReward_RequirementNotMet");

    reach(tiers.back());
    for (std::size_t tier = 2; tier < tiers.size(); ++tier) {
        // The achievement has to stay listed until its last tier is claimed, so this is checked
        // before each claim.
        EXPECT_TRUE(listed(key));
        EXPECT_EQ(achievements.claimReward(key).value(), tiers[tier].getReward());
    }
    restart();
    EXPECT_FALSE(listed(key));
    EXPECT_TRUE(achievements.claimReward(key).hasException());
}

TEST_F(AchievementsTest, UnclaimedProgressSurvivesARestart) {
    // Ample money, so that no level-up below fails for its price.
    grant("Currency(Soft0,1e60)");
    worlds.levelUpBank("1", 6);
    worlds.levelUpElevator("1", 2);
    for (const char* agent : {"maud_0", "maud_0", "dob_0"})
        grant(std::string("Character(Agent,") + agent + ")");
    for (const int floor : {1, 2, 3}) {
        worlds.getFloorRecord("2", floor);
        worlds.updateFloorRecord("2", floor, [](FloorRecord& record) { record.status = FloorStatus::Normal; });
    }

    // Levels start at 1, so 6 more give the bank 7 and 2 more give the elevator 3. Three agents
    // were granted but maud_0 twice, which makes 2 unique ones. World 2 has three open floors and
    // world 3 none.
    const std::pair<std::string, int> expected[] = {{"BankLevel", 7},   {"ElevatorLevel", 3},   {"AgentLevel", 1},
                                                    {"UniqueAgent", 2}, {"WorldProgress_2", 3}, {"WorldProgress_3", 0}};
    for (const char* when : {"before", "after"}) {
        for (const auto& [key, value] : expected)
            EXPECT_EQ(progress(key), value) << key << ' ' << when;
        // Restarting at the end of the round makes the first round read live values and the second
        // read loaded ones.
        restart();
    }
}

TEST_F(AchievementsTest, WorldsAndAccessoriesCountOnlyAsTheyAreUnlocked) {
    grant("Currency(Soft0,1e60)");
    // Worlds open from the start may already count, so the test compares with this number rather
    // than with a fixed one.
    const BigInteger worldsBefore = progress("UnlockedWorld");
    worlds.unlockWorld("2");
    // Earning in a world that is already unlocked must not count it a second time.
    worlds.gainWorldIdleCash("2", 5);
    EXPECT_EQ(progress("UnlockedWorld"), worldsBefore + 1);

    const auto accessories = AccessoryController::instance().accessoryMap()->Values().toList();
    // Takes the first accessory still locked. The table must hold one, because the result is
    // dereferenced without a check.
    const std::string reward =
        "Accessory(" + (*std::ranges::find_if(accessories, &AccessoryItem::isLocked))->id + ",1)";
    const BigInteger accessoriesBefore = progress("UniqueAccessory");
    grant(reward);
    grant(reward);
    EXPECT_EQ(progress("UniqueAccessory"), accessoriesBefore + 1);
}

TEST_F(AchievementsTest, LoginDaysCountWithoutPlayingAcrossMidnight) {
    for (int day = 1; day <= 2; ++day) {
        // Saved before the clock moves and loaded after it, so the new day is noticed by the load
        // alone; no play runs in between.
        const ProfileData saved = profile();
        setNow(now().addDays(1));
        load(saved);
        EXPECT_EQ(progress("LoginDay"), day);
    }
}

TEST_F(AchievementsTest, ASavedAchievementThatLeftTheTableIsDropped) {
    ProfileData saved = profile();
    // The saved list holds nothing but the unknown entry. The full count below therefore shows
    // both that it is dropped and that every achievement of the table gets a record.
    saved.Achievement = {std::make_shared<AchievementRecord>(AchievementType::WorldProgress, "99")};
    load(saved);
    EXPECT_EQ(achievements.achievementMap()->Count(), std::ssize(AchievementInfoManager::instance().allValues()));
}

}  // namespace
}  // namespace Kestin::Orvale
