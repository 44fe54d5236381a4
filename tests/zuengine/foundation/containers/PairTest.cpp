/*
 * Checks small value types: pairs and triplets with their equality, hashes, order and text, the
 * general comparers, and a two-case union. The plain and the comparable pair are interchangeable
 * for equality. Order is decided by the first part that differs, and comparers return a sign
 * rather than a fixed number.
 */
#include "zuengine/foundation/containers/Either.h"
#include "zuengine/foundation/containers/Triplet.h"
#include "zuengine/foundation/containers/ValuePairs.h"

#include <gtest/gtest.h>

using namespace ZuEngine;

TEST(Pair, IsEqualAndHashedByItsParts) {
    EXPECT_TRUE(ImmutablePair(1, 2) == ComparablePair(1, 2));
    EXPECT_TRUE(ComparablePair(1, 2) == ImmutablePair(1, 2));
    EXPECT_FALSE(ImmutablePair(1, 2) == ImmutablePair(1, 3));
    // The hash ignores the order of the parts, so swapped pairs collide although they are not
    // equal.
    EXPECT_EQ(ImmutablePair(3, 5).hash(), ImmutablePair(5, 3).hash());
    EXPECT_TRUE(Triplet(1, 2, 3) == Triplet(1, 2, 3));
    EXPECT_FALSE(Triplet(1, 2, 3) == Triplet(1, 2, 4));
}

TEST(Pair, AGridOfSmallKeysHashesApart) {
    std::set<std::size_t> hashes;
    for (int agent = 0; agent < 50; ++agent)
        for (int level = 50; level < 250; ++level)
            hashes.insert(ImmutablePair(agent, level).hash());
    EXPECT_GT(hashes.size(), 9000u);
}

TEST(Pair, OrdersPartByPart) {
    EXPECT_TRUE(ComparablePair(1, 9) < ComparablePair(2, 0));
    EXPECT_TRUE(ComparablePair(1, 2) < ComparablePair(1, 3));
    EXPECT_EQ(ComparablePair(1, 2).CompareTo({1, 2}), 0);
    EXPECT_TRUE(ComparableTriplet(1, 2, 3) < ComparableTriplet(1, 2, 4));
    EXPECT_TRUE(ComparableTriplet(1, 2, 9) < ComparableTriplet(1, 3, 0));
    // Equal parts do not make two comparable triplets equal for areEqual, unlike the == of Triplet
    // above.
    EXPECT_FALSE(areEqual(ComparableTriplet(1, 2, 3), ComparableTriplet(1, 2, 3)));
    EXPECT_GT((Pairs::getComparer<int, int>().Compare({1, 3}, {1, 2})), 0);
}

TEST(Comparers, PutAbsentValuesAndNotANumberFirst) {
    EXPECT_LT(compareValues<std::optional<int>>({}, -5), 0);
    // NaN sorts below every number and equals itself, which keeps the order total; the built-in <
    // would leave it unordered.
    EXPECT_LT(compareValues(std::nanf(""), -1e30f), 0);
    EXPECT_EQ(compareValues(std::nan(""), std::nan("")), 0);
    // Two separate pointers tie because the values they point to are compared.
    EXPECT_EQ(compareValues(std::make_shared<int>(4), std::make_shared<int>(4)), 0);
    EXPECT_GT(InversedComparer<int>::Compare(1, 2), 0);
}

TEST(Pair, Texts) {
    // A triplet prints as a pair whose first part is a pair.
    EXPECT_EQ(toText(Triplet(1, true, 3)), "((1, True), 3)");
    EXPECT_EQ(toText(ImmutablePair(std::optional<int>(), 5)), "(, 5)");
    EXPECT_EQ(toText(IntPair{7, 2}), "[IntPair: value1=7, value2=2]");
    EXPECT_EQ(toText(StringIntPair{"cellar", 2}), "[StringIntPair: key=cellar, value=2]");
    EXPECT_EQ(toText(StringPair{"a", "b"}), "[StringPair: key=a, value=b]");
}

TEST(Either, MatchesItsOwnCaseEvenBetweenEqualTypes) {
    const auto signedValue = [](const Either<int, int>& either) {
        return either.match([](int n) { return -n; }, [](int n) { return n; });
    };
    // Both sides are int, so the result shows that the case is remembered apart from the type:
    // left negates, right does not.
    EXPECT_EQ(signedValue(Eithers::left<int, int>(4)), -4);
    EXPECT_EQ(signedValue(Eithers::right<int, int>(4)), 4);
    // Given a function over an Either, this returns one that takes the bare value and wraps it as
    // left first.
    EXPECT_EQ((Eithers::left<int, int, int>(signedValue)(5)), -5);
    EXPECT_EQ((Eithers::right<int, int, int>(signedValue)(5)), 5);
}
