/*
 * Compares aggregating views with a plain recalculation from the same sources, and then fixes the
 * exact announcements of some of them. In the table, a case builds its sources through the trial,
 * derives a view, and passes a function that works out the expected content anew. Those functions
 * capture shared pointers and so read the current content of the sources. The single tests below
 * cover what a comparison of contents cannot show, such as silence, order and the choice among
 * equals.
 */
#include "../EventLog.h"
#include "ViewTrial.h"
#include "zuengine/observable/views/CombinedMap.h"
#include "zuengine/observable/views/ConsolidatedMap.h"
#include "zuengine/observable/views/ElementAggregateMap.h"
#include "zuengine/observable/views/FixedLengthSeq.h"
#include "zuengine/observable/views/MaxValueSingleSeq.h"
#include "zuengine/observable/views/MergedMap.h"
#include "zuengine/observable/views/MinValueMap.h"

using namespace ZuEngine;

namespace Testing {
namespace {

using IntMap = ViewTrial::IntMap;
using Maps = std::vector<MapPtr<int, int>>;

// Gives the smallest value per key over the maps. The right side of the assignment is evaluated
// before the left, so the test for the key runs before operator[] can insert it.
IntMap minimaOf(const Maps& maps) {
    IntMap minima;
    for (const auto& source : maps)
        for (const auto& [key, value] : source)
            minima[key] = minima.contains(key) ? std::min(minima[key], value) : value;
    return minima;
}

/// Sums by group, in which a group that has once been seen stays with 0.
template <class GroupFn>
auto lastingSums(Maps maps, GroupFn groupFn) {
    // The closure keeps its sums between calls and resets them to 0 instead of clearing them, so a
    // group found by an earlier call remains in the result when its last element is gone.
    return [=, sums = IntMap()]() mutable {
        for (auto& [group, sum] : sums)
            sum = 0;
        for (const auto& source : maps)
            for (const auto& [key, value] : source)
                sums[groupFn(key, value)] += value;
        return sums;
    };
}

int tens(int number) {
    return number / 10;
}

VIEW_CASES(Aggregates,
           {"minimum",
            [](ViewTrial& trial) {
                const Limits few{.highest = 5, .longest = 4};
                const Maps maps{trial.map(few), trial.map(few), trial.map(few)};
                trial.expectMap(MinValueMap<int, int>::create(maps), [=] { return minimaOf(maps); });
            }},
           {"consolidate",
            [](ViewTrial& trial) {
                const auto source = trial.map();
                // Depends on the value as well as the key, so an update can move an entry from one
                // group to another.
                const auto group = [](int key, int value) { return (key + value) % 5; };
                trial.expectMap(source | consolidate(group), lastingSums({source}, group));
            }},
           {"elementAggregate",
            [](ViewTrial& trial) {
                const auto base = trial.map(), first = trial.map(), second = trial.map();
                // Sensitive to order: for 1 with 2 and then 3 it gives 3*1-2 = 1 and then 3*1-3 =
                // 0, but -2 the other way round. Maps that lack the key are passed over.
                const auto fold = [](int folded, int other) { return 3 * folded - other; };
                trial.expectMap(base | elementAggregate(fold, first, second), [=] {
                    IntMap result(base->begin(), base->end());
                    for (auto& [key, value] : result)
                        for (const auto& other : {first, second})
                            value = other->ContainsKey(key) ? fold(value, other->at(key)) : value;
                    return result;
                });
            }},
           {"elementAggregateWithAViewOfItsBase",
            [](ViewTrial& trial) {
                const auto base = trial.map();
                // The minimum over a single map is that map, so the result is each value squared.
                // One change of the base reaches the view on two paths, directly and through the
                // minimum, and the outcome must not mix an old factor with a new one.
                trial.expectMap(base | elementAggregate(std::multiplies(), MinValueMap<int, int>::create({base})), [=] {
                    IntMap squares;
                    for (const auto& [key, value] : base)
                        squares[key] = value * value;
                    return squares;
                });
            }},
           {"combine",
            [](ViewTrial& trial) {
                const auto first = trial.map(), second = trial.map();
                // The second function undoes the first, so a change can be applied to the running
                // sum. A key that has left both maps stays with 0, as in lastingSums.
                trial.expectMap(first | combine([](int, int sum, int value) { return sum + value; },
                                                [](int, int sum, int value) { return sum - value; }, second),
                                lastingSums({first, second}, [](int key, int) { return key; }));
            }},
           {"merge",
            [](ViewTrial& trial) {
                // The second map's keys start at 100. A key in both maps would be walked twice by
                // the merged view, whereas minimaOf keeps a single entry for it.
                const auto first = trial.map(), second = trial.map({.firstKey = 100});
                trial.expectMap(MergedMap<int, int>::create(first, second), [=] { return minimaOf({first, second}); });
            }},
           {"max",
            [](ViewTrial& trial) {
                const auto source = trial.seq({.highest = 49, .longest = 5});
                trial.expectThat(source | max(tens), [=](const SingleSeq<int>& best) {
                    // Must pass before the comparison below: a filled view then guarantees a
                    // filled source, and the maximum of an empty list is undefined.
                    ASSERT_EQ(best.empty(), source->empty());
                    if (best.hasContent()) {
                        // Compares the tens alone, because the element held among equals, say 41
                        // or 47, depends on the history of changes.
                        EXPECT_EQ(tens(best.content()), tens(std::ranges::max(source->toList())));
                    }
                });
            }},
           {"fixedLength", [](ViewTrial& trial) {
                const auto source = trial.seq({.longest = 6, .onlyAtTheEnd = true});
                trial.expect(source | toFixedLength(4, std::negate<int>()), [=] {
                    ViewTrial::Ints slots;
                    for (int slot = 0; slot < 4; ++slot)
                        slots.push_back(slot < source->Count() ? source->at(slot) : -slot);
                    return slots;
                });
            }});

TEST(MinValueMap, IsSilentAboutValuesAboveTheMinimum) {
    const auto floors = MutableMap<int, int>::create({{0, 5}}), bank = MutableMap<int, int>::create({{0, 3}});
    // Nothing but the log's registration holds this view, and that is enough to keep it working.
    EventLog log(MinValueMap<int, int>::create({floors, bank}));
    floors->update(0, 4);
    floors->remove(0);
    floors->add(0, 3);
    EXPECT_EQ(log.take(), "");
    bank->update(0, 9);
    floors->remove(0);
    bank->remove(0);
    // Once bank gives up the 3, floors supplies an equal minimum, which is announced as 3>3.
    // Without floors the 9 is left, and the key goes with its last source.
    EXPECT_EQ(log.take(), "0:3>3 0:3>9 -0:9");
}

TEST(ConsolidatedMap, AnnouncesAnUpdateOnceAndAMoveOldGroupFirst) {
    const auto source = MutableMap<int, int>::create({{1, 3}, {2, 4}});
    EventLog log(source | consolidate([](int, int value) { return tens(value); }));
    source->update(1, 5);
    source->update(2, 14);
    source->remove(1);
    // Both entries start in group 0 with the sum 7. The step from 3 to 5 is announced once, as
    // 7>9, not as a removal and an addition. The move of 4 to 14 first lowers group 0 to 5 and
    // then opens group 1. The emptied group stays with 0.
    EXPECT_EQ(log.take(), "0:7>9 0:9>5 +1:14 0:5>0");
}

TEST(MaxValueSingleSeq, KeepsItsElementAmongEqualKeys) {
    const auto source = MutableSeq<int>::create({50, 91, 92});
    EventLog log(source | max(tens));
    // The new element has the same key, 9, as the held 91, so the view does not switch to it
    // although it is larger and stands in front.
    source->insert(0, 93);
    EXPECT_EQ(log.take(), "");
    source->remove(91);
    // A new search settles on the first element with the highest key, which is now 93 ahead of 92.
    EXPECT_EQ(log.take(), "0:91>93");
}

TEST(MergedMap, ReadsASharedKeyFromTheFirstMapAndHasNoListOfKeys) {
    const auto merged =
        MergedMap<int, int>::create(MutableMap<int, int>::create({{1, 10}}), MutableMap<int, int>::create({{1, 20}}));
    EXPECT_EQ(merged->at(1), 10);
    // Walking the view yields the shared key's value from both maps, although a lookup stops at
    // the first.
    EXPECT_THAT(merged->Values().toList(), testing::ElementsAre(10, 20));
    EXPECT_THROW(merged->at(2), KeyNotFoundException);
    EXPECT_THROW(merged->keys(), NotSupportedException);
}

}  // namespace
}  // namespace Testing
