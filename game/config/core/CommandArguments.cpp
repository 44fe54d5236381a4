#include "game/config/core/CommandArguments.h"

#include "game/config/core/TimeResolver.h"
#include "zuengine/foundation/core/Numbers.h"

#include <algorithm>
#include <locale>

namespace Kestin::Orvale {

namespace {

/// Far beyond any amount in the game. Coupons bring reward texts from outside, and "1e999999999" must not be worked
/// out.
constexpr int largestExponent = 10'000;

std::optional<BigInteger> tryParseAmount(std::string_view text) {
    int exponent = 0;
    if (const auto mark = text.find_first_of("eE"); mark != text.npos) {
        const auto written = tryParseInt(text.substr(mark + 1));
        if (!written || *written < -largestExponent || *written > largestExponent)
            return std::nullopt;
        exponent = *written;
        text = text.substr(0, mark);
    }

    std::string digits(text);
    if (const auto point = digits.find('.'); point != digits.npos) {
        digits.erase(point, 1);
        exponent -= static_cast<int>(digits.size() - point);
    }
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;

    const BigInteger mantissa = BigInteger::parse(digits);
    BigInteger value = BigInteger(mantissa).shiftDecimal(exponent);
    if (exponent < 0 && BigInteger(value).shiftDecimal(-exponent) != mantissa)
        return std::nullopt;
    return value;
}

}  // namespace

const std::string& CommandArguments::text(int index) const {
    if (index >= std::ssize(texts))
        throw IndexOutOfRangeException(formatText("Argument {0} is missing.", index + 1));
    return texts[index];
}

int CommandArguments::integer(int index) const {
    return parseInt(text(index));
}

float CommandArguments::number(int index) const {
    return parseFloat(text(index));
}

int CommandArguments::seconds(int index) const {
    return TimeResolver::decodeTime(text(index));
}

BigInteger CommandArguments::amount(int index) const {
    if (auto value = tryParseAmount(text(index)))
        return std::move(*value);
    throw FormatException("Cannot parse currency amount : " + text(index) + "| " + std::locale().name());
}

}  // namespace Kestin::Orvale
