/*
 * Drives the shared overview panel through a game reset and through its activate button, and reads
 * back how many rows it holds and whether a skill is ready. The tests choose the world with
 * setMapID before they count rows. The second test must unlock its floors and place its characters
 * before that, because its rows and ready skills come from them.
 */
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/screens/OverviewUIPanel.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "tests/game/support/InventoryFixture.h"

namespace Kestin::Orvale {
namespace {

using OverviewTest = InventoryFixture;

// Rebuilding during the reset would work out incomes from controllers that are still empty.
TEST_F(OverviewTest, AResetDropsTheRowsUntilTheLoadSetsTheWorldAgain) {
    OverviewUIPanel& overview = OverviewUIPanel::instance();
    worlds().setMapID("1");
    ASSERT_EQ(overview.rowCount(), 2);  // a new player has the bank and the lift, and no floor yet

    goTo(GameState::ResetUser);
    EXPECT_EQ(overview.rowCount(), 0);
    EXPECT_FALSE(overview.anySkillReady());

    goTo(GameState::Battle);
    EXPECT_EQ(overview.rowCount(), 2);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    EXPECT_THAT(log.exceptions(), testing::IsEmpty());
}

TEST_F(OverviewTest, TheButtonStartsEveryReadySkillAndWaitsUntilOneIsReadyAgain) {
    OverviewUIPanel& overview = OverviewUIPanel::instance();
    IdleCashController::instance().initialize();  // as the tower does
    grant("Currency(Soft0,1000)");
    for (const int floor : {1, 2})
        ASSERT_FALSE(
            worlds().unlockFloor("1", floor, AdjustedFloorInfo::get("1", floor)->unlockCosts.front()).hasException());
    const ItemID banker = hire("penny", CharacterType::BankManager);
    // The result is not used: asking for a bank record makes one where the world has none, so the
    // next line has a bank to staff.
    worlds().getBankRecord("1");
    worlds().setBankManager("1", banker);
    const ItemID first = hire("pip_0");
    const ItemID second = hire("maud_0");
    place(first, 1);
    place(second, 2);
    worlds().setMapID("1");
    // The bank, the lift and the two floors unlocked above.
    ASSERT_EQ(overview.rowCount(), 4);
    EXPECT_TRUE(overview.anySkillReady());

    overview.onActivateButtonClicked();
    for (const ItemID started : {banker, first, second})
        EXPECT_EQ(character(started)->skillState, SkillState::activated) << started;
    EXPECT_FALSE(overview.anySkillReady());  // the lift has nobody

    // Only the clock changes here, so readiness comes back with time and needs no second press.
    pass(TimeSpan::fromHours(1));
    EXPECT_TRUE(overview.anySkillReady());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kestin::Orvale
