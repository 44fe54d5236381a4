/*
 * Checks the mission list at two points, midway and after the last claim. A test puts a mission in
 * hand by loading a profile with begin(), and then reads a state for each row, where no value
 * means that the row is not shown, along with the lines that join the rows.
 */
#include "game/persistence/save/ProfileData.h"
#include "game/progression/missions/MainMissionController.h"
#include "game/progression/missions/screens/MainMissionUIPanel.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using enum ClaimState;
using testing::ElementsAre;
using testing::Optional;

class MainMissionScreenTest : public GameFixture {
protected:
    static MainMissionUIPanel& screen() { return MainMissionUIPanel::instance(); }
    static int missionCount() { return static_cast<int>(MainMissionInfoManager::instance().allValues().size()); }

    static void begin(int id, int progress = 0) {
        ProfileData saved = profile();
        auto record = std::make_shared<MainMissionRecord>(id);
        record->progress = progress;
        saved.MainMission = record;
        load(saved);
    }
};

TEST_F(MainMissionScreenTest, TheRoadShowsThePaidMissionsTheOneInHandAndTheNext) {
    // Makes the panel before the load, so the rows checked below must come from its following the
    // new record.
    screen();
    begin(5);  // uses a brew, which a load does not count
    const std::vector<std::optional<ClaimState>> rows = screen().rowStates();
    // Stops the test here on a wrong row count, before the iterators below step into the list.
    ASSERT_EQ(static_cast<int>(rows.size()), missionCount());
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 7),
                ElementsAre(Optional(Claimed), Optional(Claimed), Optional(Claimed), Optional(Claimed),
                            Optional(Current), Optional(Normal), std::nullopt));
    EXPECT_TRUE(std::all_of(rows.begin() + 6, rows.end(), [](const auto& row) { return !row; }));
    const std::vector<bool> lines = screen().linesShown();
    // A line belongs to the row it starts from: index 3 joins missions 4 and 5, index 4 joins 5
    // and 6.
    EXPECT_TRUE(lines[3] && lines[4]);
    EXPECT_FALSE(lines[5]);  // nothing is shown beyond the next mission
    EXPECT_FALSE(screen().canClaim());
}

TEST_F(MainMissionScreenTest, ClaimingTheLastMissionLeavesEveryRowPaid) {
    screen();
    // Ids count from 1, so the number of missions is also the id of the last one. The progress
    // only has to reach its goal, which the next line makes sure of.
    begin(missionCount(), 1'000'000'000);
    ASSERT_TRUE(MainMissionController::instance().currentMission().getValue()->cleared());
    EXPECT_TRUE(screen().canClaim());

    ASSERT_FALSE(MainMissionController::instance().claimReward().hasException());
    for (const std::optional<ClaimState>& row : screen().rowStates())
        EXPECT_THAT(row, Optional(Claimed));
    EXPECT_FALSE(screen().linesShown().back());
    EXPECT_TRUE(screen().linesShown().front());
}

}  // namespace
}  // namespace Kestin::Orvale
