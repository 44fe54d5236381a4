/*
 * Reads strings and numbers out of text properties. Each numeric getter parses what one of the two
 * getString overloads returns: the strict one logs an absent or null key and gives an empty
 * string, the one with a default stays silent. A number that does not parse then becomes 0 with an
 * error logged, or the caller's default.
 */
#include "zuengine/foundation/containers/PropertyBlock.h"

#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuEngine {

using Detail::withoutGroupSeparators;

namespace {

template <class Number>
Number orComplain(std::optional<Number> parsed, std::string_view kind, PropertyBlock::Key key) {
    if (!parsed)
        LogUtil::logError(formatText("property value not {0} - key: {1}", kind, key));
    return parsed.value_or(0);
}

}  // namespace

std::string Detail::withoutGroupSeparators(std::string_view number) {
    const std::size_t firstDigit = number.find_first_of("0123456789");
    const std::size_t wholeEnd = number.find_first_of(".eE");
    std::string plain;
    // Commas go only between the first digit and the decimal point or exponent: "1,234.5" becomes
    // "1234.5", while ",5" and "1.2,3" stay as they are. Without a point or exponent wholeEnd is
    // npos, so every comma after the first digit goes.
    for (std::size_t at = 0; at < number.size(); ++at)
        if (number[at] != ',' || at < firstDigit || at > wholeEnd)
            plain += number[at];
    return plain;
}

std::string PropertyBlock::getString(Key key) const {
    if (const std::string* value = key ? find(std::string(*key)) : nullptr)
        return *value;
    LogUtil::logError(key ? "property key not found: " + std::string(*key) : "property key is null");
    return {};
}

int PropertyBlock::getInt(Key key) const {
    // The text is parsed with its commas in place, unlike in the floating-point getters.
    return orComplain(tryParseInt(getString(key)), "int", key);
}

float PropertyBlock::getFloat(Key key) const {
    return orComplain(tryParseFloat(withoutGroupSeparators(getString(key))), "float", key);
}

double PropertyBlock::getDouble(Key key) const {
    return orComplain(tryParseDouble(withoutGroupSeparators(getString(key))), "float", key);
}

std::string PropertyBlock::getString(Key key, std::string defaultValue) const {
    const std::string* value = key ? find(std::string(*key)) : nullptr;
    return value ? *value : std::move(defaultValue);
}

int PropertyBlock::getInt(Key key, int defaultValue) const {
    // A value that is present but does not parse gives the default as well, with no error logged
    // here.
    return tryParseInt(getString(key, "")).value_or(defaultValue);
}

float PropertyBlock::getFloat(Key key, float defaultValue) const {
    return tryParseFloat(withoutGroupSeparators(getString(key, ""))).value_or(defaultValue);
}

double PropertyBlock::getDouble(Key key, double defaultValue) const {
    return tryParseDouble(withoutGroupSeparators(getString(key, ""))).value_or(defaultValue);
}

}  // namespace ZuEngine
