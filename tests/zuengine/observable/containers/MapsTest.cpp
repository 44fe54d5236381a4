/*
 * Covers the observable map, the lists it derives from itself, the keyed set of records, and the
 * bulk functions that bring a collection to a wanted content. Changes are made on the map or set,
 * and EventLogs on it and on its lists record who hears what and in which order. Expected texts
 * therefore fix the sequence of writes and removals, not just the final content. Records are
 * handed out as pointers to const and are changed by copy and replacement.
 */
#include "../EventLog.h"
#include "tests/support/LogCapture.h"
#include "zuengine/observable/containers/BulkSync.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/containers/MutableMap.h"

#include <gmock/gmock.h>

#include <map>

using namespace ZuEngine;
using testing::ElementsAre;
using Testing::EventLog;
using testing::ThrowsMessage;

namespace {

using Levels = MutableMap<std::string, int>;

std::shared_ptr<Levels> abc() {
    return Levels::create({{"a", 1}, {"b", 2}, {"c", 3}});
}

// Removing "b" frees its slot and "d" moves in, so a walk over the map gives a, d, c. The key list
// made beforehand is kept by appending and gives a, c, d. The value list is first asked for after
// the changes and starts in slot order.
TEST(MutableMap, WalksInSlotOrderWhileAnEarlierListKeepsTheOrderOfArrival) {
    const auto map = abc();
    const auto keys = map->keys();
    const auto liveKeys = map->Keys();
    map->remove("b");
    map->upsert("d", 4);
    EXPECT_THAT(liveKeys, ElementsAre("a", "d", "c"));
    EXPECT_THAT(*keys, ElementsAre("a", "c", "d"));
    EXPECT_THAT(*map->values(), ElementsAre(1, 4, 3));
    EXPECT_EQ(map->keys(), keys);

    map->clear();
    map->addRange({{"x", 1}, {"y", 2}});
    // The slots freed by clear are handed out so that "y", added second, ends up in front of "x".
    EXPECT_THAT(liveKeys, ElementsAre("y", "x"));
}

TEST(MutableMap, FailsBeforeAnythingChanges) {
    const auto map = abc();
    EventLog log(map);
    EXPECT_THROW(map->add("a", 9), DuplicateKeyException);
    EXPECT_THROW(map->remove("x"), KeyNotFoundException);
    EXPECT_THROW(map->update("x", 9), KeyNotFoundException);
    EXPECT_THROW(map->at("x"), KeyNotFoundException);
    EXPECT_EQ(map->TryGetValue("x"), std::nullopt);
    EXPECT_EQ(map->getOrDefault("a"), 1);
    EXPECT_EQ(log.take(), "");

    const auto changeWhileWalking = [&] {
        // Even writing back the same value counts as a change and ends the walk.
        for (const auto& [key, value] : map)
            map->update(key, value);
    };
    EXPECT_THROW(changeWhileWalking(), InvalidOperationException);
}

TEST(MutableMap, ItsListsHearAChangeFirstAndTakeTheFirstEqualValue) {
    const auto map = MutableMap<int, int>::create({{1, 7}, {2, 7}});
    EventLog log(map);
    log.listen(map->pairs(), "p");
    log.listen(map->values(), "v");
    log.listen(map->keys(), "k");
    map->add(3, 7);
    // The lists are up to date before the map's own listeners run, although the log registered
    // with the map first.
    EXPECT_EQ(log.take(), "k+2:3 v+2:7 p+2:(3, 7) +3:7");
    map->update(2, 8);
    // The value list knows no keys and replaces the first 7 it finds, which stood for key 1. It
    // then holds 8, 7, 7, so removing key 3 takes index 1, not 2.
    EXPECT_EQ(log.take(), "v0:7>8 p1:(2, 7)>(2, 8) 2:7>8");
    map->remove(3);
    EXPECT_EQ(log.take(), "k-2:3 v-1:7 p-2:(3, 7) -3:7");
}

TEST(MutableMap, ADeferredDeliveryStillCarriesItsOwnPair) {
    const Testing::LogCapture quiet;
    const auto map = abc();
    // Runs inside the delivery of a's removal and registers before the log, so the log hears the
    // nested changes in relation to the outer one.
    const auto meddler = map->pairs()->onRemoved().registerOnce([&] {
        map->remove("b");
        map->add("d", 4);
    });
    EventLog log(map->pairs());
    map->remove("a");
    // The addition is another event and goes out at once. The removal of b waits for the running
    // removal of a, and must then carry (b, 2) and not the pair delivered before it.
    EXPECT_EQ(log.take(), "+1:(d, 4) -0:(a, 1) -0:(b, 2)");
}

TEST(MutableMap, AListAskedForInMidChangeGetsTheChangeOnce) {
    const auto map = abc();
    // Creates the value list while "d" is being added. It must not both copy the new value from
    // the map and receive it again as an addition.
    const auto asker = map->keys()->onAnyChange([&] { map->values(); });
    map->add("d", 4);
    EXPECT_THAT(*map->values(), ElementsAre(1, 2, 3, 4));
}

TEST(MutableMap, MirrorsValuesThatCannotBeCompared) {
    // std::function values have no equality, so the lists must find the entry to replace or remove
    // by other means than comparing values.
    const auto map = MutableMap<int, std::function<int()>>::create({{1, [] { return 1; }}, {2, [] { return 2; }}});
    const auto values = map->values();
    const auto pairs = map->pairs();
    map->update(2, [] { return 20; });
    map->remove(1);
    ASSERT_EQ(values->Count(), 1);
    EXPECT_EQ(values->at(0)(), 20);
    EXPECT_EQ(pairs->at(0).b()(), 20);
}

TEST(MutableMap, LivesAsLongAsOneOfItsListsIsHeldOrHeard) {
    auto map = abc();
    const std::weak_ptr<Levels> watched = map;
    auto values = map->values();
    map.reset();
    // The registration now stands in for the list pointer: it keeps the list, and through it the
    // map, alive until it is released.
    Registration listener = values->onAnyChange([] {});
    values.reset();
    EXPECT_FALSE(watched.expired());
    listener = nullptr;
    EXPECT_TRUE(watched.expired());
}

struct Floor {
    Floor(std::string id, int level) : id(std::move(id)), level(level) {}
    virtual ~Floor() = default;
    // Virtual, so that an update which copies a record through its base class keeps the derived
    // class; otherwise a Cellar would turn into a plain Floor.
    virtual std::shared_ptr<Floor> Clone() const { return std::make_shared<Floor>(*this); }
    std::string toString() const { return toText(level); }

    std::string id;
    int level;
};

struct Cellar : Floor {
    using Floor::Floor;
    std::shared_ptr<Floor> Clone() const override { return std::make_shared<Cellar>(*this); }
};

std::shared_ptr<const Floor> cellar(std::string id, int level) {
    return std::make_shared<Cellar>(std::move(id), level);
}

auto threeFloors() {
    return RecordSet<std::string, Floor>::create({cellar("a", 1), cellar("b", 2), cellar("c", 3)}, &Floor::id);
}

TEST(KeyedSet, UpdatesByCopyChangeAndReplace) {
    const auto floors = threeFloors();
    const auto before = floors->at("a");
    EventLog log(floors);
    floors->update("a", [](Floor& floor) { floor.level = 5; });
    // Without a change function the record is still replaced and announced, here as 2>2.
    floors->update("b", nullptr);
    // The key is compared after the function has run on the copy, so the held record keeps its id
    // and nothing is announced.
    EXPECT_THAT([&] { floors->update("c", [](Floor& floor) { floor.id = "x"; }); },
                ThrowsMessage<InvalidOperationException>("KeyedSet value is updated with different key"));
    EXPECT_THROW(floors->update("x", nullptr), KeyNotFoundException);
    EXPECT_EQ(log.take(), "a:1>5 b:2>2");
    // The update worked on a copy, so a pointer obtained earlier still sees level 1.
    EXPECT_EQ(before->level, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<const Cellar>(floors->at("a")));
}

TEST(KeyedSet, RemovesByRecordKeyAndPredicate) {
    const auto floors = threeFloors();
    EventLog log(floors);
    // Only the key of the argument matters: the record removed has level 2, not 9.
    floors->remove(cellar("b", 9));
    floors->upsertRange({cellar("d", 4), cellar("c", 6)});
    floors->removeWhere([](const auto& floor) { return floor->level % 2 == 0; });
    // Removal goes one key at a time, so "a" is already gone when "x" fails.
    EXPECT_THROW(floors->removeRange({"a", "x"}), KeyNotFoundException);
    EXPECT_EQ(log.take(), "-b:2 +d:4 c:3>6 -d:4 -c:6 -a:1");
}

TEST(BulkSync, WritesTheReplacementAndThenSettlesTheRestOfAMap) {
    const std::map<int, int> byNumber{{1, 5}};
    const auto letter = [](int number) { return std::string(1, static_cast<char>('a' + number)); };
    const auto twice = [](int value) { return 2 * value; };
    // Starting from a=1, b=2, c=3, the replacement is written first and the leftover keys are then
    // removed, or set to a computed value by resetWith. The function letter turns 1 into "b", and
    // twice turns 5 into 10. With a single key and value the order differs: the map is settled in
    // one walk, and a key not met on the way is added last.
    const std::pair<std::function<void(Levels&)>, std::string> cases[] = {
        {[](Levels& map) {
             replaceAll(map, {{"b", 5}, {"d", 4}});
         },
         "b:2>5 +d:4 -a:1 -c:3"},
        {[](Levels& map) {
             resetWith(map, {{"b", 5}}, [](const std::string&) { return 0; });
         },
         "b:2>5 a:1>0 c:3>0"},
        {[&](Levels& map) { replaceAll(map, byNumber, letter); }, "b:2>5 -a:1 -c:3"},
        {[&](Levels& map) { replaceAll(map, byNumber, letter, twice); }, "b:2>10 -a:1 -c:3"},
        {[&](Levels& map) { replaceAll(map, abc(), twice); }, "a:1>2 b:2>4 c:3>6"},
        {[](Levels& map) { replaceAll(map, "b", 7); }, "-a:1 b:2>7 -c:3"},
        {[](Levels& map) { replaceAll(map, std::string("z"), 7); }, "-a:1 -b:2 -c:3 +z:7"},
    };
    for (const auto& [sync, expected] : cases) {
        const auto map = abc();
        EventLog log(map);
        sync(*map);
        EXPECT_EQ(log.take(), expected);
    }

    const auto empty = Levels::create();
    EXPECT_THROW(replaceAll(*empty, {{"a", 1}, {"a", 2}}), DuplicateKeyException);
    // The first of the two equal keys was already written when the second one failed.
    EXPECT_EQ(empty->at("a"), 1);
}

TEST(BulkSync, BringsKeyedSetsSetsAndListsIntoLine) {
    const auto floors = threeFloors();
    EventLog log(floors);
    resetWith(*floors, {cellar("b", 5)}, [](const auto& floor) { return cellar(floor->id, 0); });
    replaceAll(*floors, {cellar("d", 4), cellar("a", 1)});
    EXPECT_EQ(log.take(), "b:2>5 a:1>0 c:3>0 +d:4 a:0>1 -b:5 -c:0");

    const auto set = ObservableSet<int>::create({1, 2, 3});
    log.listen(set);
    // The 4 is appended first. Removing 1 then shifts the rest, so 3 leaves from index 1.
    replaceAll(*set, {4, 2});
    EXPECT_EQ(log.take(), "+3:4 -0:1 -1:3");

    const auto seq = MutableSeq<int>::create({1, 2, 3});
    log.listen(seq);
    // Takes a length and a fill value: the list shrinks to one element, which becomes 0, and the
    // next call overwrites that and grows the list to two nines.
    replaceAll(*seq, 1, 0);
    replaceAll(*seq, 2, 9);
    EXPECT_EQ(log.take(), "-2:3 -1:2 0:1>0 0:0>9 +1:9");
}

}  // namespace
