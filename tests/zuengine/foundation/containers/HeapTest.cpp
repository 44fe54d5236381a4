/*
 * Checks a min-heap against a sorted vector, then the order in which ties leave it.
 */
#include "zuengine/foundation/containers/Heap.h"

#include <gtest/gtest.h>

using namespace ZuEngine;

TEST(Heap, WalksAndPopsInAscendingOrder) {
    Heap<int> heap;
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i) {
        // The first 23 values are distinct, the other 17 repeat earlier ones, so duplicates are
        // covered too.
        heap.push(expected.emplace_back(i * 17 % 23));
        std::ranges::sort(expected);
        ASSERT_TRUE(std::ranges::equal(heap, expected));
    }
    for (const int value : expected) {
        EXPECT_EQ(heap.top(), value);
        EXPECT_EQ(heap.pop(), value);
    }
    EXPECT_EQ(heap.begin(), heap.end());
    EXPECT_THROW(heap.pop(), Exception);
    EXPECT_THROW(heap.top(), Exception);
}

TEST(Heap, EqualElementsLeaveInTheOrderOfItsShape) {
    struct Task {
        int due;
        char name;
        int CompareTo(const Task& other) const { return due - other.due; }
    };
    Heap<std::unique_ptr<Task>> heap;
    for (const char name : std::string("abcd"))
        heap.push(std::make_unique<Task>(1, name));

    std::string order;
    while (!heap.empty())
        order += heap.pop()->name;
    // Popping a moves the last leaf, d, to the root. Ties do not sift, so c follows, then b.
    EXPECT_EQ(order, "adcb");
}
