/*
 * Checks how values become text and how text becomes values: enum names, format strings, number
 * patterns, parsing, range-checked conversions, UTF-8 and the dynamically typed Value. The same
 * text rules serve toText and formatText, so a type prints alike in both. Parsing is strict and
 * throws on anything left over. The string functions count in UTF-16 units although the text is
 * stored as UTF-8.
 */
#include "zuengine/foundation/core/Text.h"

#include "zuengine/foundation/core/Utf8.h"
#include "zuengine/foundation/core/Value.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

enum class Tier { Unknown = -1, Gold = 2, default_ = 0 };
BOOST_DESCRIBE_ENUM(Tier, Unknown, Gold, default_)

ZU_DEFINE_LARGE_ENUM_CLASS(Card, A0, A1, A2, A3, A4, A5, A6, A7, A8, A9, B0, B1, B2, B3, B4, B5, B6, B7, B8, B9, C0, C1,
                           C2, C3, C4, C5, C6, C7, C8, C9, D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, E0, E1, E2, E3, E4,
                           E5, E6, E7, E8, E9, F0, F1, F2, F3, F4, F5, F6, F7, F8, F9)

struct Lamp {
    std::string toString() const { return "lit"; }
};
struct Gloom {};
// Stays incomplete on purpose: printing a pointer to such a type must still compile, and gives the
// pointer's own type name.
struct Undefined;

TEST(Enums, NamesValuesAndParsing) {
    // Values sort as unsigned numbers, so -1 comes last and not first.
    EXPECT_THAT(enumValues<Tier>(), testing::ElementsAre(Tier::default_, Tier::Gold, Tier::Unknown));
    // The trailing underscore only avoids the C++ keyword and is left out of the name.
    EXPECT_EQ(enumName(Tier::default_), "default");
    EXPECT_EQ(enumName(Tier{7}), "7");
    EXPECT_EQ(tryParseEnum<Tier>("gold", true), Tier::Gold);
    EXPECT_EQ(tryParseEnum<Tier>("gold"), std::nullopt);
    // Numbers are not accepted as names, although an undeclared value prints as one.
    EXPECT_EQ(tryParseEnum<Tier>("2"), std::nullopt);
    EXPECT_EQ(enumValues<Card>().size(), 60u);
    EXPECT_EQ(enumName(Card::F9), "F9");
}

TEST(Text, EveryKindOfValueHasOneText) {
    // The float prints as its shortest text, not as the widened 0.699999988, and a uint8_t as a
    // number, not as a character.
    EXPECT_EQ(formatText("{0} {1} {2} {3} {4} {5}", true, Tier::Gold, 0.7f, "wick", std::uint8_t{7}, 'x'),
              "True Gold 0.7 wick 7 x");
    EXPECT_EQ(
        formatText("{0}|{1}|{2}|{3}", std::make_shared<Lamp>(), std::optional<int>(), Gloom{}, std::pair(1, false)),
        "lit||Gloom|(1, False)");
    EXPECT_EQ(toText(std::shared_ptr<Undefined>()), "shared_ptr");
}

TEST(Text, FormatsFields) {
    // Doubled braces stand for literal ones. A positive width aligns right, so 5 becomes two
    // spaces and 5; a negative one aligns left.
    EXPECT_EQ(formatText("{{{1:F2}}} {0,3}|{0,-3}|", 5, 0.5), "{0.50}   5|5  |");
    EXPECT_EQ(formatText("+{0:P0} {1}", std::vector<Value>{0.25f, "off"}), "+25% off");
    // With a single argument {1} is out of range; the other cases are malformed, or name an
    // unknown format.
    for (const char* broken : {"{1}", "{", "}", "{}", "{0", "{a}", "{-1}", "{0,x}", "{0:Q}"})
        EXPECT_THROW(formatText(broken, 1), FormatException) << broken;
}

TEST(Numbers, Patterns) {
    // Halves round away from zero, judged by the decimal text: 2.675 gives 2.68 although the
    // stored double lies slightly below it. A negative number that rounds to zero loses its sign.
    // A # prints a digit only when needed, so 0.05 under "0.#%" is 5%, while 0.1255 becomes 12.55
    // and then 12.6%.
    const std::tuple<double, const char*, const char*> cases[] = {{0, "", "0"},
                                                                  {-1234.5, "", "-1234.5"},
                                                                  {1e15, "", "1E+15"},
                                                                  {1e5, "", "100000"},
                                                                  {1.5e-5, "", "1.5E-05"},
                                                                  {0.0001, "", "0.0001"},
                                                                  {2.5, "F0", "3"},
                                                                  {2.675, "F2", "2.68"},
                                                                  {9.999, "F2", "10.00"},
                                                                  {-0.001, "F2", "0.00"},
                                                                  {0.005, "F2", "0.01"},
                                                                  {0, "P2", "0.00%"},
                                                                  {12.5, "P0", "1,250%"},
                                                                  {0.05, "0.#%", "5%"},
                                                                  {0.1255, "0.#%", "12.6%"},
                                                                  {7, "00", "07"},
                                                                  {1234567.891, "#,##0.0", "1,234,567.9"},
                                                                  {1.5, "x0.00", "x1.50"},
                                                                  {NAN, "F2", "NaN"}};
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(formatNumber(value, pattern), text) << value << " as " << pattern;
    // The precision counts digits only, so the sign comes on top of the two.
    EXPECT_EQ(formatNumber(-3, "D2"), "-03");
    EXPECT_EQ(formatNumber(255, "X4"), "00FF");
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(parseInt(" +42 "), 42);
    EXPECT_EQ(parseFloat("-7e-1"), -0.7f);
    EXPECT_TRUE(parseBool("tRUE"));
    // Well-formed but one above the int maximum, so it is an overflow and not a format error.
    EXPECT_THROW(parseInt("2147483648"), OverflowException);
    EXPECT_THROW(parseBool("1"), FormatException);
    for (const char* broken : {"", "+", "+-1", "1.0", "1 2", "0x1"})
        EXPECT_THROW(parseLong(broken), FormatException) << broken;
}

TEST(Numbers, ConversionsCheckTheRange) {
    // The fraction is cut before the range is checked, so a value slightly below the minimum still
    // fits.
    EXPECT_EQ(truncateTo<int>(-2147483648.9), std::numeric_limits<int>::min());
    // 2^63 is one more than the largest int64_t, but converting that limit to double rounds it up
    // to 2^63, so a plain "greater than" check would let this through.
    EXPECT_THROW(truncateTo<std::int64_t>(0x1p63), OverflowException);
    EXPECT_THROW(truncateTo<int>(NAN), OverflowException);
    EXPECT_EQ(saturateTo<int>(1e30), std::numeric_limits<int>::max());
}

TEST(Utf8, CountsUnitsAndNeverCutsACharacter) {
    const std::string text = "aé灯🔥z";
    EXPECT_EQ(Utf8::encode(Utf8::decode(text)), text);
    EXPECT_EQ(Utf8::toUtf16(text), u"aé灯🔥z");
    // The flame takes two UTF-16 units and the others one each: 1 + 1 + 1 + 2 + 1 = 6.
    EXPECT_EQ(Utf8::length(text), 6);
    EXPECT_EQ(Utf8::indexOf(text, "z"), 5);
    // Three units from 1 would end inside the flame, so it is left out. The next call starts at
    // its second unit and gets the whole character.
    EXPECT_EQ(Utf8::substring(text, 1, 3), "é灯");
    EXPECT_EQ(Utf8::substring(text, 4), "🔥z");
    // In order: a stray continuation byte, an overlong form, a surrogate, a truncated sequence and
    // a code point above U+10FFFF. Each bad byte becomes one replacement character, so the lengths
    // match.
    for (const char* malformed : {"\x80", "\xC0\x80", "\xED\xA0\x80", "\xF0\x9F", "\xF4\x90\x80\x80"})
        EXPECT_EQ(Utf8::decode(malformed), std::u32string(std::strlen(malformed), Utf8::replacementCharacter));
}

TEST(Utf8, TrimsEveryKindOfSpaceAtTheEndsOnly) {
    EXPECT_EQ(Utf8::trim("\u3000 a b\u00a0\t\n"), "a b");
    EXPECT_EQ(Utf8::trim("      "), "");
}

TEST(Value, CastsAreStrict) {
    const Value number = 3;
    EXPECT_EQ(number.as<int>(), 3);
    EXPECT_EQ(number.tryAs<float>(), nullptr);
    // No widening takes place: an int can be read back only as an int.
    EXPECT_THROW(number.as<std::int64_t>(), InvalidCastException);
    EXPECT_THROW(Value().as<int>(), InvalidCastException);
    EXPECT_TRUE(number != Value(3.0));
    // A C string is held as std::string, so both compare equal, whereas 3 and 3.0 differ by type.
    EXPECT_TRUE(Value("wick") == Value(std::string("wick")));
    EXPECT_TRUE(Value(nullptr) == Value());
}

TEST(Value, OwnsSmallAndLargeValues) {
    const auto lamp = std::make_shared<Lamp>();
    using Large = std::array<std::shared_ptr<Lamp>, 4>;
    // One value holds a single pointer and the other an array of four, so small and large contents
    // both go through copy, move and replacement.
    for (Value value : {Value(lamp), Value(Large{lamp})}) {
        Value copy = value;
        const Value moved = std::move(value);
        EXPECT_TRUE(copy == moved);
        copy = std::function<void()>([lamp] {});
    }
    // Only the local pointer is left, so each copy, including the one captured by the function,
    // was released exactly once.
    EXPECT_EQ(lamp.use_count(), 1);
}

}  // namespace
}  // namespace ZuEngine
