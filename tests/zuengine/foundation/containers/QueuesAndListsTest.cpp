/*
 * Checks sequence containers: priority queues, circular lists and counters, a queue that can be
 * rewound, a moving average and a filtered view of a list. The priority queue tests go through two
 * helpers that label entries by arrival, so the drained string shows both priority and age. The
 * other tests mainly probe the ends: running past the last item, empty containers and zero sizes.
 */
#include "zuengine/foundation/containers/CellLists.h"
#include "zuengine/foundation/containers/CircularList.h"
#include "zuengine/foundation/containers/MaskedList.h"
#include "zuengine/foundation/containers/MovingAverage.h"
#include "zuengine/foundation/containers/PriorityQueue.h"
#include "zuengine/foundation/containers/RestorableQueue.h"

#include <gmock/gmock.h>

using namespace ZuEngine;
using testing::ElementsAre;

namespace {

/// Enqueues 'a', 'b', 'c' and so on under these priorities.
void fill(PriorityQueue<int, char>& queue, std::initializer_list<int> priorities) {
    char value = 'a';
    for (const int priority : priorities)
        queue.enqueue(priority, value++);
}

std::string drain(PriorityQueue<int, char>& queue) {
    std::string order;
    // An empty queue yields the character 0, which ends the loop; a queued 0 would end it early.
    while (const char value = queue.dequeue())
        order += value;
    return order;
}

}  // namespace

TEST(PriorityQueue, IsFirstInFirstOutWithinAPriority) {
    PriorityQueue<int, char> queue;
    // The lowest number leaves first, so b, and then a before c because it arrived earlier.
    fill(queue, {2, 1, 2});
    EXPECT_EQ(queue.peekPair(), ImmutablePair(1, 'b'));
    EXPECT_EQ(drain(queue), "bac");
    EXPECT_FALSE(queue.peekPair());

    fill(queue, {2, 1, 2});
    queue.removeAllValueOfKey(2);
    EXPECT_FALSE(queue.contains('a'));
    EXPECT_EQ(drain(queue), "b");
}

TEST(PriorityQueue, AFullOneDropsItsLowestEvenForALowerEntry) {
    FixedSizePriorityQueue<int, char> queue(2), noRoom(0);
    // With two places taken, 5 and 7, the third entry pushes out the 5 although its own priority
    // is only 1. What is left is c at 1 and b at 7.
    fill(queue, {5, 7, 1});
    EXPECT_EQ(drain(queue), "cb");
    // With no capacity there is no entry to drop, so the first enqueue fails.
    EXPECT_THROW(fill(noRoom, {1}), InvalidOperationException);
}

TEST(CircularList, WrapsAround) {
    CircularList<int> list({7, 8, 9});
    EXPECT_THAT((std::array{list.currentItem(), list.nextItem(), list.nextItem(), list.nextItem()}),
                ElementsAre(7, 8, 9, 7));
    EXPECT_THROW(CircularList<int>({}).nextItem(), IndexOutOfRangeException);

    EXPECT_EQ(toText(--CircularInt(3)), "2");
    // The maximum is inclusive: 3 is valid and wraps to 0, while 4 is refused.
    EXPECT_EQ(CircularInt(3, 3).inc(), 0);
    EXPECT_THROW(CircularInt(4, 3), ArgumentException);
    EXPECT_THROW(CircularInt(-1, 3), ArgumentException);
}

TEST(RestorableQueue, RunsDryAndRewinds) {
    RestorableQueue<int> queue({1, 2});
    // Braces evaluate left to right, so peek sees the 2 that the last dequeue then takes.
    EXPECT_THAT((std::array{queue.dequeue(), queue.peek(), queue.dequeue()}), ElementsAre(1, 2, 2));
    EXPECT_THROW(queue.dequeue(), InvalidOperationException);
    queue.restore();
    EXPECT_EQ(queue.currentCount(), 2);
}

TEST(MovingAverage, ForgetsWhatLeavesTheWindow) {
    MovingAverage average(2);
    // With a window of two, the 5 pushes out the 1, giving (3 + 5) / 2 = 4, and the 9 pushes out
    // the 3, giving 7.
    for (const auto [data, expected] : {std::array{1.f, 1.f}, {3, 2}, {5, 4}, {9, 7}}) {
        average.add(data);
        EXPECT_EQ(average.average(), expected);
    }
    average.clear();
    average.add(6);
    EXPECT_EQ(average.average(), 6);
    EXPECT_THROW(MovingAverage(0).add(1), InvalidOperationException);
}

TEST(MaskedList, ShowsTheLiveListThroughItsCondition) {
    InlineList<int> numbers{1, 2, 3};
    const MaskedList<int> even(numbers, [](int n) { return n % 2 == 0; });
    numbers.push_back(4);
    // Hidden items keep their position and show as 0, and the 4 added after the view was made
    // appears too.
    EXPECT_THAT(EnumerableExtension::toList(even), ElementsAre(0, 2, 0, 4));
    EXPECT_EQ(even.IndexOf(3), -1);
    EXPECT_EQ(even.IndexOf(4), 3);
    EXPECT_THROW(even[4], IndexOutOfRangeException);

    std::array<int, 5> copy{};
    // Copying bypasses the condition and writes the raw items. Four items from offset 1 just fill
    // the five places; offset 2 would need six.
    even.CopyTo(copy, 1);
    EXPECT_THAT(copy, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THROW(even.CopyTo(copy, 2), ArgumentException);
}
