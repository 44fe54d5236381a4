/*
 * Checks the big integer and the decimal type built on it at their limits: parsing, conversion,
 * division by zero, use of a value as its own operand, and display text. A BigIntFloat is observed
 * through its integer and its accuracy, the number of decimal places that integer carries, so 0.7
 * at six places is 700000.
 */
#include "zuengine/foundation/numbers/BigIntFloat.h"

#include "tests/support/LogCapture.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/numbers/NumberText.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

namespace ZuEngine {
namespace {

BigInteger tenTo(int exponent) {
    return BigInteger::pow(10, exponent);
}

TEST(BigInteger, ParsesDecimalDigitsOnly) {
    // A leading zero does not switch to octal, so this is 10 and not 8.
    EXPECT_EQ(BigInteger::parse(" +010 "), 10);
    EXPECT_EQ(BigInteger::parse("-0").sign(), 0);
    for (const char* broken : {"", "-", "0x10", "1.0", "1e3", "--1", "1 000"})
        EXPECT_THROW(BigInteger::parse(broken), FormatException) << broken;
}

TEST(BigInteger, ChecksConversionsAndDivisors) {
    EXPECT_EQ(BigInteger(INT64_MIN).toLong(), INT64_MIN);
    EXPECT_THROW((BigInteger(INT32_MAX) + 1).toInt(), OverflowException);
    // Converting to double goes to infinity when out of range, whereas the integer conversion
    // above throws.
    EXPECT_EQ((-tenTo(400)).toDouble(), -INFINITY);
    EXPECT_THROW(BigInteger(1) / 0, DivideByZeroException);
    EXPECT_THROW(BigInteger(1) % 0, DivideByZeroException);
}

TEST(BigInteger, StaysUsableAfterAMove) {
    BigInteger large = tenTo(60);
    const BigInteger taken = std::move(large);
    // A moved-from number has to count as zero, not merely be destructible, for this sum to hold.
    EXPECT_EQ(large + taken, tenTo(60));
}

TEST(BigIntFloat, MayBeItsOwnOperand) {
    // The starts differ in form: a whole number, one with decimals, and a large product, so that
    // updating in place is tried with different operands.
    for (const BigIntFloat& start : {BigIntFloat(3), BigIntFloat(1.5), BigIntFloat(tenTo(60)) * 0.1234567 * 1.1}) {
        BigIntFloat sum = start, product = start;
        EXPECT_EQ(sum += sum, start + start);
        EXPECT_EQ(product *= product, start * start);
    }
}

TEST(BigIntFloat, TakesDoublesAtSixPlacesUnlessTheyAreTooLarge) {
    // The float nearest 0.7 is about 0.69999999, and the seventh place is cut off rather than
    // rounded.
    EXPECT_EQ(BigIntFloat(0.7f).bigInteger(), 699'999);
    EXPECT_EQ(BigIntFloat(-0.7).bigInteger(), -700'000);
    for (double sign : {1.0, -1.0}) {
        EXPECT_EQ(BigIntFloat(sign * BigIntFloat::MaxDouble).accuracy(), 0);
        EXPECT_EQ(BigIntFloat(sign * std::nextafter(BigIntFloat::MaxDouble, 0)).accuracy(), 6);
    }
    for (double broken : {NAN, INFINITY, -INFINITY})
        EXPECT_THROW(BigIntFloat{broken}, OverflowException);
}

TEST(BigIntFloat, BecomesAFloatWithinTheFiniteRange) {
    EXPECT_EQ(static_cast<float>(BigIntFloat(-7) / 2), -3.5f);
    EXPECT_EQ(static_cast<float>(BigIntFloat(tenTo(38))), 1e38f);
    // Values beyond the float range are clamped to the largest finite one and do not become
    // infinite.
    EXPECT_EQ(static_cast<float>(BigIntFloat(tenTo(39))), FLT_MAX);
    EXPECT_EQ(static_cast<float>(BigIntFloat(-tenTo(400))), -FLT_MAX);
}

TEST(BigIntFloat, RatiosForBars) {
    // Results are clamped to 0 through 1, so 3 / 2 gives 1 and -1 / 2 gives 0. Zero over zero is
    // 0, while another numerator over zero throws.
    const std::tuple<int, int, float> cases[] = {{3, 2, 1}, {-1, 2, 0},     {1, 4, 0.25f},
                                                 {0, 0, 0}, {-1, -2, 0.5f}, {2, 2, 1}};
    for (const auto& [a, b, ratio] : cases)
        EXPECT_EQ(BigIntFloat::DivideToFloat01(a, b), ratio) << a << " / " << b;
    EXPECT_THROW(BigIntFloat::DivideToFloat01(1, 0), DivideByZeroException);
}

TEST(NumberText, TruncatesToThreeDigits) {
    // Letter suffixes start at 10^15 and advance every three powers: 10^93 is (93 - 15) / 3 = 26
    // steps on, hence "ba". Step 675 is "zz", the last pair, so 10^2043 falls back to an exponent.
    const std::pair<BigIntFloat, const char*> cases[] = {{0, "0"},
                                                         {-0.000001, "-0.00"},
                                                         {0.5, "0.50"},
                                                         {99.999, "99.9"},
                                                         {BigIntFloat(1.5) * 2, "3"},
                                                         {-150.25, "-150"},
                                                         {19'999, "19.9k"},
                                                         {999'999, "999k"},
                                                         {tenTo(15), "1.00aa"},
                                                         {tenTo(93), "1.00ba"},
                                                         {tenTo(2042), "100zz"},
                                                         {tenTo(2043), "1.00e2043"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.toString(), text);
}

TEST(NumberText, FloatsDropTrailingZeros) {
    const Testing::LogCapture log;
    const std::tuple<float, int, const char*> cases[] = {
        {30, 0, "30"},       {2.5f, 2, "2.5"},          {9.999f, 2, "10"},
        {0.126f, 2, "0.13"}, {1e10f, 2, "10000000000"}, {0.5f, 0, "0.5"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FloatExtension::toDisplayString(value, decimals), text);
    // Two cases pass 0 decimals but there is one warning: the whole number 30 needs no places and
    // raises none.
    EXPECT_THAT(log.warnings(), testing::ElementsAre("Max decimal place must be greater than 0."));
}

}  // namespace
}  // namespace ZuEngine
