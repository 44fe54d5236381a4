/*
 * Pins down how the list, linked-list and plain sequence helpers behave at their edges, with
 * inputs small enough to work out by hand. The list helpers run on vectors, a string and a
 * home-made indexable type; the sequence helpers also run on containers without positions, such as
 * std::list. Some callbacks change the list being walked or record their calls, so the number and
 * order of calls are part of what is checked. The shuffle test seeds Random first, because its
 * result depends on chance.
 */
#include "zuengine/foundation/helpers/LinkedListExtension.h"
#include "zuengine/foundation/helpers/ListExtension.h"

#include <gmock/gmock.h>

#include <list>

using namespace ZuEngine;
using namespace std::string_literals;
using testing::ElementsAre;
namespace Lists = ListExtension;
namespace Sequences = EnumerableExtension;

namespace {

bool isEven(int n) {
    return n % 2 == 0;
}

std::size_t length(const std::string& text) {
    return text.size();
}

/// No more than a count and positions: 0, 1, 4, 9.
struct Squares {
    int Count() const { return 4; }
    int operator[](int position) const { return position * position; }
};

}  // namespace

TEST(ListExtension, ReadsAnythingIndexable) {
    const Squares squares;
    // The index is the first argument and the element the second: 2 - 4 gives -2 and 3 - 9 gives
    // -6.
    EXPECT_THAT(Lists::mapWithIndex(squares, std::minus()), ElementsAre(0, 0, -2, -6));
    EXPECT_THAT(Lists::mapFilter(squares, isEven, std::negate()), ElementsAre(0, -4));
    // A one-argument callback is a key selector and the result holds the keys; the two-argument
    // callback below is an equality test and the result holds the first element of each group.
    EXPECT_THAT(Lists::distinct(squares, isEven), ElementsAre(true, false));
    EXPECT_THAT(Lists::distinct(squares, [](int a, int b) { return isEven(a - b); }), ElementsAre(0, 1));
    EXPECT_EQ(Lists::indexOf(squares, 4), 2);
    EXPECT_EQ(Lists::indexOf(squares, 5), -1);
    EXPECT_EQ(Lists::lastIndexOf(squares, isEven), 2);
    EXPECT_EQ(Lists::firstOrDefault(squares, [](int n) { return n > 1; }), 4);
    EXPECT_TRUE(Lists::any(squares, isEven));
    EXPECT_FALSE(Lists::all(squares, isEven));
    EXPECT_TRUE(Lists::all(std::vector<bool>()));
    EXPECT_FALSE(Lists::isDistinct(squares, isEven));
    EXPECT_TRUE(Lists::isDistinct(squares, [](int n) { return n; }));
    EXPECT_EQ(Lists::max(squares), Lists::last(squares));
    EXPECT_TRUE(Lists::isNullOrEmpty(std::shared_ptr<Squares>()));

    // The starting 7 and 8 must be gone afterwards: partition replaces what the output lists held.
    std::vector<int> even{7}, odd{8};
    Lists::partition(squares, isEven, even, odd);
    EXPECT_THAT(even, ElementsAre(0, 4));
    EXPECT_THAT(odd, ElementsAre(1, 9));
}

TEST(ListExtension, ACallbackMayGrowOrShrinkTheList) {
    std::vector words{std::string(40, 'a')};
    std::string seen;
    // The callback still reads word after push_back, which may have moved the vector's storage, so
    // forLoop must hand out something that outlives the reallocation. It must also look at the
    // size again on each step to reach "b" and "c".
    Lists::forLoop(words, [&](const std::string& word) {
        if (words.size() < 3)
            words.push_back(std::string(40, word[0] + 1));
        seen += word[0];
    });
    EXPECT_EQ(seen, "abc");
    // Clearing the list in the first call ends the walk, yet the element already accepted is still
    // returned.
    EXPECT_EQ(Lists::filter(words, [&](const auto&) { return words.clear(), true; }).size(), 1u);
}

TEST(ListExtension, FilterTypeSkipsNullAndOtherKinds) {
    const std::vector<std::shared_ptr<Exception>> failures{std::make_shared<FormatException>(), nullptr,
                                                           std::make_shared<DuplicateKeyException>()};
    EXPECT_THAT(Lists::filterType<ArgumentException>(failures), ElementsAre(failures[2]));
}

TEST(ListExtension, TheFirstOfEqualExtremesWins) {
    const std::vector words{"bb"s, "a"s, "cc"s, "d"s};
    EXPECT_EQ(Lists::minElement(words, length), "a");
    EXPECT_EQ(Lists::maxElement(words, length), "bb");
    EXPECT_EQ(Lists::min(std::vector<int>()), 0);

    const SlotDictionary<std::string, int> levels{{"a", -5}, {"b", -2}, {"c", -2}};
    const auto level = [](const auto& entry) { return entry.second; };
    // The values are all negative, so a maximum that started from 0 would wrongly win; "b" and "c"
    // tie at -2 and the earlier entry is taken.
    EXPECT_EQ(Sequences::firstMaxElement(levels, level).first, "b");
    EXPECT_EQ(Sequences::maxOrDefault(levels, level), -2);
    EXPECT_EQ(Sequences::maxOrDefault(SlotDictionary<int, int>(), level), 0);
    EXPECT_EQ(Sequences::minOrDefault(std::vector<std::optional<int>>{4, {}, 3}, std::identity()), 3);
}

TEST(ListExtension, RemovesFromTheEndAndRefusesAnEmptyList) {
    std::vector numbers{1, 2, 3, 4};
    std::vector<int> tested;
    // emplace_back returns the element just stored, so one expression records the call and tests
    // the number.
    EXPECT_EQ(Lists::removeWhere(numbers, [&](int n) { return isEven(tested.emplace_back(n)); }), 2);
    EXPECT_THAT(tested, ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(Lists::removeLast(numbers), 3);
    // Only 1 is left by now, which makes the random pick predictable and leaves the list empty for
    // the checks below.
    EXPECT_EQ(Lists::removeRandom(numbers), 1);

    EXPECT_THROW(Lists::last(numbers), IndexOutOfRangeException);
    EXPECT_THROW(Lists::random(numbers), IndexOutOfRangeException);
    EXPECT_THROW(Lists::removeLast(numbers), IndexOutOfRangeException);
    EXPECT_THROW(Lists::removeRandom(numbers), IndexOutOfRangeException);
}

TEST(ListExtension, ShuffleReachesEveryOrderEvenly) {
    Random::seed(1);
    std::map<std::string, int> counts;
    for (int round = 0; round < 6000; ++round) {
        std::string letters = "abc";
        Lists::shuffle(letters);
        ++counts[letters];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Six orders over 6000 rounds average 1000 each. Swapping every position with any of the three
    // would give 4/27 or 5/27 of the rounds, about 889 or 1111, and fall outside the tolerance.
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 100) << order;
}

TEST(ListExtension, CircularNextGoesRoundAtMostOnce) {
    using ExtendedListExtension::circularNext;
    const std::vector numbers{2, 3, 5};
    EXPECT_EQ(circularNext(numbers, 5), 2);
    EXPECT_EQ(circularNext(numbers, 3, isEven), 2);
    // With no match the search comes back to the starting element and returns it; a start value
    // that is not in the list throws instead.
    EXPECT_EQ(circularNext(numbers, 3, [](int) { return false; }), 3);
    EXPECT_THROW(circularNext(numbers, 4), ArgumentOutOfRangeException);
}

TEST(LinkedListExtension, SearchesBothWaysFromTheStartNodeOn) {
    using namespace LinkedListExtension;
    std::list numbers{1, 2, 4, 5};
    const auto two = firstWhere(numbers, isEven);
    EXPECT_EQ(*two, 2);
    // The start node itself is tested first, so a caller who wants the following match must pass
    // the next iterator.
    EXPECT_EQ(nextWhere(numbers, two, isEven), two);
    EXPECT_EQ(*lastWhere(numbers, isEven), 4);
    EXPECT_EQ(previousWhere(numbers, numbers.begin(), isEven), numbers.end());
    numbers.clear();
    EXPECT_EQ(lastWhere(numbers, isEven), numbers.end());
}

TEST(EnumerableExtension, SearchesAndCollectsWithoutPositions) {
    const std::list words{"bb"s, "a"s, "cc"s};
    EXPECT_EQ(Sequences::indexOf(words, "cc"), 2);
    EXPECT_EQ(Sequences::indexOf(words, 1, length), 1);
    // The element goes in as the left operand: "bb" < "b" is false and "a" < "b" is true, hence 1.
    // Swapped operands would give 0.
    EXPECT_EQ(Sequences::indexOf(words, "b", std::less()), 1);
    EXPECT_THAT(Sequences::toArray(words, &std::string::size), ElementsAre(2, 1, 2));

    auto lengths = Sequences::toSet(words, length);
    Sequences::addRange(lengths, std::array{1u, 3u});
    EXPECT_THAT(lengths, ElementsAre(2, 1, 3));
}

TEST(EnumerableExtension, ZipsLazilyUpToTheShorterSourceAndCanBeWalkedAgain) {
    int calls = 0;
    auto sums =
        Sequences::zipWith(std::vector{1, 2, 3}, std::list{10, 20}, [&](int a, int b) { return ++calls, a + b; });
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(Sequences::toList(sums), ElementsAre(11, 22));
    EXPECT_THAT(Sequences::toList(sums), ElementsAre(11, 22));
    // Two walks over two pairs make four calls, so results are computed anew each time and not
    // cached.
    EXPECT_EQ(calls, 4);

    const std::vector words{"x"s, "yy"s};
    EXPECT_THAT(
        Sequences::toList(Sequences::zipWith(Sequences::zipWithIndex(words), [](const auto& p) { return -p.a(); }),
                          [](const auto& pair) { return toText(pair); }),
        ElementsAre("((0, x), 0)", "((1, yy), -1)"));
}
