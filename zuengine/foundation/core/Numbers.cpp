#include "zuengine/foundation/core/Numbers.h"

#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace ZuEngine {
namespace {

/// The number 0.digits x 10^point. Rounding these digits, and not the binary value, makes 2.675 read 2.68.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zero; empty for zero
    int point = 0;

    void roundTo(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits))
            return;
        const bool up = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        if (!up)
            return;
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    char digitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
};

struct Layout {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

template <class T>
Decimal toDecimal(T value) {
    if (value == 0)
        return {};
    char buffer[32];
    Decimal number;
    if constexpr (std::floating_point<T>) {
        const std::string_view text(buffer,
                                    std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
        const std::size_t exponent = text.find('e');
        number.digits = text.substr(0, exponent);
        number.point = parseInt(text.substr(exponent + 1)) + 1;
    } else {
        number.digits.assign(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
    }
    number.negative = std::erase(number.digits, '-') > 0;
    std::erase(number.digits, '.');
    if constexpr (std::integral<T>)
        number.point = static_cast<int>(number.digits.size());
    return number;
}

std::string write(Decimal number, const Layout& layout) {
    if (layout.percent)
        number.point += 2;
    number.roundTo(layout.maxDecimals);
    const bool isZero = number.digits.empty();

    std::string text = number.negative && !isZero ? "-" : "";
    text += layout.prefix;
    for (int place = std::max(isZero ? 0 : number.point, layout.wholeDigits); place > 0; --place) {
        text += number.digitAt(number.point - place);
        if (layout.grouped && place > 1 && place % 3 == 1)
            text += ',';
    }
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && number.digitAt(number.point + decimals - 1) == '0')
        --decimals;
    if (decimals > 0)
        text += '.';
    for (int place = 0; place < decimals; ++place)
        text += number.digitAt(number.point + place);
    return text += layout.suffix;
}

std::string writeShortest(Decimal number) {
    const int exponent = number.point - 1;
    const int digitCount = static_cast<int>(number.digits.size());
    if (exponent > -5 && exponent < 15)
        return write(number, {.maxDecimals = std::max(digitCount - number.point, 0)});
    number.point = 1;
    return write(number, {.maxDecimals = digitCount}) + fmt::format("E{:+03}", exponent);
}

Layout readPicture(std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#.");
    const std::size_t last = pattern.find_last_of("0#");
    if (last == pattern.npos)
        throw FormatException(fmt::format("\"{}\" is not a number pattern.", pattern));
    const std::string_view picture = pattern.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = whole.find(',') != whole.npos,
            .percent = pattern.find('%') != pattern.npos,
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(last + 1)};
}

bool isStandardPattern(std::string_view pattern) {
    const bool startsWithLetter = toLowerAscii(pattern[0]) >= 'a' && toLowerAscii(pattern[0]) <= 'z';
    return startsWithLetter && pattern.size() <= 3 && pattern.find_first_not_of("0123456789", 1) == pattern.npos;
}

template <class T>
std::string format(T value, std::string_view pattern) {
    if constexpr (std::floating_point<T>) {
        if (!std::isfinite(value))
            return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    }
    if (pattern.empty() || pattern == "G" || pattern == "R")
        return std::integral<T> ? fmt::to_string(value) : writeShortest(toDecimal(value));
    if (!isStandardPattern(pattern))
        return write(toDecimal(value), readPicture(pattern));

    const char kind = toLowerAscii(pattern[0]);
    const std::optional<int> precision = tryParseInt(pattern.substr(1));
    if (kind == 'f' || kind == 'n' || kind == 'p') {
        return write(toDecimal(value), {.minDecimals = precision.value_or(2),
                                        .maxDecimals = precision.value_or(2),
                                        .grouped = kind != 'f',
                                        .percent = kind == 'p',
                                        .suffix = kind == 'p' ? "%" : ""});
    }
    if constexpr (std::integral<T>) {
        const int width = std::max(precision.value_or(1), 1);
        if (kind == 'd')
            return write(toDecimal(value), {.wholeDigits = width});
        if (kind == 'x')
            return fmt::format(fmt::runtime(pattern[0] == 'X' ? "{:0{}X}" : "{:0{}x}"), std::uint64_t(value), width);
    }
    throw FormatException(fmt::format("\"{}\" is not a pattern for this number.", pattern));
}

template <class T>
std::errc read(std::string_view text, T& value) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

template <class T>
std::optional<T> tryParseNumber(std::string_view text) {
    T value{};
    return read(text, value) == std::errc{} ? std::optional(value) : std::nullopt;
}

template <class T>
T parseNumber(std::string_view text) {
    T value{};
    const std::errc error = read(text, value);
    if (error == std::errc::result_out_of_range)
        throw OverflowException(fmt::format("The number \"{}\" is out of range.", text));
    if (error != std::errc{})
        throw FormatException(fmt::format("\"{}\" is not {}.", text, std::integral<T> ? "a whole number" : "a number"));
    return value;
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern) {
    return format(value, pattern);
}

std::string formatNumber(float value, std::string_view pattern) {
    return format(value, pattern);
}

std::string formatNumber(std::int64_t value, std::string_view pattern) {
    return format(value, pattern);
}

std::string formatNumber(std::uint64_t value, std::string_view pattern) {
    return format(value, pattern);
}

int parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::int64_t parseLong(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

float parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

double parseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

bool parseBool(std::string_view text) {
    if (const auto value = tryParseBool(text))
        return *value;
    throw FormatException(fmt::format("\"{}\" is neither True nor False.", text));
}

std::optional<int> tryParseInt(std::string_view text) {
    return tryParseNumber<int>(text);
}

std::optional<std::int64_t> tryParseLong(std::string_view text) {
    return tryParseNumber<std::int64_t>(text);
}

std::optional<float> tryParseFloat(std::string_view text) {
    return tryParseNumber<float>(text);
}

std::optional<double> tryParseDouble(std::string_view text) {
    return tryParseNumber<double>(text);
}

std::optional<bool> tryParseBool(std::string_view text) {
    if (equalsIgnoreCase(trimmed(text), "True"))
        return true;
    if (equalsIgnoreCase(trimmed(text), "False"))
        return false;
    return std::nullopt;
}

}  // namespace ZuEngine
