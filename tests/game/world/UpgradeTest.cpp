/*
 * Checks three pure calculations behind the upgrade screens: how many levels one press asks for,
 * which speed gain is shown, and what a payout is worth after earlier prestiges. Each test runs a
 * table of cases through one static function, and only the speed test needs a language and a text
 * table set up first.
 */
#include "game/config/text/LocalizationInfo.h"
#include "game/world/screens/UpgradeForms.h"
#include "game/world/screens/UpgradeUIPanel.h"
#include "tests/game/support/Tables.h"
#include "tests/zustage/support/Language.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Kestin::Orvale {
namespace {

using Step = UpgradeUIPanel::LevelUpType;

// With rounding, the increment is the step less the remainder of the level: 123 needs 7 to reach
// 130 and 77 to reach 200. A level already on a multiple gets a whole step, so 120 asks for 10 and
// never for 0.
TEST(UpgradeStep, RoundingUpEndsOnTheNextMultipleOfTheStep) {
    struct Case {
        Step step;
        int level;
        bool roundUp;
        int levels;
    };
    for (const auto& [step, level, roundUp, levels] : {
             Case{Step::Upgrade10, 123, true, 7},
             Case{Step::Upgrade100, 123, true, 77},
             Case{Step::Upgrade10, 120, true, 10},
             Case{Step::Upgrade1, 123, true, 1},
             Case{Step::Upgrade10, 123, false, 10},
             Case{Step::Upgrade100, 123, false, 100},
         })
        EXPECT_EQ(UpgradeUIPanel::getGeneralLevelUpIncrement(step, level, roundUp), levels)
            << static_cast<int>(step) << " from " << level;
}

TEST(UpgradeFigures, ASpeedGainIsWhatItsFigureWillReadAfterIt) {
    struct Case {
        float now;
        float later;
        int decimals;
        const char* figure;  // empty: no gain shown
    };
    Testing::provideGameLanguages();
    Testing::startInLanguage("English");
    Testing::TestTables tables;
    // The unit comes from this text, so the table needs this one entry for the expected "m/s" to
    // appear.
    tables.fill<LocalizationInfoManager>({LocalizationInfo{.key = "UpgradeUI_Speed", .English = "{0} m/s"}});
    for (const auto& [now, later, decimals, figure] : {
             Case{2.5f, 2.503125f, 2, ""},          // both read "2.50": a level that the figure does not show
             Case{2.503125f, 2.50625f, 2, "0.01"},  // "2.50" to "2.51", though it quickens by a third of that
             Case{2.5f, 2.53125f, 2, "0.03"},       // ten levels at once
             Case{10, 10.15f, 2, "0.15"},           // the lift, floor by floor
             Case{3, 2, 0, ""},                     // never a loss
         }) {
        const std::string gained = UpgradeForm::speedGain(now, later, decimals);
        EXPECT_EQ(gained, *figure ? fmt::format("+{} m/s", figure) : "") << now << " to " << later;
    }
}

TEST(UpgradePayout, HalvesForEachPrestigePastTheLevelRoundingHalvesToEven) {
    // The levels of three earlier prestiges; two of them are at or past 150, and a prestige
    // exactly at the payout's level counts. So 10 at level 150 is halved twice to 2.5 and rounds
    // to 2, while 6 gives 1.5 and also rounds to 2. A payout of 1 would come to 0.25 but still
    // pays 1.
    const std::vector<int> twicePast150{150, 420, 90};
    struct Case {
        int amount;
        int level;
        int paid;
    };
    for (const auto& [amount, level, paid] : {
             Case{10, 150, 2},  // 2.5
             Case{6, 150, 2},   // 1.5
             Case{1, 150, 1},
             Case{10, 90, 1},   // all three prestiges were past it: 1.25
             Case{10, 200, 5},  // only one was
             Case{10, 500, 10},
         }) {
        const TokenReward payout =
            UpgradeForm::payoutAfterPrestige({TokenType::HardCurrency, amount}, level, twicePast150);
        EXPECT_EQ(payout.amount, paid) << amount << " at " << level;
        EXPECT_EQ(payout.tokenType, TokenType::HardCurrency);
    }
}

}  // namespace
}  // namespace Kestin::Orvale
