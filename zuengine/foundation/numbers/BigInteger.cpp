/*
 * Computes in the processor's 128-bit integers while values fit and moves to a Boost number when
 * they do not. Each arithmetic operator tries the small path first; otherwise it goes through
 * changeAsLarge, directly or by way of combineAsLarge, which applies the change to the Boost
 * number and returns to the small form as soon as the result fits. Every value therefore has
 * exactly one representation, and comparison, hashing and the narrowing conversions rely on that.
 */
#include "zuengine/foundation/numbers/BigInteger.h"

#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Text.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace ZuEngine {
namespace {

namespace mp = boost::multiprecision;
constexpr unsigned bitsInPlace = 768;  // up to 231 digits take only one allocation
using Integer = mp::number<mp::cpp_int_backend<bitsInPlace>, mp::et_off>;
using Limb = mp::limb_type;
using TwoLimbs = mp::double_limb_type;

constexpr int limbBits = 64;
// 10^19 is the largest power of ten below 2^64, which is about 1.8 * 10^19.
constexpr int limbDigits = 19;
static_assert(std::numeric_limits<Limb>::digits == limbBits);

// Indexed by exponent, from 10^0 to 10^19.
constexpr auto powersOfTen = [] {
    std::array<Limb, limbDigits + 1> powers{1};
    for (std::size_t exponent = 1; exponent < powers.size(); ++exponent)
        powers[exponent] = powers[exponent - 1] * 10;
    return powers;
}();

// Nearly every operation of the game scales by a single limb. The library's general routines make temporaries for it.

void multiplyInPlace(Integer& value, Limb factor) {
    // Works on the magnitude, lowest limb first, and leaves the sign alone. The factor must not be
    // zero, or zero limbs would stay at the top; isPositiveLimb sees to that in operator*=.
    auto& backend = value.backend();
    Limb carry = 0;
    for (Limb& limb : std::span(backend.limbs(), backend.size())) {
        // Cannot overflow: (2^64 - 1)^2 + (2^64 - 1) is still below 2^128.
        const TwoLimbs product = TwoLimbs{limb} * factor + carry;
        limb = static_cast<Limb>(product);
        carry = static_cast<Limb>(product >> limbBits);
    }
    if (carry != 0) {
        // Growing may move the limbs to other storage, so the pointer is fetched again afterwards.
        backend.resize(backend.size() + 1, backend.size() + 1);
        backend.limbs()[backend.size() - 1] = carry;
    }
}

void divideInPlace(Integer& value, Limb divisor) {
    auto& backend = value.backend();
    Limb* const limbs = backend.limbs();
    Limb remainder = 0;
    // Long division from the highest limb down. The remainder stays below the divisor, so each
    // partial quotient fits one limb.
    for (std::size_t index = backend.size(); index-- > 0;) {
        const TwoLimbs dividend = TwoLimbs{remainder} << limbBits | limbs[index];
        limbs[index] = static_cast<Limb>(dividend / divisor);
        remainder = static_cast<Limb>(dividend) - limbs[index] * divisor;
    }
    // Drops leading zero limbs; asSmall judges by the limb count and would otherwise take a small
    // quotient for a large one.
    backend.normalize();
}

std::optional<__int128_t> asSmall(const Integer& value) {
    const auto& backend = value.backend();
    if (backend.size() > 2)
        return std::nullopt;
    // Joins the magnitude without a sign first, because that of the lowest value, 2^127, does not
    // fit the signed type.
    const TwoLimbs size = (backend.size() == 2 ? TwoLimbs{backend.limbs()[1]} << limbBits : 0) | backend.limbs()[0];
    const auto small = static_cast<__int128_t>(backend.sign() ? -size : size);
    // A sign that changed in the cast reveals an overflow: +2^127 turns negative and is refused,
    // while -2^127 is kept. Zero passes whatever the sign flag says.
    return small == 0 || (small < 0) == backend.sign() ? std::optional(small) : std::nullopt;
}

/// For values beyond one limb. The library's own conversion throws beyond the type's range.
template <class Real>
Real nearest(const Integer& value) {
    const Integer size = abs(value);
    // Counts the bits below the top 64. The value must be at least 2^64, or the unsigned
    // subtraction would wrap.
    const std::size_t dropped = msb(size) + 1 - limbBits;
    // The lowest bit stands for all the dropped ones, so that a near tie rounds the right way.
    const Limb top = (size >> dropped).convert_to<Limb>() | (lsb(size) < dropped);
    // Rounding happens once, in the cast of the top limb; ldexp then only moves the exponent and
    // gives infinity beyond the range.
    return static_cast<Real>(value.sign()) * std::ldexp(static_cast<Real>(top), static_cast<int>(dropped));
}

[[noreturn]] void failOverflow(const BigInteger& value) {
    throw OverflowException("The number " + value.toString() + " does not fit its integer type.");
}

}  // namespace

struct BigInteger::Large {
    Integer value;
};

// Defined here because delete needs the complete type, which the header only declares.
void BigInteger::DeleteLarge::operator()(Large* number) const noexcept {
    delete number;
}

BigInteger::Large* BigInteger::copyLarge() const {
    return new Large(*large);
}

// These two are kept out of line so that the small paths of their callers stay short.

[[gnu::noinline]] BigInteger& BigInteger::changeAsLarge(const auto& change) {
    // Builds the large form from the halves before clearing them, as both must be 0 while it
    // exists.
    if (!large) {
        large.reset(new Large{small()});
        setSmall(0);
    }
    change(large->value);
    // Goes back to the halves when the result fits, which keeps one representation per value.
    if (const auto value = asSmall(large->value)) {
        setSmall(*value);
        large.reset();
    }
    return *this;
}

[[gnu::noinline]] BigInteger& BigInteger::combineAsLarge(const BigInteger& other, const auto& combine) {
    if (other.large)
        return changeAsLarge([&](Integer& value) { combine(value, other.large->value); });
    // Copied before changeAsLarge clears the halves, since other may be this very object, as in a
    // += a.
    const Integer operand(other.small());
    return changeAsLarge([&](Integer& value) { combine(value, operand); });
}

BigInteger BigInteger::fromDouble(double value) {
    // Must come before the finiteness test only for speed; the Boost route below also takes values
    // such as 1e20, which end up in the small form again.
    if (const auto whole = tryTruncateTo<std::int64_t>(value))
        return *whole;
    if (!std::isfinite(value))
        throw OverflowException("A big integer cannot hold " + formatNumber(value) + ".");
    return BigInteger().changeAsLarge([&](Integer& number) { number = Integer(value); });
}

BigInteger BigInteger::parse(std::string_view text) {
    if (auto value = tryParse(text))
        return std::move(*value);
    throw FormatException(formatText("\"{0}\" is not a whole number.", text));
}

std::optional<BigInteger> BigInteger::tryParse(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    // Removes one character or none, so a second sign is left over and fails the digit test.
    text.remove_prefix(negative || text.starts_with('+'));
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;

    BigInteger value;
    while (!text.empty()) {
        // Takes 18 digits at a time, which always fit 64 bits. Twenty digits are read as 18 and
        // then 2, the value being shifted by the length of each chunk before it is added.
        const std::string_view digits = text.substr(0, std::numeric_limits<std::int64_t>::digits10);
        value.shiftDecimal(static_cast<int>(digits.size())) += parseLong(digits);
        text.remove_prefix(digits.size());
    }
    return negative ? -value : value;
}

BigInteger BigInteger::pow(const BigInteger& base, int exponent) {
    // Checked before the cast to unsigned, which would turn -1 into an enormous exponent.
    if (exponent < 0)
        throw ArgumentOutOfRangeException("The exponent of a big integer cannot be negative.");
    return BigInteger(base).changeAsLarge(
        [&](Integer& value) { value = mp::pow(value, static_cast<unsigned>(exponent)); });
}

int BigInteger::sign() const {
    return large ? large->value.sign() : (small() > 0) - (small() < 0);
}

int BigInteger::toInt() const {
    // Compares the value with its own low bits read as an int: 2^31 reads back as -2^31 and fails.
    // The test of large is needed because its halves are 0 and would pass.
    if (large || small() != static_cast<int>(low))
        failOverflow(*this);
    return static_cast<int>(low);
}

std::int64_t BigInteger::toLong() const {
    if (large || small() != static_cast<std::int64_t>(low))
        failOverflow(*this);
    return static_cast<std::int64_t>(low);
}

double BigInteger::toDouble() const {
    return large ? nearest<double>(large->value) : static_cast<double>(small());
}

// Rounds straight to float, since a detour through double could round twice.
float BigInteger::toFloat() const {
    return large ? nearest<float>(large->value) : static_cast<float>(small());
}

std::string BigInteger::toString() const {
    return large ? large->value.str() : fmt::format("{}", small());
}

std::size_t BigInteger::hash() const {
    // The two forms never hold equal values, so they may hash differently.
    return large ? hash_value(large->value) : hashOf(low, high);
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    Small sum = 0;
    // The large checks come first, as small() reads 0 for a large number. On overflow the sum is
    // discarded and recomputed from the untouched operands.
    if (large || other.large || __builtin_add_overflow(small(), other.small(), &sum))
        return combineAsLarge(other, [](Integer& a, const Integer& b) { a += b; });
    return setSmall(sum);
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    Small difference = 0;
    if (large || other.large || __builtin_sub_overflow(small(), other.small(), &difference))
        return combineAsLarge(other, [](Integer& a, const Integer& b) { a -= b; });
    return setSmall(difference);
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    if (Small product = 0; !large && !other.large && !__builtin_mul_overflow(small(), other.small(), &product))
        return setSmall(product);
    // A large factor never qualifies, because its halves are 0. The limb is captured by value, so
    // it survives the clearing of the halves when other is this object.
    if (other.isPositiveLimb())
        return changeAsLarge([factor = other.low](Integer& value) { multiplyInPlace(value, factor); });
    return combineAsLarge(other, [](Integer& a, const Integer& b) { a *= b; });
}

// Both divisions keep a divisor of -1 from the processor, which traps when it divides the lowest value by it.

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.isZero())
        throw DivideByZeroException();
    if (!large && !other.large && other.small() != -1)
        return setSmall(small() / other.small());
    // Reached only with a large dividend, as small ones were handled above unless the divisor is
    // -1.
    if (other.isPositiveLimb())
        return changeAsLarge([divisor = other.low](Integer& value) { divideInPlace(value, divisor); });
    return combineAsLarge(other, [](Integer& a, const Integer& b) { a /= b; });
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.isZero())
        throw DivideByZeroException();
    if (!large && !other.large && other.small() != -1)
        return setSmall(small() % other.small());
    return combineAsLarge(other, [](Integer& a, const Integer& b) { a %= b; });
}

BigInteger& BigInteger::shiftDecimal(int places) {
    // Shifting by 25 multiplies by 10^19 and then by 10^6. Dividing in steps truncates to the same
    // result as one division would.
    for (; places > limbDigits; places -= limbDigits)
        *this *= powersOfTen.back();
    for (; places < -limbDigits; places += limbDigits)
        *this /= powersOfTen.back();
    return places >= 0 ? *this *= powersOfTen[places] : *this /= powersOfTen[-places];
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    if (large && other.large)
        return large->value.compare(other.large->value) <=> 0;
    // A large number lies beyond every small one, so its sign alone decides: -2^200 is less than
    // 5.
    if (large)
        return sign() <=> 0;
    return other.large ? 0 <=> other.sign() : small() <=> other.small();
}

}  // namespace ZuEngine
