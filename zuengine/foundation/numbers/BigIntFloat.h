#pragma once

#include "zuengine/foundation/numbers/BigInteger.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace ZuEngine {

/// The decimal number of every formula that mixes unbounded amounts with fractional factors: a big integer and a
/// count of decimal places. Operations first cut their operands to six places, toward zero and never rounding, so
/// values that differ only further down are equal.
class BigIntFloat {
public:
    /// From this magnitude on a double is taken as a whole number, because scaling it would overflow.
    static constexpr double MaxDouble = std::numeric_limits<double>::max() / 1e6;

    BigIntFloat() = default;
    /// The value bigInteger / 10^inputAccuracy.
    BigIntFloat(BigInteger bigInteger, std::uint8_t inputAccuracy = 0)
        : mantissa(std::move(bigInteger)), places(inputAccuracy) {}
    template <std::integral T>
    BigIntFloat(T value) : mantissa(value) {}
    /// A float's exact value shows through: 0.7f gives 0.699999. Throws OverflowException unless the value is finite.
    template <std::floating_point T>
    BigIntFloat(T value) : BigIntFloat(fromDouble(value)) {}

    static BigIntFloat Zero() { return {}; }
    static BigIntFloat One() { return 1; }

    /// The mantissa and its decimal places. Together they rebuild the value.
    BigInteger bigInteger() const { return mantissaAt(accuracy()); }
    std::uint8_t accuracy() const { return static_cast<std::uint8_t>(places + unwrittenZeros); }
    bool IsZero() const { return mantissa.isZero(); }

    /// Drops the fraction.
    explicit operator BigInteger() const { return mantissaAt(0); }
    /// Stops at the largest finite float.
    explicit operator float() const;

    /// The result has six places, but a zero operand gives the other one back with all of its own.
    BigIntFloat& operator+=(const BigIntFloat& other);
    BigIntFloat& operator-=(const BigIntFloat& other);
    /// The result has twelve places, of which the next operation keeps six.
    BigIntFloat& operator*=(const BigIntFloat& other);
    /// Zero divided by anything is zero. Otherwise a divisor that is zero at six places throws DivideByZeroException.
    BigIntFloat& operator/=(const BigIntFloat& other);

    BigIntFloat& operator++() { return *this += 1; }
    BigIntFloat& operator--() { return *this -= 1; }
    BigIntFloat operator++(int) { return std::exchange(*this, *this + 1); }
    BigIntFloat operator--(int) { return std::exchange(*this, *this - 1); }

    BigIntFloat operator-() const;
    friend BigIntFloat operator+(BigIntFloat a, const BigIntFloat& b) { return std::move(a += b); }
    friend BigIntFloat operator-(BigIntFloat a, const BigIntFloat& b) { return std::move(a -= b); }
    friend BigIntFloat operator*(BigIntFloat a, const BigIntFloat& b) { return std::move(a *= b); }
    friend BigIntFloat operator/(BigIntFloat a, const BigIntFloat& b) { return std::move(a /= b); }

    /// The operators by name, for passing to folds and views.
    static BigIntFloat Add(const BigIntFloat& a, const BigIntFloat& b) { return a + b; }
    static BigIntFloat Subtract(const BigIntFloat& a, const BigIntFloat& b) { return a - b; }
    static BigIntFloat Multiply(const BigIntFloat& a, const BigIntFloat& b) { return a * b; }
    static BigIntFloat Divide(const BigIntFloat& a, const BigIntFloat& b) { return a / b; }
    static BigIntFloat Negate(const BigIntFloat& a) { return -a; }
    static BigIntFloat Abs(const BigIntFloat& a) { return a.mantissa.sign() < 0 ? -a : a; }
    static bool LargerThan(const BigIntFloat& a, const BigIntFloat& b) { return a > b; }

    /// a / b held within [0, 1], for progress bars.
    static float DivideToFloat01(const BigIntFloat& a, const BigIntFloat& b);

    /// -1, 0 or 1.
    int CompareTo(const BigIntFloat& other) const;
    bool operator==(const BigIntFloat& other) const { return CompareTo(other) == 0; }
    std::weak_ordering operator<=>(const BigIntFloat& other) const { return CompareTo(other) <=> 0; }
    std::size_t hash() const;

    /// For players: three digits, truncated, as in "0.50", "12.3" and "1.23k". Whole numbers show no decimals.
    std::string toString() const;

private:
    static BigIntFloat fromDouble(double value);

    BigInteger mantissaAt(int accuracy) const;
    void AdjustPrecision(std::uint8_t accuracy);

    BigInteger mantissa;
    std::uint8_t places = 0;  // those in `mantissa`
    /// Further places, all zero. A product is not padded to its twelve, which the next operation would only undo.
    /// Not a byte: two bytes stored apart and then copied as one stall the processor, which costs a third of the speed.
    int unwrittenZeros = 0;
};

}  // namespace ZuEngine
