// The big numbers against an independent computation on GMP, over seeded operands of 1 to 400 digits.

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Random.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zuengine/foundation/numbers/NumberText.h"

#include <fmt/format.h>
#include <gmpxx.h>
#include <gtest/gtest.h>

namespace ZuEngine {
namespace {

// Rounds per test. Each test reseeds Random, so a failing round comes back when its test is run
// alone.
constexpr int rounds = 3000;

// The exponent must not be negative, because GMP takes it as unsigned.
mpz_class tenTo(int exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

/// Half are short, where the decimal places matter, and some lie where the representation changes.
mpz_class randomInteger() {
    mpz_class value;
    if (Random::nextInt(4) == 0) {
        // A quarter of the operands lie on or right next to one of these powers of two.
        constexpr int edges[] = {0, 63, 64, 127, 128, 768};
        value = (mpz_class(1) << edges[Random::nextInt(std::size(edges))]) + Random::nextInt(-1, 2);
    } else {
        // The digit count is drawn once, up to 400 or 16. Leading digits may be zero, so the
        // number can turn out shorter.
        for (int digits = 1 + Random::nextInt(Random::nextInt(2) ? 400 : 16); digits > 0; --digits)
            value = value * 10 + Random::nextInt(10);
    }
    return Random::nextInt(2) ? value : -value;
}

// Numbers cross over as decimal text, so a parsing error would surface in all three tests.
BigInteger own(const mpz_class& value) {
    return BigInteger::parse(value.get_str());
}

// Stands for mantissa / 10^accuracy. The fields are filled in declaration order, so the braces in
// random() draw the mantissa first and the sequence stays reproducible.
struct Reference {
    static Reference random() { return {randomInteger(), 6 * Random::nextInt(3)}; }

    // Multiplies before dividing to keep digits, and truncates toward zero: 1234567 at accuracy 6
    // gives 1 for target 0.
    mpz_class at(int target) const { return mantissa * tenTo(target) / tenTo(accuracy); }
    BigIntFloat actual() const { return {own(mantissa), static_cast<std::uint8_t>(accuracy)}; }
    std::string form() const { return fmt::format("{}e-{}", mantissa.get_str(), accuracy); }

    mpz_class mantissa;
    int accuracy;
};

std::string form(const BigIntFloat& value) {
    return fmt::format("{}e-{}", value.bigInteger().toString(), value.accuracy());
}

Reference sum(const Reference& a, const Reference& b) {
    // A zero operand returns the other one untouched, even with 12 places; otherwise both are cut
    // to six places before adding.
    return b.mantissa == 0 ? a : a.mantissa == 0 ? b : Reference{a.at(6) + b.at(6), 6};
}

// The order of the cases matters. A zero dividend wins over a zero divisor, and operands equal at
// six places give a plain 1. After that, a divisor that vanishes at six places means an exception
// is expected. Otherwise 1 / 3 becomes 10^12 / (3 * 10^6) = 333333 at six places.
std::optional<Reference> quotient(const Reference& a, const Reference& b) {
    if (a.mantissa == 0)
        return a;
    if (b.mantissa != 0 && a.at(6) == b.at(6))
        return Reference{1, 0};
    return b.at(6) == 0 ? std::nullopt : std::optional(Reference{a.at(12) / b.at(6), 6});
}

std::string displayText(const mpz_class& value, bool scientific) {
    const mpz_class size = abs(value);
    if (size < 1000)
        return value.get_str();
    int exponent = 0;
    for (mpz_class rest = size; rest >= 10; rest /= 10)
        ++exponent;
    // The three leading digits, truncated: 19999 has exponent 4, so 19999 / 100 gives 199, shown
    // below with one decimal as "19.9k".
    const long lead = mpz_class(size / tenTo(exponent - 2)).get_si();
    const char* sign = value < 0 ? "-" : "";
    if (scientific)
        return fmt::format("{}{:.2f}e{}", sign, lead / 100.0, exponent);

    std::string suffix = "aa";
    // Counts up one suffix per three powers instead of computing it, which keeps the check
    // independent; after "az" comes "ba".
    for (int power = 15; power + 3 <= exponent; power += 3)
        suffix = suffix[1] == 'z' ? std::string{char(suffix[0] + 1), 'a'} : std::string{suffix[0], char(suffix[1] + 1)};
    if (exponent < 15)
        suffix = "kmbt"[exponent / 3 - 1];
    const int decimals = 2 - exponent % 3;
    return fmt::format("{}{:.{}f}{}", sign, lead / tenTo(decimals).get_d(), decimals, suffix);
}

std::string displayText(const Reference& value, bool scientific) {
    const mpz_class whole = value.at(0);
    // Without a fraction, or from 100 upward, the decimals are dropped and the whole part is
    // formatted alone.
    if (abs(whole) >= 100 || value.mantissa % tenTo(value.accuracy) == 0)
        return displayText(whole, scientific);
    const int decimals = abs(whole) >= 10 ? 1 : 2;
    const double shown = std::abs(value.at(decimals).get_d()) / tenTo(decimals).get_d();
    // The sign comes from the mantissa because the shown digits may all be zero: -0.000001 becomes
    // "-0.00".
    return fmt::format("{}{:.{}f}", value.mantissa < 0 ? "-" : "", shown, decimals);
}

TEST(GmpComparison, BigIntegerArithmetic) {
    Random::seed(1);
    for (int round = 0; round < rounds; ++round) {
        const mpz_class a = randomInteger(), b = randomInteger();
        const BigInteger x = own(a), y = own(b);
        SCOPED_TRACE(a.get_str() + " and " + b.get_str());
        ASSERT_EQ((x + y).toString(), mpz_class(a + b).get_str());
        ASSERT_EQ((x - y).toString(), mpz_class(a - b).get_str());
        ASSERT_EQ((x * y).toString(), mpz_class(a * b).get_str());
        ASSERT_EQ(x < y, a < b);
        // The same value reached through a larger or smaller intermediate must also hash alike,
        // whatever form it ended up in.
        ASSERT_TRUE(x + y - y == x && (x + y - y).hash() == x.hash());
        if (b != 0) {
            // Compared as numbers, which also catches a zero that kept a minus sign.
            ASSERT_TRUE(x / y == own(a / b));
            ASSERT_TRUE(x % y == own(a % b));
        }
        // Operands of 400 digits can exceed the double range and are skipped here.
        if (const double nearby = a.get_d(); std::isfinite(nearby)) {
            ASSERT_DOUBLE_EQ(x.toDouble(), nearby);
            ASSERT_EQ(BigInteger(nearby).toString(), mpz_class(nearby).get_str());
        }
    }
}

TEST(GmpComparison, BigIntFloatArithmetic) {
    Random::seed(2);
    for (int round = 0; round < rounds; ++round) {
        const Reference a = Reference::random();
        // One round in ten makes both operands equal at six places, which random numbers would
        // hardly ever do.
        const Reference b = Random::nextInt(10) == 0 ? Reference{a.at(6), 6} : Reference::random();
        const BigIntFloat x = a.actual(), y = b.actual();
        SCOPED_TRACE(a.form() + " and " + b.form());
        // Comparing the forms checks the accuracy too, so 1 at zero places and 1000000 at six
        // places would not match.
        ASSERT_EQ(form(x + y), sum(a, b).form());
        ASSERT_EQ(form(x - y), sum(a, {-b.mantissa, b.accuracy}).form());
        const Reference product{a.at(6) * b.at(6), 12};
        ASSERT_EQ(form(x * y), product.form());
        ASSERT_EQ(form(x * y + x), sum(product, a).form());
        // The product enters with 12 places and is cut to six before it is multiplied again.
        ASSERT_EQ(form(y * -(x * y)), (Reference{b.at(6) * -product.at(6), 12}.form()));
        if (const auto expected = quotient(a, b))
            ASSERT_EQ(form(x / y), expected->form());
        else
            ASSERT_THROW(x / y, DivideByZeroException);
        ASSERT_EQ(x.CompareTo(y), sgn(a.at(6) - b.at(6)));
        ASSERT_TRUE(x != y || x.hash() == y.hash());
        ASSERT_EQ(BigInteger(x).toString(), a.at(0).get_str());
    }
}

TEST(GmpComparison, NumberText) {
    Random::seed(3);
    for (int round = 0; round < rounds; ++round) {
        const Reference value = Reference::random();
        // The switch is shared by the whole program and is not restored. The last round, 2999,
        // leaves it off because 2999 % 4 is 3; another round count could leave it on for later
        // tests.
        const bool scientific = BigIntegerExtension::useScientificNotation = round % 4 == 0;
        ASSERT_EQ(BigIntegerExtension::toDisplayString(own(value.mantissa)), displayText(value.mantissa, scientific));
        ASSERT_EQ(value.actual().toString(), displayText(value, scientific)) << value.form();
    }
}

}  // namespace
}  // namespace ZuEngine
