/*
 * Tests the subscription helpers that narrow a collection's changes down, and the event that
 * converts values on the way to its listeners. The first test plays one fixed series of changes
 * through every helper in its table and compares what was heard. The second fires an origin event
 * by hand and records both the conversions and the delivery.
 */
#include "tests/support/LogCapture.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/core/ConvertibleEvent.h"

#include <gmock/gmock.h>

using namespace ZuEngine;
using testing::ElementsAre;

namespace {

TEST(ChangeEvents, EachHelperPassesOnItsShareOfTheChanges) {
    using Source = MutableMap<int, int>;
    std::string heard;
    const auto tick = [&] { heard += "."; };
    // Additions arrive with 0 as the old value and removals with 0 as the new one, so one
    // three-part listener can cover the three kinds of change.
    const auto note = [&](int key, int value, int old) { heard += formatText("{0}:{1}>{2} ", key, old, value); };
    const auto even = [](int key) { return key % 2 == 0; };
    // Judged by the new value, or for a removal by the value removed. Thus 30>3 is left out, while
    // the removal of 20 is passed on.
    const auto large = [](int, int value) { return value > 10; };

    const std::pair<std::function<Registration(Source&)>, std::string> cases[] = {
        {[&](Source& map) { return map.onAnyChange(note); }, "1:0>5 2:0>30 1:5>20 2:30>3 1:20>0 "},
        {[&](Source& map) { return map.onAnyChange(tick); }, "....."},
        {[&](Source& map) { return map.registerNewValue(note); }, "1:0>5 2:0>30 1:5>20 2:30>3 "},
        {[&](Source& map) { return map.monitor(1, note); }, "1:0>5 1:5>20 1:20>0 "},
        {[&](Source& map) { return map.monitor(1, tick); }, "..."},
        {[&](Source& map) { return map.monitor(even, note); }, "2:0>30 2:30>3 "},
        {[&](Source& map) { return map.monitor(even, tick); }, ".."},
        {[&](Source& map) { return map.monitor(large, note); }, "2:0>30 1:5>20 1:20>0 "},
        {[&](Source& map) { return map.monitor(large, tick); }, "..."},
        {[&](Source& map) { return map.monitorNewValue(1, [&](int value) { note(1, value, 0); }); }, "1:0>5 1:0>20 "},
        {[&](Source& map) { return map.monitorUpdateOnly(2, [&](int value, int old) { note(2, value, old); }); },
         "2:30>3 "},
    };
    for (const auto& [subscribe, expected] : cases) {
        const auto map = Source::create();
        const Registration registration = subscribe(*map);
        map->addRange({{1, 5}, {2, 30}});
        map->upsertRange({{1, 20}, {2, 3}});
        map->remove(1);
        // The changes after this line must leave no trace in the expected text.
        registration.unregister();
        map->upsertRange({{1, 50}, {2, 50}});
        map->clear();
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
    // With no listener to attach, the returned registration is empty.
    EXPECT_FALSE(Source::create()->register_(nullptr, nullptr, nullptr));
}

TEST(ConvertibleEvent, ConvertsNewBeforeOldAndStaysAfterAFailedSingleDelivery) {
    const Testing::LogCapture quiet;
    SmartEvent<int, std::string, std::string> origin;
    std::vector<std::string> converted;
    const ConvertibleEvent<int, int, std::string, std::string> lengths(origin, [&](const std::string& text) {
        // Recorded before the check for emptiness, so a conversion that throws still appears in
        // the list.
        converted.push_back(text);
        return text.empty() ? throw InvalidCastException() : static_cast<int>(text.size());
    });
    std::vector<int> heard;
    const auto once = lengths.registerOnce([&](int key, int value, int old) { heard = {key, value, old}; });

    // The new value is converted first and fails, so "unseen" is never converted. The listener was
    // not reached and therefore stays registered for the next firing.
    EXPECT_THROW(origin.fire(1, "", "unseen"), EventFireException);
    origin.fire(2, "newer", "old");
    // The single delivery has taken place, so nobody listens any more and neither text is
    // converted.
    origin.fire(3, "too", "late");
    EXPECT_THAT(heard, ElementsAre(2, 5, 3));
    EXPECT_THAT(converted, ElementsAre("", "newer", "old"));
}

}  // namespace
