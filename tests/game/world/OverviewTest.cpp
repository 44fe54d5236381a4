#include "game/world/progress/UserProfileController.h"
#include "game/world/screens/OverviewUIPanel.h"
#include "tests/game/support/GameFixture.h"

namespace Kestin::Orvale {
namespace {

using OverviewTest = GameFixture;

// Rebuilding during the reset would work out incomes from controllers that are still empty.
TEST_F(OverviewTest, AResetDropsTheRowsUntilTheLoadSetsTheWorldAgain) {
    OverviewUIPanel& overview = OverviewUIPanel::instance();
    UserProfileController::instance().setMapID("1");
    ASSERT_EQ(overview.rowCount(), 2);  // a new player has the bank and the lift, and no floor yet

    goTo(GameState::ResetUser);
    EXPECT_EQ(overview.rowCount(), 0);
    EXPECT_FALSE(overview.anySkillReady());

    goTo(GameState::Battle);
    EXPECT_EQ(overview.rowCount(), 2);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    EXPECT_THAT(log.exceptions(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kestin::Orvale
