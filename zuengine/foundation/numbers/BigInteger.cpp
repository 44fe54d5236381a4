#include "zuengine/foundation/numbers/BigInteger.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Text.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <span>

namespace ZuEngine {
namespace {

namespace mp = boost::multiprecision;
using Integer = mp::number<mp::cpp_int_backend<>, mp::et_off>;
using Limb = mp::limb_type;
using TwoLimbs = mp::double_limb_type;

constexpr int limbBits = 64;
constexpr int limbDigits = 19;
static_assert(std::numeric_limits<Limb>::digits == limbBits);

constexpr auto powersOfTen = [] {
    std::array<Limb, limbDigits + 1> powers{1};
    for (std::size_t exponent = 1; exponent < powers.size(); ++exponent)
        powers[exponent] = powers[exponent - 1] * 10;
    return powers;
}();

// Nearly every operation of the game scales by a single limb. The library's general routines make temporaries for it.

void multiplyInPlace(Integer& value, Limb factor) {
    auto& backend = value.backend();
    Limb carry = 0;
    for (Limb& limb : std::span(backend.limbs(), backend.size())) {
        const TwoLimbs product = TwoLimbs{limb} * factor + carry;
        limb = static_cast<Limb>(product);
        carry = static_cast<Limb>(product >> limbBits);
    }
    if (carry != 0) {
        backend.resize(backend.size() + 1, backend.size() + 1);
        backend.limbs()[backend.size() - 1] = carry;
    }
}

void divideInPlace(Integer& value, Limb divisor) {
    auto& backend = value.backend();
    Limb* const limbs = backend.limbs();
    Limb remainder = 0;
    for (std::size_t index = backend.size(); index-- > 0;) {
        const TwoLimbs dividend = TwoLimbs{remainder} << limbBits | limbs[index];
        limbs[index] = static_cast<Limb>(dividend / divisor);
        remainder = static_cast<Limb>(dividend) - limbs[index] * divisor;
    }
    backend.normalize();
    if (value.is_zero())
        backend.sign(false);
}

bool isPositiveLimb(const Integer& value) {
    return value.backend().size() == 1 && value.sign() > 0;
}

const Integer& nonZero(const Integer& divisor) {
    if (divisor.is_zero())
        throw DivideByZeroException();
    return divisor;
}

template <class T>
T narrow(const Integer& value) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw OverflowException("The number " + value.str() + " does not fit its integer type.");
    return value.convert_to<T>();
}

/// The library's own conversion throws beyond the type's range.
template <class Real>
Real nearest(const Integer& value) {
    if (value.backend().size() == 1)
        return static_cast<Real>(value.sign()) * static_cast<Real>(*value.backend().limbs());
    const Integer size = abs(value);
    const std::size_t dropped = msb(size) + 1 - limbBits;
    // The lowest bit stands for all the dropped ones, so that a near tie rounds the right way.
    const Limb top = (size >> dropped).convert_to<Limb>() | (lsb(size) < dropped);
    return static_cast<Real>(value.sign()) * std::ldexp(static_cast<Real>(top), static_cast<int>(dropped));
}

}  // namespace

struct BigInteger::Number {
    Integer value;
};

BigInteger::Number& BigInteger::number() {
    static_assert(sizeof(Number) <= sizeof(BigInteger) && alignof(Number) <= alignof(BigInteger));
    return *std::launder(reinterpret_cast<Number*>(storage));
}

const BigInteger::Number& BigInteger::number() const {
    return *std::launder(reinterpret_cast<const Number*>(storage));
}

void BigInteger::construct(std::int64_t value) noexcept {
    ::new (storage) Number{value};
}

void BigInteger::construct(std::uint64_t value) noexcept {
    ::new (storage) Number{value};
}

void BigInteger::construct(double value) {
    if (const auto small = tryTruncateTo<std::int64_t>(value))
        construct(*small);
    else if (std::isfinite(value))
        ::new (storage) Number{Integer(value)};
    else
        throw OverflowException("A big integer cannot hold " + formatNumber(value) + ".");
}

BigInteger::BigInteger(const BigInteger& other) {
    ::new (storage) Number(other.number());
}

BigInteger::BigInteger(BigInteger&& other) noexcept {
    ::new (storage) Number(std::move(other.number()));
    other.number().value = 0u;  // the library leaves it without any limb, unfit to be read
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    number() = other.number();
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    number().value.swap(other.number().value);
    return *this;
}

BigInteger::~BigInteger() {
    number().~Number();
}

BigInteger BigInteger::parse(std::string_view text) {
    if (auto value = tryParse(text))
        return std::move(*value);
    throw FormatException(formatText("\"{0}\" is not a whole number.", text));
}

std::optional<BigInteger> BigInteger::tryParse(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative || text.starts_with('+'));
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;

    BigInteger value;
    while (!text.empty()) {
        const std::string_view digits = text.substr(0, std::numeric_limits<std::int64_t>::digits10);
        value.shiftDecimal(static_cast<int>(digits.size())) += parseLong(digits);
        text.remove_prefix(digits.size());
    }
    return negative ? -value : value;
}

BigInteger BigInteger::pow(const BigInteger& base, int exponent) {
    if (exponent < 0)
        throw ArgumentOutOfRangeException("The exponent of a big integer cannot be negative.");
    BigInteger power;
    power.number().value = mp::pow(base.number().value, static_cast<unsigned>(exponent));
    return power;
}

int BigInteger::sign() const {
    return number().value.sign();
}

int BigInteger::toInt() const {
    return narrow<int>(number().value);
}

std::int64_t BigInteger::toLong() const {
    return narrow<std::int64_t>(number().value);
}

double BigInteger::toDouble() const {
    return nearest<double>(number().value);
}

float BigInteger::toFloat() const {
    return nearest<float>(number().value);
}

std::string BigInteger::toString() const {
    return number().value.str();
}

std::size_t BigInteger::hash() const {
    return hash_value(number().value);
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    number().value += other.number().value;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    number().value -= other.number().value;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    if (const Integer& factor = other.number().value; isPositiveLimb(factor))
        multiplyInPlace(number().value, *factor.backend().limbs());
    else
        number().value *= factor;
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (const Integer& divisor = other.number().value; isPositiveLimb(divisor))
        divideInPlace(number().value, *divisor.backend().limbs());
    else
        number().value /= nonZero(divisor);
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    number().value %= nonZero(other.number().value);
    return *this;
}

BigInteger& BigInteger::shiftDecimal(int places) {
    while (places != 0) {
        const int step = std::clamp(places, -limbDigits, limbDigits);
        if (step > 0)
            multiplyInPlace(number().value, powersOfTen[step]);
        else
            divideInPlace(number().value, powersOfTen[-step]);
        places -= step;
    }
    return *this;
}

BigInteger BigInteger::operator-() const {
    BigInteger negated = *this;
    negated.number().value.backend().negate();
    return negated;
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    return number().value.compare(other.number().value) <=> 0;
}

}  // namespace ZuEngine
