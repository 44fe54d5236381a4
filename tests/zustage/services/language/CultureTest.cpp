/*
 * Compares the short dates and times that each culture writes with a table of expected texts, then
 * checks how a culture is looked up. The lookup takes either a bare tag or a language whose suffix
 * holds the tag.
 */
#include "zustage/services/language/Culture.h"
#include "zustage/services/language/ZuLanguage.h"

#include <gmock/gmock.h>

namespace {

using namespace ZuEngine;
using namespace ZuStage;

// One row of expectations. The date is the same day for all rows, so the Thai year 2569 is 2026
// counted in the Buddhist era, 543 years ahead.
struct Written {
    std::string_view tag;
    std::string_view date;
    std::string_view afternoon;     // 15:07
    std::string_view pastMidnight;  // 00:05
};

// Each language of the game, by the tag of its suffix.
constexpr Written cultures[] = {
    {"en", "2/4/2026", "3:07 PM", "12:05 AM"},       {"zh-Hant", "2026/2/4", "下午 03:07", "上午 12:05"},
    {"zh-Hans", "2026/2/4", "15:07", "0:05"},        {"ja", "2026/02/04", "15:07", "0:05"},
    {"ko", "2026-02-04", "오후 3:07", "오전 12:05"}, {"it", "04/02/2026", "15:07", "00:05"},
    {"de", "04.02.2026", "15:07", "00:05"},          {"fr", "04/02/2026", "15:07", "00:05"},
    {"pt", "04/02/2026", "15:07", "00:05"},          {"es", "04/02/2026", "15:07", "0:05"},
    {"ar", "04/02/2026", "03:07 م", "12:05 ص"},      {"th", "4/2/2569", "15:07", "0:05"},
    {"ms", "04/02/2026", "3:07 PTG", "12:05 PG"},    {"ru", "04.02.2026", "15:07", "0:05"},
    {"id", "04/02/2026", "15.07", "00.05"},
};

TEST(CultureTest, EachLanguageWritesTheShortDateAndTimeOfItsPlayers) {
    // Day and month differ and have one digit, which shows both their order and any padding. The
    // 59 seconds must be dropped, not rounded up to 15:08.
    const DateTime afternoon(2026, 2, 4, 15, 7, 59);
    const DateTime pastMidnight(2026, 2, 4, 0, 5);
    for (const Written& expected : cultures) {
        const Culture& culture = Culture::of(expected.tag);
        EXPECT_EQ(culture.shortDate(afternoon), expected.date) << expected.tag;
        EXPECT_EQ(culture.shortTime(afternoon), expected.afternoon) << expected.tag;
        EXPECT_EQ(culture.shortTime(pastMidnight), expected.pastMidnight) << expected.tag;
    }
}

TEST(CultureTest, ALanguageIsKnownByTheTagOfItsSuffixAndAStrangerWritesAsEnglish) {
    // Day 31 cannot pass for a month, and noon has to come out as 12 PM, not 0 PM.
    const DateTime noon(2026, 12, 31, 12);
    EXPECT_EQ(Culture::of(ZuLanguage{.key = "German", .suffix = "_de"}).shortDate(noon), "31.12.2026");
    // No culture has this tag, so English order is used, as it is for the empty tag below.
    EXPECT_EQ(Culture::of(ZuLanguage{.key = "Klingon", .suffix = "_tlh"}).shortDate(noon), "12/31/2026");
    EXPECT_EQ(Culture::of("").shortTime(noon), "12:00 PM");
}

}  // namespace
