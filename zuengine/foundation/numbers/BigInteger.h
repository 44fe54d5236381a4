#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ZuEngine {

/// An exact signed integer of any size: the type of all money. Values of up to 128 bits take no allocation.
/// Division truncates toward zero and throws DivideByZeroException; a remainder has the sign of the dividend.
class BigInteger {
public:
    BigInteger() noexcept : BigInteger(std::int64_t{0}) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value)
    noexcept { construct(static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value)); }
    /// Truncates toward zero. Throws OverflowException unless the value is finite.
    template <std::floating_point T>
    explicit BigInteger(T value) {
        construct(static_cast<double>(value));
    }

    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    /// Decimal digits, with an optional sign and surrounding blanks. `parse` throws FormatException.
    static BigInteger parse(std::string_view text);
    static std::optional<BigInteger> tryParse(std::string_view text);
    /// A negative exponent throws ArgumentOutOfRangeException.
    static BigInteger pow(const BigInteger& base, int exponent);

    /// -1, 0 or 1.
    int sign() const;
    bool isZero() const { return sign() == 0; }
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

    BigInteger operator-() const;
    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return std::move(a += b); }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return std::move(a -= b); }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return std::move(a *= b); }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return std::move(a %= b); }

    bool operator==(const BigInteger& other) const { return *this <=> other == 0; }
    std::strong_ordering operator<=>(const BigInteger& other) const;

private:
    /// The library's number. Its header adds seconds to every file that includes it, so only its room is known here.
    struct Number;

    Number& number();
    const Number& number() const;

    void construct(std::int64_t value) noexcept;
    void construct(std::uint64_t value) noexcept;
    void construct(double value);

    alignas(16) std::byte storage[32];
};

}  // namespace ZuEngine
