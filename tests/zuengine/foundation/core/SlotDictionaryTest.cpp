/*
 * Checks the slot-based dictionary and set, whose iteration order follows the slots and not plain
 * insertion. Removing an entry frees its slot for a later one, which makes the order predictable.
 * Exact orders are tested on small cases, and a long random run is compared with std::map by
 * content only.
 */
#include "zuengine/foundation/core/SlotDictionary.h"

#include "zuengine/foundation/core/Random.h"
#include "zuengine/foundation/core/SlotSet.h"

#include <gmock/gmock.h>

#include <map>

namespace ZuEngine {
namespace {

using Letters = SlotDictionary<char, int>;
static_assert(std::ranges::forward_range<Letters> && std::ranges::forward_range<SlotSet<int>>);

std::string order(const Letters& letters) {
    return {letters.keys().begin(), letters.keys().end()};
}

TEST(SlotDictionary, ReusesTheSlotFreedLast) {
    Letters letters{{'a', 1}, {'b', 2}, {'c', 3}};
    letters.set('b', 5);
    letters.remove('a');
    // c was freed last, so x takes its slot; y gets the one a left, and z goes to the end.
    // Overwriting b did not move it.
    letters.remove('c');
    for (char key : {'x', 'y', 'z'})
        letters.add(key, 0);
    EXPECT_EQ(order(letters), "ybxz");
    EXPECT_THROW(letters.add('b', 0), DuplicateKeyException);
    EXPECT_THROW(letters.at('a'), KeyNotFoundException);
    EXPECT_EQ(letters.at('b'), 5);
}

TEST(SlotDictionary, AWalkFailsAfterAnyChange) {
    const std::function<void(Letters&)> changes[] = {[](Letters& l) { l.add('z', 0); },
                                                     [](Letters& l) { l.set('a', 0); },
                                                     [](Letters& l) { l.remove('a'); }, [](Letters& l) { l = {}; }};
    for (const auto& change : changes) {
        Letters letters{{'a', 1}};
        auto walk = letters.values().begin();
        change(letters);
        EXPECT_THROW(++walk, InvalidOperationException);
    }
}

TEST(SlotDictionary, AgreesWithAStandardMap) {
    Random::seed(1);
    SlotDictionary<std::string, std::unique_ptr<int>> dictionary;
    std::map<std::string, int> expected;
    for (int step = 0; step < 5000; ++step) {
        // Only 300 keys over 5000 steps, about a third of them removals, so slots are freed and
        // reused many times.
        const std::string key = toText(Random::nextInt(300));
        if (Random::nextInt(3) == 0) {
            ASSERT_EQ(dictionary.remove(key), expected.erase(key) == 1);
        } else {
            dictionary.set(key, std::make_unique<int>(step));
            expected[key] = step;
        }
    }
    std::map<std::string, int> walked;
    for (const auto& [key, value] : dictionary)
        walked[key] = *dictionary.at(key);
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(dictionary.size(), expected.size());
}

TEST(SlotSet, KeepsSlotOrderAndTakesNull) {
    int a = 0, b = 0;
    SlotSet<int*> set{&a, &b, &a};
    set.remove(&a);
    // The second &a was ignored as a duplicate, so one removal freed the first slot and null takes
    // it, ahead of &b. A dictionary refuses null as a key, unlike the set.
    EXPECT_TRUE(set.add(nullptr));
    EXPECT_THAT(set, testing::ElementsAre(nullptr, &b));
    EXPECT_THROW((SlotDictionary<int*, int>().contains(nullptr)), ArgumentNullException);
}

}  // namespace
}  // namespace ZuEngine
