/*
 * Checks the helpers for dictionaries, enums, strings, callbacks, bit packing and type names,
 * mostly by comparing results with literal values. Several cases build on state left by the lines
 * before them: a dictionary is filled step by step and then printed whole, and one callback slot
 * is replaced, cleared and refilled while a string collects what ran. Arguments that alias the
 * container or the callback in use are covered too.
 */
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/foundation/containers/ValuePairs.h"
#include "zuengine/foundation/helpers/ActionExtension.h"
#include "zuengine/foundation/helpers/BitArrayExtension.h"
#include "zuengine/foundation/helpers/DictionaryExtension.h"
#include "zuengine/foundation/helpers/EnumExtension.h"
#include "zuengine/foundation/helpers/ObjectExtension.h"
#include "zuengine/foundation/helpers/ReflectionExtension.h"
#include "zuengine/foundation/helpers/StringExtensionMethods.h"

#include <gmock/gmock.h>

using namespace ZuEngine;
using testing::ElementsAre;

namespace {

// The one-byte underlying type matters to the parsing test: 257 does not fit, and cutting it down
// to eight bits would yield 1, which is Wood.
enum class Tier : std::int8_t { Wood = 1, Gold = 10, Unknown = -1 };
BOOST_DESCRIBE_ENUM(Tier, Wood, Gold, Unknown)

}  // namespace

TEST(DictionaryExtension, ReadsWithDefaults) {
    using namespace DictionaryExtension;
    SlotDictionary<std::string, int> levels{{"a", 1}, {"b", 1}};
    const auto view = asReadOnly(levels);
    // The fallback throws if it is called, which proves that it is not evaluated for a key that
    // exists.
    EXPECT_EQ(getOrElse(levels, "a", []() -> int { throw Exception(); }), 1);
    EXPECT_EQ(getOrElse(view, "c", [] { return 7; }), 7);
    EXPECT_EQ(keyOf(levels, 1), "a");
    EXPECT_FALSE(keyOf(levels, 2));

    // An existing key keeps its value, so "a" stays 1 and not 5, while "c" is added as 0. The
    // upsert then overwrites "b" in place and appends "d", before everything is multiplied by ten.
    ensureKey(levels, "a", 5);
    ensureKey(levels, "c");
    upsertRange(levels, {{"d", 4}, {"b", 2}});
    forLoopSetValue(levels, [](int level) { return level * 10; });
    // The view was taken before these changes and still shows them, so it reads through to the
    // dictionary and is no copy.
    EXPECT_EQ(StringExtensionMethods::joinString(view, ""), "(a, 10)(b, 20)(c, 0)(d, 40)");

    const SlotDictionary<int, Value> properties;
    EXPECT_EQ(getOrElse(properties, 1, ObjectExtension::toObject(true)), Value(true));
}

TEST(DictionaryExtension, FillsAndFlattensNestedCollections) {
    using namespace DictionaryExtension;
    SlotDictionary<int, std::vector<std::string>> lists;
    listAppend(lists, 1, "a");
    listAppend(lists, 2, "b");
    // The appended value lives inside the dictionary being changed. Growing the list, or adding
    // key 3 in the next line, may move it, so it has to stay readable until the insertion is done.
    listAppend(lists, 1, lists.at(1));
    listAppend(lists, 3, lists.at(2));
    EXPECT_THAT(flattenWithFilter(lists, [](int key) { return key != 2; }), ElementsAre("a", "a", "b"));

    SlotDictionary<int, SlotSet<int>> sets;
    setInsert(sets, 1, 5);
    setInsert(sets, 1, 5);
    EXPECT_THAT(sets.at(1), ElementsAre(5));

    Testing::LogCapture log;
    const SlotDictionary<int, SlotDictionary<int, char>> nested{{2, {{9, 'x'}, {1, 'y'}}}, {1, {{0, 'z'}}}};
    auto buffer = flattenValues(nested);
    // The buffer is still full from the line above. That logs an error, but the old content is
    // dropped, so three characters remain and not six.
    flattenValuesNonAlloc(nested, buffer);
    EXPECT_THAT(buffer, ElementsAre('x', 'y', 'z'));
    EXPECT_THAT(log.errors(), ElementsAre("Error: Expected empty collection buffer"));
}

TEST(EnumExtension, OnlyParseAsEnumTakesNumbers) {
    using namespace EnumExtension;
    EXPECT_EQ(parseAsEnum<Tier>("Gold"), Tier::Gold);
    EXPECT_EQ(parseAsEnum<Tier>("gOLD", true), Tier::Gold);
    EXPECT_EQ(parseAsEnum<Tier>("-1"), Tier::Unknown);
    // A number needs no matching enumerator: 7 becomes a Tier without a name.
    EXPECT_EQ(parseAsEnum<Tier>("+7"), Tier{7});
    EXPECT_THROW(parseAsEnum<Tier>("gold"), ArgumentException);
    EXPECT_THROW(parseAsEnum<Tier>(""), ArgumentException);
    EXPECT_THROW(parseAsEnum<Tier>("257"), OverflowException);

    EXPECT_EQ(tryParse<Tier>(" wood ", true), Tier::Wood);
    EXPECT_FALSE(tryParse<Tier>("wood"));
    EXPECT_FALSE(tryParse<Tier>("1"));
}

TEST(EnumExtension, ListsAndShufflesAllValues) {
    EXPECT_THAT(EnumExtension::getValuesAs<Tier>(), ElementsAre(Tier::Wood, Tier::Gold, Tier::Unknown));
    Random::seed(1);
    std::set<std::vector<Tier>> orders;
    for (int round = 0; round < 100; ++round)
        orders.insert(EnumExtension::getShuffledValuesAs<Tier>());
    // Three values have six orders; missing one of them in 100 even shuffles has a chance of less
    // than one in a million.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(StringExtensionMethods, JoinsCutsAndCounts) {
    using namespace StringExtensionMethods;
    const std::pair<std::string, const char*> cases[] = {
        {join({"a", "", ""}, ","), "a,,"},
        {join(", ", {"a", "b"}), "a, b"},
        {joinString(std::vector<int>(), ","), ""},
        {joinIList(std::vector<Value>{1, true}, "|"), "1|True"},
        {before("key=a=b", '='), "key"},
        {after("key=>a", "=>"), "a"},
        {before("key", '='), "key"},
        {after("key", '='), ""},
        {ReplaceFirst("a-b-c", "-", "+"), "a+b-c"},
        {ReplaceFirst("abc", "", "+"), "+abc"},
        {ReplaceFirst("abc", "-", "+"), "abc"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // Matches do not overlap: they are found at 0 and 2, and the last "a" is left over.
    EXPECT_EQ(containsCount("aaaaa", "aa"), 2);
    EXPECT_THROW(containsCount("a", ""), ArgumentException);
}

TEST(ActionExtension, ACallbackMayReplaceOrCallItself) {
    using namespace ActionExtension;
    std::string story;
    std::function<void(char)> slot;
    dispatch(slot, 'x');
    slot = [&, tail = std::string(40, '.')](char letter) {
        // Assigning to slot would destroy the running closure, whose tail is read in the next
        // line, so dispatch must keep the callable alive until it returns.
        slot = [&](char next) { story += next; };
        story += {letter, tail[0]};
    };
    dispatch(slot, 'a');
    dispatchAndClear(slot, 'b');
    EXPECT_FALSE(slot);

    slot = onceOnly([&](char letter) {
        story += letter;
        // The nested call finds the callback already used up and does nothing; otherwise it would
        // recurse without end.
        slot('x');
    });
    dispatch(slot, 'c');
    dispatch(slot, 'x');
    EXPECT_EQ(story, "a.bc");

    const auto absent = onceOnly(std::function<void()>());
    EXPECT_THROW(absent(), NullReferenceException);
    // The failed first call counts as the single use, so this one is silent.
    absent();
}

TEST(BitArrayExtension, PacksBitsAndBytes) {
    using namespace BitArrayExtension;
    // The first bit is the lowest: 1 + 4 + 8 = 13.
    EXPECT_EQ(getInt({true, false, true, true}), 13);
    EXPECT_EQ(getLong(std::vector(64, true)), -1);
    EXPECT_EQ(getLong(std::vector(36, true)), (1LL << 36) - 1);
    EXPECT_THROW(getInt(std::vector(33, false)), ArgumentException);

    std::array<std::uint8_t, 5> bytes{};
    toBytes(258, bytes, 1);
    EXPECT_THAT(bytes, ElementsAre(0, 2, 1, 0, 0));
    // Four bytes from index 2 would need six places, and the array has five.
    EXPECT_THROW(toBytes(0, bytes, 2), IndexOutOfRangeException);
    EXPECT_THROW(toBytes(0, bytes, -1), IndexOutOfRangeException);
}

TEST(ReflectionExtension, SpellsOutNestedTypes) {
    using Nested = ImmutablePair<IntPair, ImmutablePair<int, bool>>;
    EXPECT_EQ(ReflectionExtension::getParametersDeclaration({{typeid(Nested), "key"}, {typeid(int), "n"}}),
              "ZuEngine.ImmutablePair<ZuEngine.IntPair, ZuEngine.ImmutablePair<int, bool>> key, int n");
}
