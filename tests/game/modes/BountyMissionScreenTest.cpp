/*
 * Follows the bounty tickets from a full count down and back up. Tickets are spent through
 * DailyLimitController, the panel's own timer methods are called, and the outcome is read from its
 * bound properties and the saved statistic. Each step builds on the one before: the count goes 3,
 * 1, 2, 3.
 */
#include "game/modes/bounty/screens/BountyMissionUIPanel.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/foundation/time/TimeSpan.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

constexpr DailyLimitType tickets = DailyLimitType::BountyMission_tickets;

class BountyMissionScreenTest : public GameFixture {
protected:
    static BountyMissionUIPanel& screen() { return BountyMissionUIPanel::instance(); }
    // The default of -1 is no possible count, so a property that was never set cannot pass for an
    // empty purse.
    static int remaining() { return screen().getProperty("remaining", -1); }
};

// The board is made here after the limits have loaded, as it is again after a low-memory release.
TEST_F(BountyMissionScreenTest, TheTicketCountdownRunsOnlyBelowTheLimitAndEachEndAddsATicket) {
    EXPECT_EQ(screen().rowCount(), 5);
    EXPECT_EQ(remaining(), 3);
    EXPECT_EQ(screen().getProperty("max", 0), 3);
    screen().BountyTicketTimerStartTimer();
    EXPECT_FALSE(screen().ticketTimerShown());

    DailyLimitController& limits = DailyLimitController::instance();
    ASSERT_FALSE(limits.useDailyLimit(tickets).hasException());
    ASSERT_FALSE(limits.useDailyLimit(tickets).hasException());
    EXPECT_EQ(remaining(), 1);
    screen().BountyTicketTimerStartTimer();
    EXPECT_TRUE(screen().ticketTimerShown());

    // The end of the countdown is called by hand below, not waited for. These minutes set now()
    // apart from the time of spending, so a stamp left from then would fail the check.
    pass(TimeSpan::fromMinutes(5));
    screen().onBountyTicketTimeup();
    EXPECT_EQ(remaining(), 2);
    EXPECT_EQ(StatisticController::instance().getStatistic(StatisticController::LAST_REWARD_BOUNTY_TICKET_TIMESTAMP),
              now());
    EXPECT_TRUE(screen().ticketTimerShown());  // the next hour has begun

    screen().onBountyTicketTimeup();
    EXPECT_EQ(remaining(), 3);
    EXPECT_FALSE(screen().ticketTimerShown());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kestin::Orvale
