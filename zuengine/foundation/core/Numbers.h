#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Reading, writing and converting plain numbers. Nothing here depends on the locale.
namespace ZuEngine {

/// Writes a number by a pattern, rounding halves away from zero:
///   ""                   the shortest text that reads back as the same number
///   "F2", "N0", "P2"     that many decimals (2 if omitted); N groups the thousands; P also shows a percentage
///   "D2", "X4", "x"      integers only: at least that many decimal or hexadecimal digits
///   "0.#%", "#,##0.00"   a picture: 0 is a digit, # a digit if it matters; text around it is copied
/// An unknown one-letter pattern throws FormatException.
std::string formatNumber(double value, std::string_view pattern = {});
std::string formatNumber(float value, std::string_view pattern = {});
std::string formatNumber(std::int64_t value, std::string_view pattern = {});
std::string formatNumber(std::uint64_t value, std::string_view pattern = {});
template <std::integral T>
std::string formatNumber(T value, std::string_view pattern = {}) {
    using Widest = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    return formatNumber(static_cast<Widest>(value), pattern);
}

/// These allow surrounding blanks and a sign. They throw FormatException, or OverflowException if it does not fit.
int parseInt(std::string_view text);
std::int64_t parseLong(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);
/// "True" or "False", in any letter case.
bool parseBool(std::string_view text);

std::optional<int> tryParseInt(std::string_view text);
std::optional<std::int64_t> tryParseLong(std::string_view text);
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);
std::optional<bool> tryParseBool(std::string_view text);

/// The value truncated toward zero; nothing if it is not a number or does not fit.
template <std::integral T = int>
std::optional<T> tryTruncateTo(double value) {
    const double whole = std::trunc(value);
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (whole >= static_cast<double>(std::numeric_limits<T>::min()) && whole < limit)
        return static_cast<T>(whole);
    return std::nullopt;
}

/// The value truncated toward zero. Throws OverflowException if it is not a number or does not fit.
template <std::integral T = int>
T truncateTo(double value) {
    if (const auto whole = tryTruncateTo<T>(value))
        return *whole;
    throw OverflowException("The number " + formatNumber(value) + " does not fit its integer type.");
}

/// The value truncated toward zero and held within the type's range; not-a-number gives 0.
template <std::integral T = int>
T saturateTo(double value) {
    if (std::isnan(value))
        return 0;
    return tryTruncateTo<T>(value).value_or(value < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max());
}

}  // namespace ZuEngine
