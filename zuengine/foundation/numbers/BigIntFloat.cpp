/*
 * Does decimal arithmetic on a BigInteger mantissa by bringing operands to a common number of
 * places. Sums and quotients end at six places, while a product just adds up the places of its
 * factors and leaves the cutting to whatever uses it next. Comparison, hashing and conversion go
 * through mantissaAt, which rescales a copy, whereas AdjustPrecision rescales the number itself.
 */
#include "zuengine/foundation/numbers/BigIntFloat.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace ZuEngine {
namespace {

constexpr std::uint8_t STANDARD_ACCURACY = 6;
// Dividends are scaled to this as well: twelve places over a divisor's six leave six in the
// quotient.
constexpr std::uint8_t productAccuracy = 2 * STANDARD_ACCURACY;
constexpr int standardScale = 1'000'000;

}  // namespace

BigIntFloat BigIntFloat::fromDouble(double value) {
    if (std::abs(value) >= MaxDouble)
        return BigInteger(value);
    return {BigInteger(standardScale * value), STANDARD_ACCURACY};
}

BigIntFloat::operator float() const {
    constexpr float largest = std::numeric_limits<float>::max();
    // Whole part and fraction are converted apart, since the scaled mantissa can exceed a float
    // when the value does not: 1e35 at six places is 1e41. Both parts carry the sign, so -2.5 is
    // -2 plus -0.5.
    const float whole = mantissaAt(0).toFloat();
    const float fraction = (mantissaAt(STANDARD_ACCURACY) % standardScale).toFloat() / standardScale;
    return std::clamp(whole + fraction, -largest, largest);
}

BigIntFloat& BigIntFloat::operator+=(const BigIntFloat& other) {
    if (other.IsZero())
        return *this;
    if (IsZero())
        return *this = other;
    AdjustPrecision(STANDARD_ACCURACY);
    if (other.places == STANDARD_ACCURACY)
        mantissa += other.mantissa;
    else
        mantissa += other.mantissaAt(STANDARD_ACCURACY);
    return *this;
}

BigIntFloat& BigIntFloat::operator-=(const BigIntFloat& other) {
    return *this += -other;
}

BigIntFloat& BigIntFloat::operator*=(const BigIntFloat& other) {
    if (other.places > STANDARD_ACCURACY)
        return *this *= BigIntFloat(other.mantissaAt(STANDARD_ACCURACY), STANDARD_ACCURACY);
    if (places > STANDARD_ACCURACY)
        AdjustPrecision(STANDARD_ACCURACY);
    // No rescaling is needed: 1.5 as 1500000 at six places times 2 at none gives 3000000 at six,
    // with six unwritten zeros. Both factors have at most six places here, so that count cannot be
    // negative.
    mantissa *= other.mantissa;
    places += other.places;
    unwrittenZeros = productAccuracy - places;
    return *this;
}

BigIntFloat& BigIntFloat::operator/=(const BigIntFloat& other) {
    if (IsZero())
        return *this;
    if (other.IsZero())
        throw DivideByZeroException();
    // Operands that compare equal give exactly 1, even if they differ below the sixth place.
    if (*this == other)
        return *this = One();
    // For 1 / 3 this is 10^12 / (3 * 10^6) = 333333, read as 0.333333.
    return *this = {mantissaAt(productAccuracy) / other.mantissaAt(STANDARD_ACCURACY), STANDARD_ACCURACY};
}

BigIntFloat BigIntFloat::operator-() const {
    BigIntFloat negated = *this;
    negated.mantissa = -mantissa;
    return negated;
}

float BigIntFloat::DivideToFloat01(const BigIntFloat& a, const BigIntFloat& b) {
    if (a.IsZero())
        return 0;
    if (b.IsZero())
        throw DivideByZeroException();
    if (a == b)
        return 1;
    if (a.mantissa.sign() != b.mantissa.sign())
        return 0;
    return Abs(a) > Abs(b) ? 1 : static_cast<float>(a / b);
}

int BigIntFloat::CompareTo(const BigIntFloat& other) const {
    // Mantissas with equal places can be compared as they are, but only up to six places; further
    // digits must not count.
    const auto order = places == other.places && places <= STANDARD_ACCURACY
                           ? mantissa <=> other.mantissa
                           : mantissaAt(STANDARD_ACCURACY) <=> other.mantissaAt(STANDARD_ACCURACY);
    return (order > 0) - (order < 0);
}

std::size_t BigIntFloat::hash() const {
    // Hashes the six-place form that CompareTo uses, so that equal values with different places
    // hash alike.
    return mantissaAt(STANDARD_ACCURACY).hash();
}

std::string BigIntFloat::toString() const {
    const BigInteger whole = mantissaAt(0);
    // The second test finds a missing fraction: the whole part, scaled back up, equals the
    // mantissa.
    if (whole.abs() >= 100 || BigIntFloat(whole).mantissaAt(places) == mantissa)
        return BigIntegerExtension::toDisplayString(whole);

    std::string digits = bigInteger().abs().toString();
    // Pads until one digit stands before the point: 0.5 at six places is "500000", becomes
    // "0500000" and ends as "0.50". The sign is added last, because a whole part of 0 would lose
    // it.
    if (digits.size() <= accuracy())
        digits.insert(0, accuracy() + 1 - digits.size(), '0');
    const std::size_t wholeDigits = digits.size() - accuracy();
    return (mantissa.sign() < 0 ? "-" : "") + digits.substr(0, 3).insert(wholeDigits, 1, '.');
}

BigInteger BigIntFloat::mantissaAt(int accuracy) const {
    BigInteger rescaled = mantissa;
    rescaled.shiftDecimal(accuracy - places);
    return rescaled;
}

void BigIntFloat::AdjustPrecision(std::uint8_t accuracy) {
    // std::exchange yields the old count while storing the new one, so going from twelve places to
    // six shifts by -6.
    if (accuracy != places)
        mantissa.shiftDecimal(accuracy - std::exchange(places, accuracy));
    unwrittenZeros = 0;
}

}  // namespace ZuEngine
