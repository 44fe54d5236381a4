/*
 * Checks that the list and text pools hand back what was returned to them, emptied, and that a
 * list keeps its capacity. The pools are static and keep their content between tests, so both list
 * tests leave theirs drained.
 */
#include "zuengine/foundation/pools/CollectionPools.h"
#include "zuengine/foundation/pools/ListPool.h"

#include <gtest/gtest.h>

using namespace ZuEngine;

TEST(ListPool, ClaimWithACapacitySearchesEightDeepAndThenGrowsTheDeepest) {
    using Capacities = std::vector<std::size_t>;  // deepest first
    const struct {
        Capacities before;
        int wanted;
        std::size_t claimed;
        Capacities after;
    } cases[] = {
        {{}, 10, 10, {}},
        {{4, 16, 2, 3}, 10, 16, {4, 2, 3}},
        {{4, 2}, 10, 10, {2}},
        {{100, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 50, 50, {100, 1, 9, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        for (const std::size_t capacity : c.before)
            ListPool<int>::Release(std::vector<int>(capacity));

        // In the last case the eight topmost lists have capacities 9 down to 2 and none reaches
        // 50, so the 2 is grown and the topmost list, the 9, moves into its place.
        const auto list = ListPool<int>::Claim(c.wanted);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.capacity(), c.claimed);

        Capacities after;
        while (ListPool<int>::GetSize() > 0)
            after.insert(after.begin(), ListPool<int>::Claim().capacity());
        EXPECT_EQ(after, c.after);
    }
}

TEST(ListPool, WarmupAndRecycleFillThePool) {
    ListPool<char>::Warmup(2, 64);
    auto list = ListPool<char>::Claim();
    EXPECT_EQ(list.capacity(), 64u);
    ListPoolExtension::Recycle(list);
    // Adds nothing: one list stayed behind after the claim, the first Recycle makes it two, and
    // the size is still two afterwards.
    ListPoolExtension::Recycle(list);
    EXPECT_EQ(ListPool<char>::GetSize(), 2);
    ListPool<char>::Clear();
    EXPECT_EQ(ListPool<char>::GetSize(), 0);
}

TEST(CollectionPools, HandBackTheSameCollectionEmptied) {
    const auto text = StringBuilderPool::pop();
    *text = "used";
    StringBuilderPool::push(text);
    EXPECT_EQ(StringBuilderPool::pop(), text);
    EXPECT_EQ(*text, "");
}
