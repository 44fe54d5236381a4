#include "tools/playtest/script/ForeignWords.h"

#include <gmock/gmock.h>

namespace Playtest {
namespace {

// A few texts of a first language, each beside the present language's, and what a shown text left behind holds of
// the first: a word of one or two letters as much as a long one, but never a part of an amount.
TEST(ForeignWords, FindsTheShortestWordLeftBehindButNoAmount) {
    const ForeignWords words({{"Days", "{0}j", "{0}d"},
                              {"And", "{0} e {1}", "{0} and {1}"},
                              {"Minutes", "{0}m", "{0}min"},
                              {"Level", "Niveau {0}", "Level {0}"},
                              {"Confirm", "OK", "OK"}});
    const std::pair<const char*, const char*> cases[] = {
        {"2j", "j"}, {"2 e 3", "e"}, {"Niveau 4", "Niveau"}, {"Enjoy", ""},  {"5d", ""},      {"Level 4", ""},
        {"OK", ""},  {"1.23m", ""},  {"1.23e8", ""},         {"4.56aa", ""}, {"12m 3j", "j"}, {"me", ""},
    };
    for (const auto& [shown, word] : cases) {
        const std::optional<ForeignWords::Found> found = words.findIn(shown);
        EXPECT_EQ(found ? found->word : "", word) << shown;
    }
    EXPECT_EQ(words.findIn("2j")->key, "Days");
}

}  // namespace
}  // namespace Playtest
