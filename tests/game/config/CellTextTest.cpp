/*
 * Checks how short texts in table cells are read: commands, durations, actions, item ids and
 * translations, along with the choice of sprite names. The first tests call plain functions, where
 * bad input ends in a particular exception. The later ones use a fixture that starts in English
 * and fills the translation table with a few English and German rows. Some of them switch the
 * language halfway, because names kept as keys are looked up when they are turned into strings.
 */
#include "game/config/CurrencyHelper.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/core/ActionResolver.h"
#include "game/config/core/InfoUtil.h"
#include "game/config/core/TimeResolver.h"
#include "game/config/text/ItemIdParsers.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/world/rewards/Reward.h"
#include "tests/game/support/Tables.h"
#include "tests/support/LogCapture.h"
#include "tests/zustage/support/Language.h"
#include "zustage/services/language/LanguageManager.h"

#include <gmock/gmock.h>

namespace {

using namespace Kestin::Orvale;
using testing::ElementsAre;

// The name runs up to the bracket that raises the depth to one, and commas split only at that
// depth, so B(1,2) stays whole. In the last case the leading bracket counts as minus one, which is
// why the name is )a(b. An argument is kept once a comma or the closing bracket ends it, so X(a,b
// yields just a.
TEST(CellTextTest, CommandsSplitAtTheOutermostLevel) {
    const struct {
        std::string text;
        std::optional<std::string> name;
        std::vector<std::string> arguments;
    } cases[]{
        {"Currency(Soft0, 1 000)", "Currency", {"Soft0", "1000"}},
        {"A(B(1,2),3)", "A", {"B(1,2)", "3"}},
        {"X()", "X", {""}},
        {"X(a,,b)", "X", {"a", "", "b"}},
        {"X", std::nullopt, {}},
        {"X(a,b", "X", {"a"}},
        {"X(a)tail(b)", "X", {"a"}},
        {"p,q(r)", "p,q", {"r"}},
        {")a(b(c)", ")a(b", {"c"}},
    };
    // One list serves the cases in turn, so a parse that finds no command has to empty it: X comes
    // right after a case that left three arguments.
    std::vector<std::string> arguments;
    for (const auto& expected : cases) {
        EXPECT_EQ(InfoUtil::parseCommand(expected.text, arguments), expected.name) << expected.text;
        EXPECT_EQ(arguments, expected.arguments) << expected.text;
    }
    // The name matches in another letter case, but the brackets are required.
    EXPECT_EQ(InfoUtil::parseCommand<RewardType>("TOKEN(a)", arguments), RewardType::Token);
    EXPECT_THROW(InfoUtil::parseCommand<RewardType>("Token", arguments), ArgumentException);
    EXPECT_THROW(InfoUtil::parseCommand<RewardType>("Gift(a)", arguments), ArgumentException);
    EXPECT_FALSE(InfoUtil::tryParseCommand<RewardType>("(a)", arguments));
}

TEST(CellTextTest, DurationsTakeOneLowerCaseUnit) {
    // A number without a unit counts as seconds, and a minus sign is accepted.
    for (const auto& [text, seconds] : {std::pair("90", 90), {"90s", 90}, {"1h", 3600}, {"1d", 86400}, {"-1m", -60}})
        EXPECT_EQ(TimeResolver::decodeTime(text), seconds) << text;
    for (const char* text : {"1.5h", "1H", "m"})
        EXPECT_THROW(TimeResolver::decodeTime(text), FormatException) << text;
    // An empty text fails differently from a badly formed one. 30000 days are 2592000000 seconds,
    // past the 2147483647 that a 32-bit int can hold.
    EXPECT_THROW(TimeResolver::decodeTime(""), IndexOutOfRangeException);
    EXPECT_THROW(TimeResolver::decodeTime("30000d"), OverflowException);
}

TEST(CellTextTest, AnUnknownActionIsLoggedAndThrown) {
    const Testing::LogCapture log;
    EXPECT_TRUE(ActionResolver::decodeAction("GoToGacha()"));
    EXPECT_THROW(ActionResolver::decodeAction("GoToGacha"), ArgumentException);
    EXPECT_THAT(log.exceptions(), ElementsAre("ArgumentException: Cannot decode action GoToGacha"));
}

TEST(CellTextTest, SpritesChangeAtTheirThresholds) {
    using namespace SpriteResolver;
    EXPECT_EQ(getTokenSpriteName(TokenType::HardCurrency, 249), "item_token_HardCurrency");
    // The amount takes the step it has reached, and 249 is still below the one at 250. A boost
    // without a sprite of its own borrows another: 3 falls back to x2, and 1 takes x2 as well.
    EXPECT_EQ(getTokenSpriteName(TokenType::HardCurrency, 250), "item_HardCurrency_1");
    EXPECT_EQ(getTokenSpriteName(TokenType::HardCurrency, 20000), "item_HardCurrency_6");
    EXPECT_EQ(getBoostSpriteName(1, BoostType::Normal), "item_boost_x2");
    EXPECT_EQ(getBoostSpriteName(50, BoostType::Normal), "item_boost_x50");
    EXPECT_EQ(getBoostFrameSpriteName(50, BoostType::Normal), "bg_boost_x10");
    EXPECT_EQ(getBoostSpriteName(3, BoostType::Permanent), "item_boost_permanent_x2");
    EXPECT_EQ(getFloorLockedSprite("2", 9), "mud_2_1");
    EXPECT_EQ(getFloorLockedSprite("2", 37), "mud_2_4");
    EXPECT_EQ(CurrencyHelper::setRichTextSpritePrefix(CurrencyType::Soft1, "5k"), "<sprite name=currency_Soft1>5k");
    EXPECT_THROW(CurrencyHelper::getCurrencyTypeFromAwaken(2), ArgumentNullException);
}

class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        Testing::provideGameLanguages();
        Testing::startInLanguage("English");
        const auto row = [](std::string key, std::string english, std::string german) {
            return LocalizationInfo{.key = std::move(key), .English = std::move(english), .German = std::move(german)};
        };
        // The cells hold a backslash followed by an n, and getString turns the pair into a line
        // break.
        tables.fill<LocalizationInfoManager>(
            {row("Lines", "One\\nTwo\\n", "Eins\\nZwei\\n"), row("Item_Boost", "x{0} for {1}", "x{0} für {1}"),
             row("TimerFormat_Dd", "{0}d", "{0} T."), row("TimerFormat_Hh", "{0}h", "{0} Std."),
             row("TimerFormat_Mm", "{0}m", "{0} Min."), row("TimerFormat_Ss", "{0}s", "{0} Sek."),
             row("TimerFormat_DdHh", "{0}d {1}h", "{0} T. {1} Std."),
             row("TimerFormat_HhMm", "{0}h {1}m", "{0} Std. {1} Min.")});
    }

    Testing::TestTables tables;
    const LocalizationInfoManager& texts = LocalizationInfoManager::instance();
    Testing::LogCapture log;
};

TEST_F(LocalizationTest, LooksUpTextsAndShowsAMissingKey) {
    EXPECT_EQ(texts.getString("Lines"), "One\nTwo\n");
    EXPECT_EQ(texts.getString("Nothing"), "ERR: Nothing");
    EXPECT_THAT(log.errors(), ElementsAre("Localization Key not found: Nothing in English"));
    // The language and its column put the same words in a different order. The lookup goes by the
    // language, so the column's own name finds nothing.
    EXPECT_EQ(LanguageColumn::of("TraditionalChinese")->text, &LocalizationInfo::ChineseTraditional);
    EXPECT_EQ(LanguageColumn::of("ChineseTraditional"), nullptr);
}

TEST_F(LocalizationTest, DurationsShowTheirLargestUnits) {
    // The formatter shows the two largest units and drops the 3 minutes, but it keeps a zero in
    // second place, as in 1h 0m.
    EXPECT_EQ(texts.localizedTimerFormatter(TimeSpan(1, 5, 3, 0)), "1d 5h");
    EXPECT_EQ(texts.localizedTimerFormatter(TimeSpan(1, 0, 0)), "1h 0m");
    EXPECT_EQ(texts.localizedTimerFormatter(TimeSpan(0, 0, 59)), "59s");
    // localizeDuration shows one unit and cuts off the rest: 3599 seconds are 59 minutes and 59
    // seconds. A boost words its time the same way, so 7200 gives 2h and not 2h 0m.
    EXPECT_EQ(LocalizationResolver::localizeDuration(3599), "59m");
    EXPECT_EQ(LocalizationResolver::localizeDuration(0), "0s");
    EXPECT_EQ(LocalizationResolver::localizeBoost(5, 7200), "x5 for 2h");
}

// The timer formats fill numbered holes and read no letter as a code, so a translation may spell its units as it
// likes: "Std." and "Min." stay as they are written.
TEST_F(LocalizationTest, TimerFormatsShowTheLettersOfTheLanguageAsWritten) {
    ZuStage::LanguageManager::instance().setLanguage("German");
    EXPECT_EQ(texts.localizedTimerFormatter(TimeSpan(1, 5, 3, 0)), "1 T. 5 Std.");
    EXPECT_EQ(texts.localizedTimerFormatter(TimeSpan(0, 2, 3, 4)), "2 Std. 3 Min.");
    EXPECT_EQ(LocalizationResolver::localizeDuration(59), "59 Sek.");
    EXPECT_EQ(LocalizationResolver::localizeBoost(5, 7200), "x5 für 2 Std.");
    EXPECT_EQ(texts.getString("Lines"), "Eins\nZwei\n");
}

// A name kept as keys, as a row made once holds it, reads the language of the moment, down to its duration.
TEST_F(LocalizationTest, NamesKeptAsKeysFollowAChangeOfLanguage) {
    const Value boost = BoostReward(5, 7200, 1).title();
    const LocalizedText duration = LocalizationResolver::durationName(59);
    EXPECT_EQ(boost.toString(), "x5 for 2h");
    EXPECT_EQ(duration.toString(), "59s");
    ZuStage::LanguageManager::instance().setLanguage("German");
    EXPECT_EQ(boost.toString(), "x5 für 2 Std.");
    EXPECT_EQ(duration.toString(), "59 Sek.");
}

TEST_F(LocalizationTest, ItemIdsSpellOutTheirValues) {
    // The duration is kept as written and also in minutes: 2h is 120, and one day of cash is 24 *
    // 60 = 1440.
    EXPECT_THAT(BoostInfoManager::get("boost5x2h").value(), testing::FieldsAre("boost5x2h", 5, 120, "2h"));
    EXPECT_EQ(InstantCashInfoManager::get("InstantCash1d")->instantCashDurationMinutes, 1440);
    // Both come back empty with a warning. The first is taken for a boost but has no duration; the
    // second lacks the leading word.
    EXPECT_FALSE(BoostInfoManager::get("boost5"));
    EXPECT_FALSE(BoostInfoManager::get("5x2h"));
    EXPECT_THAT(log.warnings(), ElementsAre("Boost ID: boost5 parsing fail!", "ID: 5x2h is not a boost item!"));
}

}  // namespace
