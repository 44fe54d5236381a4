/*
 * Shortens numbers for display. A big integer is handled as decimal text: its digit count picks
 * both the suffix and the place of the point, so the value itself is never divided. Floats go to
 * formatNumber, and one that is whole skips the decimal pattern.
 */
#include "zuengine/foundation/numbers/NumberText.h"

#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <fmt/format.h>

#include <string_view>

namespace ZuEngine {
namespace {

constexpr std::string_view shortSuffixes = "kmbt";
constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t suffixCount = shortSuffixes.size() + alphabet.size() * alphabet.size();

/// The suffix of 1000^power, from power 1 on.
std::string suffixOf(std::size_t power) {
    if (power <= shortSuffixes.size())
        return {shortSuffixes[power - 1]};
    // Pairs count in base 26 from the first power past t: power 5 is pair 0, aa, and power 31 is
    // pair 26, ba.
    const std::size_t pair = power - shortSuffixes.size() - 1;
    return {alphabet[pair / alphabet.size()], alphabet[pair % alphabet.size()]};
}

}  // namespace

std::string BigIntegerExtension::toDisplayString(const BigInteger& bigInt) {
    std::string text = bigInt.toString();
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    const std::size_t exponent = text.size() - firstDigit - 1;
    if (exponent < 3)
        return text;

    const bool scientific = useScientificNotation || exponent / 3 > suffixCount;
    // 1234567 has exponent 6, so one whole digit, and gives 1.23m; 12345 has exponent 4, so two,
    // and gives 12.3k.
    const std::size_t wholeDigits = scientific ? 1 : exponent % 3 + 1;
    text.resize(firstDigit + 3);
    if (wholeDigits < 3)
        text.insert(firstDigit + wholeDigits, 1, '.');
    return text + (scientific ? fmt::format("e{}", exponent) : suffixOf(exponent / 3));
}

std::string FloatExtension::toDisplayString(float value, int maxDecimalPlace) {
    if (const auto whole = tryTruncateTo<int>(value); whole && static_cast<float>(*whole) == value)
        return formatNumber(*whole);
    if (maxDecimalPlace < 1) {
        LogUtil::logWarning("Max decimal place must be greater than 0.");
        return formatNumber(value);
    }
    return formatNumber(value, "0." + std::string(maxDecimalPlace, '#'));
}

}  // namespace ZuEngine
