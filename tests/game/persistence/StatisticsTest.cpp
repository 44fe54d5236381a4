/*
 * Takes the player's statistics through a save and a reload and checks which of them come back,
 * how a login day is counted and how the summary inside a save is worded. The tests change the
 * live singletons, let the profile be saved or built, and then read the statistics or the
 * ProfileData again.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"
#include "zustage/services/language/LanguageManager.h"

namespace Kestin::Orvale {
namespace {

class StatisticsTest : public GameFixture {
protected:
    using Keys = StatisticController;

    StatisticController& statistics = StatisticController::instance();
};

TEST_F(StatisticsTest, AllButTheNameSurvivesARestart) {
    grant("Currency(InvasionToken,9)");
    // Of 9 tokens 4 are spent, so the statistic must read 4 after the reload: it counts what was
    // paid, not the 5 that are left.
    InventoryController::instance().consumeCurrency(CurrencyType::InvasionToken, 4);
    statistics.addAdWatch();
    play(2);
    // The name is set first, so that the empty one read after the reload shows that it was
    // dropped.
    statistics.updateStatisticAction(Keys::USERNAME, [](const std::string&) { return "Pip"; });
    statistics.setStatistic(Keys::RESEARCH_UNLOCKED, true);

    frame();
    resetUser();  // setting a statistic has saved
    EXPECT_EQ(statistics.getStatistic(Keys::spent(CurrencyType::InvasionToken)), 4);
    EXPECT_EQ(statistics.getStatistic(Keys::ADVERTISEMENT_WATCHED), 1);
    EXPECT_EQ(statistics.getStatistic(Keys::INSTALL_TIME), startTime);
    EXPECT_TRUE(statistics.getStatistic(Keys::RESEARCH_UNLOCKED));
    EXPECT_FALSE(statistics.getStatistic(Keys::GARDEN_UNLOCKED));
    EXPECT_EQ(statistics.getStatistic(Keys::USERNAME), "");
    EXPECT_NEAR(statistics.totalActivePlayTime.totalSeconds(), 2, 0.001);
}

TEST_F(StatisticsTest, ALoginDayCountsOnceHoweverLongTheAbsence) {
    restart();
    const ProfileData saved = profile();
    EXPECT_EQ(saved.Statistics->totalLoginDay, 0);

    // Ten days lie between the saved 0 and this load, yet the count ends at 1: neither the days
    // away nor the further restart add to it.
    setNow(now().addDays(10));
    load(saved);
    restart();
    EXPECT_EQ(statistics.getStatistic(Keys::TOTAL_LOGIN_DAY), 1);
}

TEST_F(StatisticsTest, TheSummaryIsInThePlayersTerms) {
    // The offset carries the moment past midnight: 12:00 UTC on 5 June plus 13:30 is 1:30 on 6
    // June.
    setUtcOffset(TimeSpan(13, 30, 0));
    grant("Currency(Soft0,1230000)");
    grant("Character(Agent,maud_0)");
    // Asking for a world's record does not unlock it: after both calls the summary still counts
    // one world.
    UserProfileController::instance().getWorldRecord("1");
    UserProfileController::instance().getWorldRecord("2");

    const StatisticDisplay summary = *profile().StatisticDisplay;
    EXPECT_EQ(summary.Soft0, "1.23m (0)");
    EXPECT_EQ(summary.Soft1, "0 (0)");
    EXPECT_EQ(summary.AgentCount, "1");
    EXPECT_EQ(summary.UnlockedWorldCount, "1");
    EXPECT_EQ(summary.TimeStamp, "6/6/2030 1:30 AM");

    // The moment that the save keeps is unchanged; only the summary is written as the player reads dates.
    openBundles();
    ZuStage::LanguageManager::instance().setLanguage("German");
    const ProfileData saved = profile();
    EXPECT_EQ(saved.StatisticDisplay->TimeStamp, "06.06.2030 01:30");
    EXPECT_EQ(saved.TimeStamp, now());
}

}  // namespace
}  // namespace Kestin::Orvale
