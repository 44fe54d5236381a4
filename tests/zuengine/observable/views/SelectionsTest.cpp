/*
 * Checks views that pick elements or keys, fold a list, turn it into a set, look up or restrict a
 * map by a set, and fall back to a second map. The rows only describe: each makes sources, derives
 * views and gives the same result in plain code, which the parameterized tests compute anew as the
 * sources change. Their closures capture sources and no views, as a captured view could not
 * expire. Two plain tests at the end pin down exact events and failures.
 */
#include "../EventLog.h"
#include "ViewTrial.h"
#include "tests/support/LogCapture.h"
#include "zuengine/observable/views/Folds.h"
#include "zuengine/observable/views/LookUpSeq.h"
#include "zuengine/observable/views/MapSetOps.h"
#include "zuengine/observable/views/Picks.h"
#include "zuengine/observable/views/UniqueSeq.h"

#include <numeric>

using namespace ZuEngine;

namespace Testing {
namespace {

using Ints = ViewTrial::Ints;

// An index outside the list gives no value instead of an error. Negative ones are covered too, so
// `lastOf` may pass -1 for an empty list.
std::optional<int> elementAt(const Ints& numbers, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(numbers) ? std::optional(numbers[index]) : std::nullopt;
}

std::optional<int> lastOf(const Ints& numbers) {
    return elementAt(numbers, std::ssize(numbers) - 1);
}

VIEW_CASES(Picks,
           {"positions",
            [](ViewTrial& trial) {
                // With at most six elements, positions 2 and 3 are often missing, so the picks
                // also go from present to absent and back.
                const auto source = trial.seq({.longest = 6});
                const auto at = [=](int index) { return elementAt(source->toList(), index); };
                trial.expectValue(source | cherryPick(2), [=] { return at(2); });
                trial.expectValue(source | takeFirst(), [=] { return at(0); });
                trial.expectValue(source | takeLast(), [=] { return lastOf(source->toList()); });
                // Asks for position 3 twice and out of order. A missing position still takes its
                // place, as 0: the list 5, 7 gives 0, 5, 0.
                trial.expect(source | cherryPickMany(Ints{3, 0, 3}), [=] {
                    return Ints{at(3).value_or(0), at(0).value_or(0), at(3).value_or(0)};
                });
            }},
           {"matches",
            [](ViewTrial& trial) {
                const auto source = trial.seq({.longest = 6});
                trial.expectValue(source | takeFirst(isEven), [=] { return elementAt(where(source, isEven), 0); });
                trial.expectValue(source | takeLast(isEven), [=] { return lastOf(where(source, isEven)); });
            }},
           {"keys", [](ViewTrial& trial) {
                const auto source = trial.map({.longest = 4});
                // On a map the argument is a key, not a position.
                trial.expectValue(source | cherryPick(1), [=] { return source->TryGetValue(1); });
                trial.expectMap(source | cherryPickMany(Ints{2, 0}),
                                [=] { return entriesWhere(source, [](int key, int) { return isEven(key); }); });
            }});

VIEW_CASES(Folds, {"reduceAndAggregate", [](ViewTrial& trial) {
                       const auto source = trial.seq({.longest = 5});
                       const auto sum = [=] { return std::accumulate(source->begin(), source->end(), 0); };
                       // Subtraction makes the order of the elements count: 7, 2, 4 reduces to 7 -
                       // 2 - 4 = 1, and the formula gives 2 * 7 - 13 = 1. An empty list has no
                       // first element and so no result.
                       trial.expectValue(source | reduce(std::minus()), [=] {
                           return source->empty() ? std::nullopt : std::optional(2 * source->at(0) - sum());
                       });
                       // Unlike `reduce`, both aggregates have a value for an empty list, namely
                       // 0. This one also gets the inverse operation, the next one does without,
                       // and both must agree with the same sum.
                       trial.expectValue(source | aggregate(std::plus(), std::minus()), sum);
                       trial.expectValue(source | aggregate<int>(std::plus()), sum);
                   }});

/// Rows for a set that is written to, and for one whose members are also replaced in place.
void withBothKindsOfSet(ViewTrial& trial, void (*expect)(ViewTrial&, MapPtr<int, int>, SetPtr<int>)) {
    // Keys run from 0 to 11 by the default length of 12. With 11 as the highest value too, keys,
    // values and set members share one range and often meet.
    const auto source = trial.map({.highest = 11});
    expect(trial, source, trial.set({.highest = 11}));
    // The list has to be distinct because `asUniqueSet` throws on a repeated value. Its updates
    // swap one member for another at the same index, whereas the random changes of the other set
    // only add and remove.
    expect(trial, source, trial.seq({.highest = 11, .distinct = true}) | asUniqueSet());
}

VIEW_CASES(Sets,
           {"unique",
            [](ViewTrial& trial) {
                const auto source = trial.seq({.distinct = true});
                trial.expect(source | asUniqueSet(), [=] { return source->toList(); });
                // The set holds the negated numbers, so 7 in the list must show as -7. The loop
                // covers 0 to 19, the whole default range of values, and thus checks absent
                // members as well.
                trial.expectThat(source | asUniqueSet(std::negate()), [=](const Set<int>& set) {
                    for (int number = 0; number < 20; ++number)
                        EXPECT_EQ(set.contains(-number), source->indexOf(number) >= 0);
                });
            }},
           {"lookup",
            [](ViewTrial& trial) {
                withBothKindsOfSet(trial, [](ViewTrial& trial, MapPtr<int, int> source, SetPtr<int> keys) {
                    // Each key yields one element even if the map lacks it, so the list stays as
                    // long as the set and in its order.
                    trial.expect(keys | lookup(source), [=] {
                        Ints values;
                        for (const int key : keys)
                            values.push_back(source->getOrDefault(key));
                        return values;
                    });
                });
            }},
           {"restrictions",
            [](ViewTrial& trial) {
                withBothKindsOfSet(trial, [](ViewTrial& trial, MapPtr<int, int> source, SetPtr<int> set) {
                    trial.expectMap(source | intersect(set), [=] {
                        return entriesWhere(source, [&](int key, int) { return set->contains(key); });
                    });
                    trial.expectMap(source | exclude(set), [=] {
                        return entriesWhere(source, [&](int key, int) { return !set->contains(key); });
                    });
                    trial.expectMap(source | intersectValues(set), [=] {
                        return entriesWhere(source, [&](int, int value) { return set->contains(value); });
                    });
                });
            }},
           {"fallback", [](ViewTrial& trial) {
                // Both maps draw their keys from 0 to 4, so many keys are held by both.
                const auto child = trial.map({.longest = 5}), fallback = trial.map({.longest = 5});
                trial.expectMap(child | fallbackTo(fallback), [=] {
                    ViewTrial::IntMap entries(child->begin(), child->end());
                    // `insert` leaves keys that are already there alone, so the child wins: child
                    // 1:10 with fallback 1:91, 2:92 gives 1:10, 2:92.
                    entries.insert(fallback->begin(), fallback->end());
                    return entries;
                });
            }});

TEST(UniqueSeq, FailsOnARepeatedValueWithoutAnnouncingIt) {
    const LogCapture logged;
    const auto source = MutableSeq<int>::create({1, 2});
    EventLog log(source | asUniqueSet());
    // Replacing 2 by an equal 2 is no repetition and is still announced.
    source->update(1, 2);
    EXPECT_THROW(source->add(1), EventFireException);
    EXPECT_EQ(log.take(), "1:2>2");
    EXPECT_THAT(logged.exceptions(), testing::Contains(testing::HasSubstr("Value already exist in set: 1")));
    // The list has kept the second 1 although `add` threw, so a new set built on it fails at once,
    // with another exception type.
    EXPECT_THROW((void)(source | asUniqueSet()), ArgumentException);
}

TEST(FallBackMap, SwitchesBetweenChildAndFallbackByUpdates) {
    const auto child = MutableMap<int, int>::create({{1, 10}});
    // Key 3 is excluded after the fallback is applied, so it stays hidden whichever map supplies
    // it.
    EventLog log(child | fallbackTo(ViewTrial::IntMap{{1, 91}, {2, 92}, {3, 93}}) | exclude(Ints{3}));
    // Removing the child's entry uncovers 91, and adding key 2 covers 92. Both keys were visible
    // before and after, so each is told as an update and not as a removal or an addition.
    child->remove(1);
    child->addRange({{2, 20}, {3, 30}});
    EXPECT_EQ(log.take(), "1:10>91 2:92>20");
}

}  // namespace
}  // namespace Testing
