/*
 * Checks containers that answer by key: a list indexed by a key taken from its items, a table that
 * finds the nearest key, two-way maps and a memoizing function. Several of them keep two
 * structures that must agree, so the tests look from both sides after each kind of change. Refused
 * changes get the same treatment, because a half-applied one would leave the sides out of step.
 */
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/containers/ApproximateLookupTable.h"
#include "zuengine/foundation/containers/BiDictionary.h"
#include "zuengine/foundation/containers/LookupList.h"
#include "zuengine/foundation/containers/Mapping.h"
#include "zuengine/foundation/containers/MethodCache.h"

#include <gmock/gmock.h>

using namespace ZuEngine;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

/// Words under their first letter.
struct LookupListTest : testing::Test {
    LookupListTest() {
        for (const char* word : {"ash", "birch", "cedar"})
            words.Add(word);
    }

    // Compares items by position, then the number of keys, then each key with its own word. A
    // stale key left in the index would show up in the count.
    void expectWords(const std::vector<std::string>& expected) {
        EXPECT_TRUE(std::ranges::equal(words, expected));
        EXPECT_EQ(std::ranges::distance(words.Keys()), std::ssize(expected));
        for (const auto& [key, word] : words.pairs())
            EXPECT_EQ(key, word.front());
    }

    LookupList<char, std::string> words{[](const std::string& word) { return word.front(); }};
};

}  // namespace

TEST_F(LookupListTest, KeepsKeysAndPositionsInStep) {
    words.Insert(0, "dogwood");
    words.RemoveAt(1);
    expectWords({"dogwood", "birch", "cedar"});
    // Replacing birch with beech keeps the key b, so the item must not clash with itself. The next
    // line changes a key from c to e, and c has to disappear.
    words.set(1, "beech");
    words.set(2, "elm");
    // Removal goes by key: "date" shares d with dogwood and removes it. "cedar" finds nothing,
    // since c was replaced. IndexOf matches "elder" to elm in the same way.
    EXPECT_TRUE(words.Remove("date"));
    EXPECT_FALSE(words.Remove("cedar"));
    expectWords({"beech", "elm"});
    EXPECT_EQ(words.IndexOf("elder"), 1);
    EXPECT_EQ(words.lookup('b'), "beech");

    ListExtension::addRange(words, std::vector{"fir"s, "hazel"s});
    // Removes elm and fir, leaving beech and hazel at new positions.
    EXPECT_EQ(words.RemoveAll([](const std::string& word) { return word.size() == 3; }), 2);
    EXPECT_EQ(words.RemoveAll([](const std::string&) { return false; }), 0);
    expectWords({"beech", "hazel"});
}

TEST_F(LookupListTest, ARefusedChangeChangesNothing) {
    EXPECT_THROW(words.Add("alder"), DuplicateKeyException);
    EXPECT_THROW(words.set(1, "alder"), DuplicateKeyException);
    EXPECT_THROW(words.Insert(4, "elm"), ArgumentOutOfRangeException);
    EXPECT_THROW(words.RemoveAt(3), ArgumentOutOfRangeException);
    // The predicate accepts "ash" and then throws at "birch". Nothing may be removed before it has
    // judged the items, or ash would already be lost.
    EXPECT_THROW(words.RemoveAll([](const std::string& word) { return word == "ash" ? true : throw Exception(); }),
                 Exception);
    expectWords({"ash", "birch", "cedar"});

    // The first removal succeeds; it is the walk's next step that notices the change and throws.
    EXPECT_THROW(std::ranges::for_each(words, [&](const auto&) { words.RemoveAt(0); }), InvalidOperationException);
}

TEST(LookupList, ReportsAKeyThatChangedBehindItsBack) {
    Testing::LogCapture log;
    LookupList<int, std::shared_ptr<int>> list([](const auto& item) { return *item; });
    list.Add(std::make_shared<int>(1));
    *list[0] = 2;
    list.RemoveAt(0);
    EXPECT_THAT(log.errors(), ElementsAre("LookupList indices table unable to remove an existing key: 2"));
}

TEST(ApproximateLookupTable, AnswersWithTheNearestKeyOnItsSide) {
    // With true the table answers with the nearest key at or below the one asked for, with false
    // at or above.
    ApproximateLookupTable<int, int> floor(true), ceiling(false);
    EXPECT_FALSE(floor.tryGetKeyApproximately(1));
    for (const int key : {20, 10, 30}) {
        floor.add(key, -key);
        ceiling.upsert(key, -key);
    }
    // A 0 means that no key lies on that side. For 25 the neighbours are 20 and 30; the indexer
    // returns the negated key stored as the value, tryGetKeyApproximately the key itself.
    for (const auto [asked, below, above] : {std::array{5, 0, 10}, {20, 20, 20}, {25, 20, 30}, {35, 30, 0}}) {
        EXPECT_EQ(floor[asked], -below);
        EXPECT_EQ(ceiling.tryGetKeyApproximately(asked).value_or(0), above);
    }
    EXPECT_THROW(floor.add(10, 0), DuplicateKeyException);
}

TEST(BiDictionary, StaysMirroredThroughWritesAndRefusals) {
    BiDictionary<int, std::string> routes;
    routes.add(1, "a");
    routes.add(2, "z");
    EXPECT_THROW(routes.add(1, "b"), DuplicateKeyException);
    // The key 3 is new and only the value clashes, so 3 must not stay behind on the forward side.
    EXPECT_THROW(routes.add(3, "a"), DuplicateKeyException);
    EXPECT_THROW(routes.set(1, "z"), DuplicateKeyException);
    EXPECT_THROW(routes.remove(3), KeyNotFoundException);
    EXPECT_FALSE(routes.contains(3) || routes.contains("b"));
    EXPECT_EQ(routes[1], "a");

    routes.set(1, "b");
    // Writing the same pair again is no conflict, although "b" is already taken, because its owner
    // is 1 itself.
    routes.set(1, "b");
    EXPECT_EQ(routes["b"], 1);
    EXPECT_FALSE(routes.tryGet("a"));

    BiDictionary<int, int> sameTypes;
    sameTypes.add(1, 2);
    EXPECT_EQ(sameTypes[1], 2);
    EXPECT_EQ(sameTypes.tryGetBackwards(2), 1);
}

TEST(Mapping, FromListMapsBothWays) {
    const auto mapping = Mappings::fromList(std::vector{"x"s, "y"s});
    EXPECT_EQ(mapping[0], "x");
    EXPECT_EQ(mapping["y"], 1);
    EXPECT_THROW(mapping[2], KeyNotFoundException);
    // Positions 0 and 1 differ, but 7 cannot lead back to both.
    EXPECT_THROW(Mappings::fromList(std::vector{7, 7}), DuplicateKeyException);
}

TEST(MethodCache, ComputesEachKeyOnceEvenRecursively) {
    int calls = 0;
    MethodCache<int, long> fibonacci([&](int n) {
        ++calls;
        // The function re-enters the cache while the outer call is still being computed. Each n
        // from 0 to 50 is computed once, which makes 51 calls.
        return n < 2 ? n : fibonacci[n - 1] + fibonacci[n - 2];
    });
    EXPECT_EQ(fibonacci[50], 12586269025);
    EXPECT_EQ(calls, 51);
}
