/*
 * Pins the JSON text that records, enumerators, identifiers and time spans turn into, and how such
 * text is read back or refused. The record types are described with Boost.Describe, which lets the
 * serializer walk their bases and members. Serialize and Deserialize are called without any
 * converters, so the fixture installs those first. The later tests look up values by path in a
 * parsed document, where an absent value and a wrong one are treated differently.
 */
#include "zustage/services/web/json/JsonProtocol.h"

#include "zuengine/foundation/core/SlotDictionary.h"

#include <gmock/gmock.h>

#include <map>

using namespace ZuEngine;
using namespace ZuStage;
using namespace ZuStage::JsonProtocol;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// As a value Tool is written by name and Mood by number, so the round trip expects "Taper" and 1.
// As a dictionary key Mood is written by name too.
BOOST_DEFINE_ENUM_CLASS(Tool, Torch, Taper)
BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross)
[[maybe_unused]] bool isWrittenByName(Tool) {
    // Nothing here calls this overload directly, hence the maybe_unused; code elsewhere can find
    // it through the namespace of its argument.
    return true;
}

struct Worker {
    std::uint64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(Worker, (), (id))

struct Lighter : Worker {
    // The trailing underscore does not reach the JSON, where the member is called "name".
    std::string name_ = "new";
    Tool tool = Tool::Torch;
    Mood mood = Mood::Calm;
    float speed = 0;
    // The default of 5 lets a test tell a null that was read, giving nullopt, from one that was
    // ignored, leaving 5.
    std::optional<int> bonus = 5;
    TimeSpan shift;
    // The ticks converter serves the plain TimeSpan only: shift is written as 15000000, but this
    // optional one as "00:02:00". When empty it is left out of the text.
    std::optional<TimeSpan> rest;
    // Entries are written in the order they were given: the test puts Cross before Calm and
    // expects it so.
    SlotDictionary<Mood, std::vector<int>> tallies;
};
BOOST_DESCRIBE_STRUCT(Lighter, (Worker), (name_, tool, mood, speed, bonus, shift, rest, tallies))

struct Shape {
    virtual ~Shape() = default;
    virtual void writeJson(JsonWriter& writer, const JsonSerializer& serializer) const = 0;
};

struct Square final : Shape {
    void writeJson(JsonWriter& writer, const JsonSerializer& serializer) const override;

    int side = 3;
};
BOOST_DESCRIBE_STRUCT(Square, (), (side))

void Square::writeJson(JsonWriter& writer, const JsonSerializer& serializer) const {
    // writeFields and writeMember add members to an object that is already open, so both calls
    // must stand between beginObject and endObject. The area is computed, not described: 3 * 3
    // gives 9.
    writer.beginObject();
    serializer.writeFields(writer, *this);
    serializer.writeMember(writer, "area", side * side);
    writer.endObject();
}

// A tick is 100 nanoseconds, so 1.5 seconds are written as 15000000.
struct TicksConverter final : JsonConverter<TimeSpan> {
    void write(JsonWriter& writer, const TimeSpan& value) const override { writer.writeNumber(value.ticks()); }
    TimeSpan read(const JsonToken& token) const override { return TimeSpan::fromTicks(token.asLong()); }
};

struct JsonProtocolTest : testing::Test {
    JsonProtocolTest() {
        // GoogleTest makes a new fixture for each test, so the converters are set again before
        // every body that uses it.
        initialize({std::make_shared<GuidConverter>(), std::make_shared<TicksConverter>(),
                    std::make_shared<LocalizationKeyConverter>()});
    }
};

}  // namespace

TEST_F(JsonProtocolTest, ARecordSurvivesTheRoundTrip) {
    Lighter lighter;
    lighter.id = UINT64_MAX;
    lighter.name_ = "\"Wick\"\n\\ é";
    lighter.tool = Tool::Taper;
    lighter.mood = Mood::Cross;
    lighter.speed = 0.7f;
    lighter.shift = TimeSpan::fromSeconds(1.5);
    lighter.rest = TimeSpan::fromMinutes(2);
    lighter.tallies = {{Mood::Cross, {1, -2}}, {Mood::Calm, {}}};

    const std::string text = Serialize(lighter);
    EXPECT_EQ(text, R"({"id":18446744073709551615,"name":"\"Wick\"\u000a\\ é","tool":"Taper","mood":1,"speed":0.7,)"
                    R"("bonus":5,"shift":15000000,"rest":"00:02:00","tallies":{"Cross":[1,-2],"Calm":[]}})");
    // Lighter has no equality operator, so the second text is compared with the first.
    EXPECT_EQ(Serialize(Deserialize<Lighter>(text)), text);
}

TEST_F(JsonProtocolTest, WhateverIsWrittenReadsBack) {
    // A byte that is not valid UTF-8 comes back as the replacement character, the one value here
    // that does not return unchanged.
    EXPECT_EQ(Deserialize<std::string>(Serialize(std::string("a\xFF"))), "a\uFFFD");
    EXPECT_EQ(Deserialize<double>(Serialize(-HUGE_VAL)), -HUGE_VAL);
    EXPECT_TRUE(std::isnan(Deserialize<float>(Serialize(NAN))));
    const std::map<int, bool> flags{{-1, true}, {7, false}};
    EXPECT_EQ((Deserialize<std::map<int, bool>>(Serialize(flags))), flags);
}

TEST_F(JsonProtocolTest, NullsAreLeftOutAndIgnoredOnRequest) {
    EXPECT_THAT(Serialize(Lighter()), Not(HasSubstr("rest")));

    const JsonToken data = Deserialize(R"({"one":{"bonus":null,"name":null,"unknown":[]},"two":{"speed":null}})");
    // Without the flag a null empties the optional; with it, the member keeps its default. A float
    // cannot hold a null, so "two" throws and names the member. The unknown member does no harm.
    EXPECT_EQ(getObject<Lighter>(data, "one").bonus, std::nullopt);
    EXPECT_EQ(getObject<Lighter>(data, "one", {}, true).bonus, 5);
    EXPECT_EQ(getObject<Lighter>(data, "one", {}, true).name_, "new");
    EXPECT_THAT([&] { getObject<Lighter>(data, "two"); }, ThrowsMessage<JsonException>(HasSubstr("speed")));
}

TEST_F(JsonProtocolTest, EnumeratorsAreReadFromNamesAndNumbers) {
    // Names match whatever their case, and a number is accepted bare or as text.
    EXPECT_THAT(Deserialize<std::vector<Tool>>(R"(["taper","1",1])"), testing::Each(Tool::Taper));
    EXPECT_THROW(Deserialize<Tool>(R"("Spade")"), JsonException);
}

TEST_F(JsonProtocolTest, ASubclassWritesItselfThroughItsBase) {
    const std::vector<std::shared_ptr<const Shape>> shapes{std::make_shared<Square>(), nullptr};
    EXPECT_EQ(Serialize(shapes), R"([{"side":3,"area":9},null])");
}

TEST_F(JsonProtocolTest, AMissingPathGivesTheDefaultAndAWrongValueThrows) {
    const JsonToken data = Deserialize(R"({"items":[{"name":"oil","count":"12"}],"big":3000000000,"half":0.5})");
    EXPECT_EQ(getString(data, "items[0].name"), "oil");
    EXPECT_EQ(getInt(data, "items[0].count"), 12);
    // 3000000000 is beyond a 32-bit int, so getLong reads it while getInt must throw below.
    EXPECT_EQ(getLong(data, "big"), 3'000'000'000);
    // Each path leads nowhere: an absent key, an index past the end, a name asked of an array, an
    // index into a number.
    for (const char* path : {"a.b", "items[1].count", "items.count", "big[0]"})
        EXPECT_EQ(getInt(data, path, 7), 7) << path;
    // Here a value is present but is no int, such as an array, a word or a fraction, or the index
    // itself is malformed.
    for (const char* path : {"", "items", "items[0].name", "big", "half", "items[x]"})
        EXPECT_THROW(getInt(data, path), JsonException) << path;

    EXPECT_TRUE(getList<int>(data, "none").empty());
    EXPECT_THROW(getJArray(data, "big"), JsonException);
    EXPECT_THAT(getList(data, "items", [](const JsonToken& item) { return getInt(item, "count"); }), ElementsAre(12));
    // Throwing from the factory of the default proves that it is not called when the path exists.
    const auto unwanted = []() -> std::map<std::string, std::string> { throw Exception(); };
    EXPECT_EQ(getDictionary(data, "items[0]", unwanted).at("name"), "oil");

    for (const char* text : {"", "[]", R"({"a":)", "{} x"})
        EXPECT_THROW(Deserialize(text), JsonException) << text;
}

TEST_F(JsonProtocolTest, IdentifiersAndTextKeysAreTexts) {
    const std::string text = R"("0123abcd-0000-4000-8000-00000000ffff")";
    EXPECT_EQ(Serialize(Deserialize<Guid>(text)), text);
    const Guid fresh = Guid::newGuid();
    EXPECT_EQ(Deserialize<Guid>(Serialize(fresh)), fresh);
    EXPECT_EQ(Serialize(Guid()), R"("0")");
    for (const char* empty : {R"("0")", R"("")", "null"})
        EXPECT_TRUE(Deserialize<Guid>(empty).isEmpty());
    // A bare number, a text other than "0" that is too short, and a last digit outside the
    // hexadecimal range fail with FormatException, not JsonException.
    for (const char* malformed : {"0", R"("1")", R"("0123abcd-0000-4000-8000-00000000fffg")"})
        EXPECT_THROW(Deserialize<Guid>(malformed), FormatException) << malformed;

    // The key itself must be written, not the translation that this function supplies.
    LocalizationKey::setGetFunction([](const std::string&) { return "translated"; });
    EXPECT_EQ(Serialize(Deserialize<LocalizationKey>(R"("Title")")), R"("Title")");
}
