/*
 * Checks event streams fed by one generator, along with the streams derived from them. Handlers
 * made by hear() append their letter and the value to heard, and push() sends values and then
 * returns and clears that text, so a string such as "s1w2" shows both who heard what and in which
 * order.
 */
#include "zuengine/events/Generator.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

using testing::ElementsAre;

struct EventStreamTest : testing::Test {
    auto hear(char name) {
        return [this, name](const auto& value) { heard += name + toText(value); };
    }

    std::string push(std::initializer_list<int> values) {
        for (const int value : values)
            generator.push(value);
        return std::exchange(heard, "");
    }

    static bool isEven(int value) { return value % 2 == 0; }

    Testing::LogCapture log;
    std::string heard;
    Generator<int> generator;
    const EventStream<int>& stream = generator.stream();
};

TEST_F(EventStreamTest, WeakHandlersRunFirstAndStrongOnesStayUntilRemoved) {
    const StreamHandlerId strong = stream.handle(hear('s'));
    const UnsubscribeAction unsubscribe = stream.handleWithFilter(isEven, hear('f'));
    RegistrationGroup group;
    stream.registerIntoGroup(group, isEven, hear('w'));
    // The odd 1 passes neither filter and reaches only s. For 2 the weak handler w comes first
    // although it was added last.
    EXPECT_EQ(push({1, 2}), "s1w2s2f2");

    group.unregister();
    unsubscribe();
    // Unsubscribing a second time has no effect.
    unsubscribe();
    EXPECT_EQ(push({2}), "s2");
    stream.unhandle(strong);
    EXPECT_EQ(push({2}), "");
}

TEST_F(EventStreamTest, AFailingWeakHandlerKeepsTheValueFromTheStrongOnes) {
    stream.handle(hear('s'));
    const Registration failing = stream.handleWeak([] { throw FormatException(); });
    // Weak handlers run first, so their failure leaves the fire before the strong handler is
    // reached.
    EXPECT_THROW(generator.push(1), EventFireException);
    EXPECT_THROW(generator.pushUnsafe(1.5f), InvalidCastException);
    EXPECT_EQ(heard, "");
}

TEST_F(EventStreamTest, MayBeDisposedInMidPushAndUsedAgain) {
    const Registration weak = stream.handleWeak(hear('w'));
    stream.handle([&] { generator.dispose(); });
    stream.handle(hear('s'));
    // Disposal takes effect after the value in progress: s still hears 1, but no handler is left
    // for 2.
    EXPECT_EQ(push({1, 2}), "w1s1");
    stream.handle(hear('n'));
    generator.pushUnsafe(3);
    EXPECT_EQ(heard, "n3");
}

TEST_F(EventStreamTest, DerivedStreamsLiveOnTheirSourceAndRunDepthFirst) {
    stream.map([](int value) { return value * 3; }).filter(isEven).withCleanUp(hear('c')).handle(hear('m'));
    Generator<short> other;
    stream.join<int>({other.stream()}).handle(hear('j'));
    other.push(9);
    // Tripled, 1 gives the odd 3 and is filtered out, while 2 gives 6. The mapped branch finishes,
    // clean-up last, before the joined stream hears the same value.
    EXPECT_EQ(push({1, 2}), "j9j1m6c6j2");
}

TEST_F(EventStreamTest, FlatmapSubscribesOncePerValue) {
    Generator<std::string> inner;
    stream.flatmap([&](int) { return inner.stream(); }).handle(hear('-'));
    push({1, 2});
    inner.push("x");
    // Each of the two pushed values subscribed to inner separately, so a single "x" arrives twice.
    EXPECT_EQ(heard, "-x-x");
}

TEST_F(EventStreamTest, GroupsByCountAndByKey) {
    std::vector<std::vector<int>> groups;
    stream.grouped(2).handle([&](const std::vector<int>& group) { groups.push_back(group); });
    stream.groupBy(isEven).handle(
        [&](const std::pair<bool, EventStream<int>>& group) { group.second.handle(hear(group.first ? 'e' : 'o')); });
    // A group is announced before its first value is delivered, so a handler attached during the
    // announcement still hears that value. In the pairs, 5 stays in an unfinished group.
    EXPECT_EQ(push({1, 2, 3, 4, 5}), "o1e2o3e4o5");
    EXPECT_THAT(groups, ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
}

}  // namespace
}  // namespace ZuEngine
