/*
 * Checks that an open reward calendar keeps up with the game. A test opens a calendar once with
 * inquire() and afterwards only claims, grants or lets time pass, so the later checks hold only if
 * the panel follows those changes by itself. Claims go through the controller and time through the
 * fixture's clock. A claim has to come before the midnight that readies the next day, which is why
 * claims and untilMidnight() alternate.
 */
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/daily/screens/DailyRewardUIPanel.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/foundation/time/TimeSpan.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using enum ClaimState;
using enum DailyRewardType;
using testing::Each;
using testing::ElementsAre;

class DailyRewardScreenTest : public GameFixture {
protected:
    /// The first days, and whether all later ones are Normal.
    static std::vector<ClaimState> firstDays(int count) {
        const std::vector<ClaimState> all = screen().dayStates();
        // The count must not exceed the number of days, or the range would run past the end of the
        // list.
        return {all.begin(), all.begin() + count};
    }
    static bool restAreNormal(int from) {
        const std::vector<ClaimState> all = screen().dayStates();
        return std::all_of(all.begin() + from, all.end(), [](ClaimState state) { return state == Normal; });
    }
    static DailyRewardUIPanel& screen() { return DailyRewardUIPanel::instance(); }
    static void claim(DailyRewardType type) {
        // A failed ASSERT leaves just this helper, so the test itself goes on to its next check.
        ASSERT_FALSE(DailyRewardController::instance().claimDailyReward(type).hasException());
    }
    static void untilMidnight() {
        pass(TimeSpan::fromHours(12) + TimeSpan::fromSeconds(1));
    }  // the clock starts at noon
};

TEST_F(DailyRewardScreenTest, TheOpenCalendarFollowsItsClaimsAndTheMidnights) {
    screen().inquire(Standard);
    EXPECT_EQ(screen().frame(), DailyRewardUIPanel::UIState::Normal);
    EXPECT_THAT(firstDays(2), ElementsAre(Current, Normal));
    EXPECT_TRUE(restAreNormal(2));
    EXPECT_TRUE(screen().collectable());
    EXPECT_FALSE(screen().timerShown());

    for (int day = 1; day <= 3; ++day) {
        claim(Standard);
        EXPECT_FALSE(screen().collectable());
        EXPECT_TRUE(screen().timerShown());
        untilMidnight();
        // Brings the clock back to noon, so that the next untilMidnight() again crosses exactly
        // one midnight. Each round gains one second: after three rounds it is 12:00:03.
        pass(TimeSpan::fromHours(12));
    }
    claim(Standard);
    pass(TimeSpan::fromHours(1));
    // Days 1 to 4 are paid, and nothing is ready before midnight.
    EXPECT_THAT(firstDays(5), ElementsAre(Claimed, Claimed, Claimed, Claimed, Normal));
    EXPECT_FALSE(screen().collectable());

    // It is 13:00:03 here, so this lands at 01:00:04 on the fifth day, still just one midnight
    // further.
    untilMidnight();
    EXPECT_THAT(firstDays(6), ElementsAre(Claimed, Claimed, Claimed, Claimed, Current, Normal));
    EXPECT_TRUE(screen().collectable());
    EXPECT_FALSE(screen().timerShown());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(DailyRewardScreenTest, ThePremiumCalendarIsAPreviewUntilItsClaimsAreBought) {
    screen().inquire(Premium);
    EXPECT_EQ(screen().frame(), DailyRewardUIPanel::UIState::Preview);
    EXPECT_THAT(screen().dayStates(), Each(Normal));
    EXPECT_FALSE(screen().timerShown());

    grant("DailyReward(Premium,30)");
    EXPECT_EQ(screen().frame(), DailyRewardUIPanel::UIState::Normal);
    EXPECT_THAT(firstDays(2), ElementsAre(Current, Normal));
    EXPECT_TRUE(screen().collectable());
}

TEST_F(DailyRewardScreenTest, AfterTheLastDayTheCalendarStartsAgain) {
    screen().inquire(Standard);
    const auto days = static_cast<int>(screen().dayStates().size());
    // Stops one claim short, so that the state right after the last claim can be looked at before
    // a midnight passes.
    for (int day = 1; day < days; ++day) {
        claim(Standard);
        untilMidnight();
        pass(TimeSpan::fromHours(12));
    }
    claim(Standard);
    // The last claim clears the marks at once instead of leaving the days Claimed, but the first
    // day becomes Current only after midnight.
    EXPECT_THAT(screen().dayStates(), Each(Normal));
    EXPECT_TRUE(screen().timerShown());

    untilMidnight();
    EXPECT_THAT(firstDays(2), ElementsAre(Current, Normal));
}

}  // namespace
}  // namespace Kestin::Orvale
