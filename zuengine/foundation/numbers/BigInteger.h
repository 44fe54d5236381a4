#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ZuEngine {

/// An exact signed integer of any size: the type of all money. Values of up to 128 bits take no allocation.
/// Division truncates toward zero and throws DivideByZeroException; a remainder has the sign of the dividend.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value)
    noexcept { setSmall(value); }
    /// Truncates toward zero. Throws OverflowException unless the value is finite.
    template <std::floating_point T>
    explicit BigInteger(T value) : BigInteger(fromDouble(value)) {}

    BigInteger(const BigInteger& other)
        : low(other.low), high(other.high), large(other.large ? other.copyLarge() : nullptr) {}
    BigInteger(BigInteger&&) noexcept = default;
    BigInteger& operator=(const BigInteger& other) { return *this = BigInteger(other); }
    BigInteger& operator=(BigInteger&&) noexcept = default;

    /// Decimal digits, with an optional sign and surrounding blanks. `parse` throws FormatException.
    static BigInteger parse(std::string_view text);
    static std::optional<BigInteger> tryParse(std::string_view text);
    /// A negative exponent throws ArgumentOutOfRangeException.
    static BigInteger pow(const BigInteger& base, int exponent);

    /// -1, 0 or 1.
    int sign() const;
    bool isZero() const { return !large && small() == 0; }
    BigInteger abs() const { return sign() < 0 ? -*this : *this; }

    /// These throw OverflowException if the value does not fit.
    int toInt() const;
    std::int64_t toLong() const;
    /// The nearest value; an infinity beyond the type's range.
    double toDouble() const;
    float toFloat() const;
    std::string toString() const;
    std::size_t hash() const;

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }
    /// Multiplies by 10^places in place. Negative places divide, truncating.
    BigInteger& shiftDecimal(int places);

    BigInteger operator-() const { return BigInteger() - *this; }
    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return std::move(a += b); }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return std::move(a -= b); }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return std::move(a *= b); }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return std::move(a %= b); }

    bool operator==(const BigInteger& other) const { return *this <=> other == 0; }
    std::strong_ordering operator<=>(const BigInteger& other) const;

private:
    /// Most amounts fit in 128 bits, where the processor's own arithmetic is faster than a library's.
    using Small = __int128_t;

    /// The library's number. Its header adds seconds to every file that includes it, so it stays in the source file.
    struct Large;
    struct DeleteLarge {
        void operator()(Large* number) const noexcept;
    };

    static BigInteger fromDouble(double value);

    Small small() const { return Small{high} << 64 | low; }
    bool isPositiveLimb() const { return high == 0 && low != 0; }
    BigInteger& setSmall(Small value) {
        low = static_cast<std::uint64_t>(value);
        high = static_cast<std::int64_t>(value >> 64);
        return *this;
    }

    Large* copyLarge() const;
    BigInteger& changeAsLarge(const auto& change);
    BigInteger& combineAsLarge(const BigInteger& other, const auto& combine);

    // In halves, so that the class needs no more than a pointer's alignment. Both are 0 while `large` is set.
    std::uint64_t low = 0;
    std::int64_t high = 0;
    std::unique_ptr<Large, DeleteLarge> large;  // set exactly when the value does not fit Small
};

}  // namespace ZuEngine
