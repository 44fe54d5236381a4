/*
 * Checks views that give access by key: groupings of a list, filtered and mapped maps, and lists
 * indexed by a key computed from their elements. The grouped cases rebuild the expected entries
 * from the source, and for groupings also watch that the list behind a key stays the same object.
 * The single tests fix the order of key and element events, and what happens when a key changes or
 * is already taken.
 */
#include "../EventLog.h"
#include "ViewTrial.h"
#include "tests/support/LogCapture.h"
#include "zuengine/observable/views/Grouping.h"
#include "zuengine/observable/views/IndexedCollection.h"
#include "zuengine/observable/views/KeyMappedMap.h"

using namespace ZuEngine;

namespace Testing {
namespace {

using IntMap = ViewTrial::IntMap;

// For the non-negative numbers used here the keys are 0 to 3, which is the range that the grouping
// check walks through.
int byFour(int number) {
    return number % 4;
}

int negated(int number) {
    return -number;
}

/// Checks a grouping by `byFour` of the elements that pass, and that no key ever changes its list.
auto groupsOf(SeqPtr<int> source, Predicate<int> filter) {
    // The map of lists sits behind a shared pointer, so it lasts from one call of the check to the
    // next, even if the closure is copied.
    return [=, seen = std::make_shared<std::map<int, const Seq<int>*>>()](Group<int, int>& groups) {
        for (int key = 0; key < 4; ++key) {
            const auto hasKey = [key](int number) { return byFour(number) == key; };
            // Tests the key without the filter: a group whose elements are all filtered out keeps
            // its key and shows an empty list.
            EXPECT_EQ(groups.ContainsKey(key), std::ranges::any_of(*source, hasKey));
            // Even keys are asked for early, odd ones are left for the grouping to meet.
            if (!isEven(key) && !groups.ContainsKey(key))
                continue;
            const SeqPtr<int> list = groups.at(key);
            EXPECT_EQ(list->toList(), where(source, [&](int number) { return hasKey(number) && filter(number); }));
            // emplace leaves an existing entry alone, so this compares the list with the first one
            // ever seen for the key. The raw pointers serve as identities and are not
            // dereferenced.
            EXPECT_EQ(seen->emplace(key, list.get()).first->second, list.get());
        }
    };
}

VIEW_CASES(Groups,
           {"grouping",
            [](ViewTrial& trial) {
                const auto source = trial.seq({.longest = 6});
                trial.expectThat(source | groupBy(byFour), groupsOf(source, [](int) { return true; }));
            }},
           {"oneGroup",
            [](ViewTrial& trial) {
                const auto source = trial.seq();
                // No variable holds the grouping, so the list has to keep following the source
                // without the caller's help. It is asked for whether or not key 1 exists yet.
                trial.expect((source | groupBy(byFour))->at(1),
                             [=] { return where(source, [](int number) { return byFour(number) == 1; }); });
            }},
           {"mappedLists", [](ViewTrial& trial) {
                const auto source = trial.seq({.longest = 6});
                const auto isSmall = [](int number) { return number < 10; };
                const auto smallOnes = [=](const auto& list) { return list | filterBy(isSmall); };
                // Filtering twice by the same test changes no contents, but it checks that a
                // mapped grouping can be mapped again and still offers lists for absent keys.
                trial.expectThat(source | groupBy(byFour) | mapValue(smallOnes) | mapValue(smallOnes),
                                 groupsOf(source, isSmall));
            }});

/// What `convert` makes of each entry of a map.
template <class Convert>
auto converted(MapPtr<int, int> source, Convert convert) {
    // Reads the source anew at each call. Since insert drops an entry whose key is already there,
    // the conversion must give distinct keys for the result to be complete.
    return [=] {
        IntMap result;
        for (const auto& [key, value] : source)
            result.insert(convert(key, value));
        return result;
    };
}

VIEW_CASES(KeyedMaps,
           {"filter",
            [](ViewTrial& trial) {
                const auto source = trial.map();
                // The predicate looks at the value; the key plays no part.
                trial.expectMap(source | filterBy(isEven),
                                [=] { return entriesWhere(source, [](int, int value) { return isEven(value); }); });
            }},
           {"mapValue",
            [](ViewTrial& trial) {
                const auto source = trial.map();
                trial.expectMap(source | mapValue(negated),
                                converted(source, [](int key, int value) { return std::pair(key, -value); }));
            }},
           {"mapKey",
            [](ViewTrial& trial) {
                const auto source = trial.map();
                // Needs both directions: source key 3 appears as 103, and a lookup of 103 has to
                // find its way back to 3.
                const auto shifted = mapKey([](int key) { return key + 100; }, [](int key) { return key - 100; });
                const auto expected = converted(source, [](int key, int value) { return std::pair(key + 100, value); });
                trial.expectMap(source | shifted, expected);
                trial.expectThat(source | shifted, [=](Map<int, int>& view) { expectLists(view, expected()); });
            }},
           {"indexBy",
            [](ViewTrial& trial) {
                // Equal elements would have equal keys, and indexBy refuses a repeated key.
                const auto source = trial.seq({.distinct = true});
                trial.expectMap(source | indexBy(negated), [=] {
                    IntMap result;
                    for (const int number : source)
                        result[-number] = number;
                    return result;
                });
            }},
           {"reIndexBy", [](ViewTrial& trial) {
                // The values become the keys here, so they have to be distinct, which a map does
                // not ensure by itself.
                const auto source = trial.map({.distinct = true});
                trial.expectMap(source | reIndexBy(negated),
                                converted(source, [](int, int value) { return std::pair(-value, value); }));
            }});

TEST(Grouping, AnnouncesKeysAndElementsInTheOrderInWhichTheirListsWereMade) {
    const auto source = MutableSeq<int>::create({1});
    const auto groups = source | groupBy(byFour);
    // The count is taken when a key arrives and then kept, so it tells whether the list already
    // held its element at that moment.
    const MapPtr<int, int> sizesOnArrival = groups | mapValue([](const SeqPtr<int>& list) { return list->Count(); });
    EventLog log;
    log.listen(sizesOnArrival, "key");
    log.listen(groups->at(1), "old");
    // Asking for key 2 makes its list although the source has no such element yet.
    log.listen(groups->at(2), "asked");

    source->removeAt(0);
    EXPECT_EQ(log.take(), "key-1:1 old-0:1");
    source->addRange({5, 6, 7});
    // The existing list for key 1 receives 5 before its key is announced, hence the size 1. Key 2
    // is announced with its list still empty, and 6 follows. The list for key 3 is new and arrives
    // already holding 7.
    EXPECT_EQ(log.take(), "old+0:5 key+1:1 key+2:0 asked+0:6 key+3:1");

    // Unregistering stops the upkeep of the keys but not of the lists: 5 leaves its list, yet no
    // key event follows and key 1 remains.
    groups->unregister();
    source->removeAt(0);
    EXPECT_EQ(log.take(), "old-0:5");
    EXPECT_TRUE(groups->ContainsKey(1));
}

TEST(IndexedCollection, AChangedKeyIsARemovalAndAnAdditionAndATakenOneFails) {
    const LogCapture quiet;
    const auto source = MutableSeq<int>::create({1, 2});
    const auto index = source | indexBy(byFour);
    EventLog log(index);
    source->update(0, 5);
    source->update(0, 3);
    EXPECT_THROW(source->add(6), EventFireException);
    // Replacing 1 by 5 keeps the key 1 and is an update; replacing 5 by 3 moves the element from
    // key 1 to key 3. The refused 6 would need key 2, which belongs to the element 2, and so
    // leaves no event.
    EXPECT_EQ(log.take(), "1:1>5 -1:5 +3:3");
    EXPECT_EQ(index->values(), source);
    // The source kept the 6 although the addition threw, so it now holds two elements with key 2
    // and a new index cannot be built.
    EXPECT_THROW((void)(source | indexBy(byFour)), DuplicateKeyException);
}

}  // namespace
}  // namespace Testing
