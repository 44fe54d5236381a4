#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ZuEngine {

ZU_EXCEPTION(ArithmeticException, Exception, "The operation has no result.");

/// A 64-bit number with 12 fraction bits, whose results are the same on every machine. Overflow wraps around, a
/// division by zero gives zero and a remainder by zero gives the dividend.
class FixedPoint {
public:
    static constexpr int SHIFT_AMOUNT = 12;
    static constexpr std::int64_t EncodedOne = 1 << SHIFT_AMOUNT;

    constexpr FixedPoint() = default;
    /// Implicit only from types of which every value fits.
    template <std::signed_integral T>
    constexpr explicit(sizeof(T) > sizeof(int)) FixedPoint(T whole) : raw(std::int64_t{whole} << SHIFT_AMOUNT) {}
    /// Halves go to the even step. Throws OverflowException if the value does not fit.
    explicit FixedPoint(double value);

    static constexpr FixedPoint CreateFromEncodedLong(std::int64_t encoded) {
        FixedPoint number;
        number.raw = encoded;
        return number;
    }
    static constexpr FixedPoint CreateFromLong(std::int64_t whole) { return FixedPoint(whole); }
    static FixedPoint CreateFromDouble(double value) { return FixedPoint(value); }

    static constexpr FixedPoint Zero() { return 0; }
    static constexpr FixedPoint One() { return 1; }
    static constexpr FixedPoint PI() { return CreateFromEncodedLong(12868); }
    static constexpr FixedPoint TwoPIF() { return CreateFromEncodedLong(2 * PI().raw); }
    static constexpr FixedPoint PIOver180F() { return CreateFromEncodedLong(PI().raw / 180); }

    /// The number times 4096.
    constexpr std::int64_t encodedValue() const { return raw; }
    /// Rounds toward minus infinity.
    constexpr int ToInt() const { return static_cast<int>(raw >> SHIFT_AMOUNT); }
    constexpr explicit operator int() const { return ToInt(); }
    constexpr double ToDouble() const { return static_cast<double>(raw) / EncodedOne; }
    constexpr float toFloat() const { return static_cast<float>(ToDouble()); }
    std::string toString() const;
    std::size_t hash() const { return static_cast<std::uint32_t>(bits() ^ bits() >> 32); }

    /// The negated number.
    constexpr FixedPoint Inverse() const { return wrapped(-bits()); }
    constexpr FixedPoint operator-() const { return Inverse(); }
    constexpr FixedPoint operator<<(int amount) const { return wrapped(bits() << (amount & 63)); }
    constexpr FixedPoint operator>>(int amount) const { return CreateFromEncodedLong(raw >> (amount & 63)); }

    friend constexpr FixedPoint operator+(FixedPoint a, FixedPoint b) { return wrapped(a.bits() + b.bits()); }
    friend constexpr FixedPoint operator-(FixedPoint a, FixedPoint b) { return wrapped(a.bits() - b.bits()); }
    friend constexpr FixedPoint operator*(FixedPoint a, FixedPoint b) {
        return wrapped(a.bits() * b.bits()) >> SHIFT_AMOUNT;
    }
    // The processor traps on the lowest value divided by -1, so that divisor is kept from it.
    friend constexpr FixedPoint operator/(FixedPoint a, FixedPoint b) {
        const FixedPoint scaled = a << SHIFT_AMOUNT;
        if (b.raw == -1)
            return -scaled;
        return b.raw == 0 ? Zero() : CreateFromEncodedLong(scaled.raw / b.raw);
    }
    friend constexpr FixedPoint operator%(FixedPoint a, FixedPoint b) {
        if (b.raw == -1)
            return Zero();
        return b.raw == 0 ? a : CreateFromEncodedLong(a.raw % b.raw);
    }

    constexpr auto operator<=>(const FixedPoint&) const = default;

    static constexpr FixedPoint Abs(FixedPoint value) { return value.raw < 0 ? -value : value; }
    /// These throw ArithmeticException for a negative value, or one so large that the steps overflow.
    static FixedPoint Sqrt(FixedPoint value);
    static FixedPoint Sqrt(FixedPoint value, int iterations);

    /// In radians, from a table of whole degrees.
    static FixedPoint Sin(FixedPoint angle);
    static FixedPoint Cos(FixedPoint angle);
    static FixedPoint Tan(FixedPoint angle);
    /// Throws ArithmeticException outside [-1, 1].
    static FixedPoint Asin(FixedPoint sine);
    static FixedPoint Atan(FixedPoint tangent);
    static FixedPoint Atan2(FixedPoint y, FixedPoint x);

private:
    constexpr std::uint64_t bits() const { return static_cast<std::uint64_t>(raw); }
    static constexpr FixedPoint wrapped(std::uint64_t bits) {
        return CreateFromEncodedLong(static_cast<std::int64_t>(bits));
    }

    std::int64_t raw = 0;
};

}  // namespace ZuEngine
