/*
 * Looks up settings by key in "key:value" lines and converts them to the type asked for. The
 * getters share one template, read, which takes the dictionary from asDictionary and hands the
 * text it finds to a parser. The dictionary is built at the first lookup and kept in a mutable
 * field, so even a const lookup can change the object.
 */
#include "zuengine/foundation/containers/PropertyList.h"

#include "zuengine/foundation/containers/PropertyBlock.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/helpers/StringExtensionMethods.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuEngine {

namespace {

std::optional<std::string> asText(std::string_view text) {
    return std::string(text);
}

std::optional<float> asFloat(std::string_view text) {
    return tryParseFloat(Detail::withoutGroupSeparators(text));
}

/// Without a default value, a failure is logged.
template <class T>
T read(const PropertyList& list, const std::string& key, std::optional<T> (*parse)(std::string_view),
       std::type_identity_t<std::optional<T>> defaultValue = std::nullopt) {
    if (const auto* properties = list.asDictionary()) {
        const std::string* text = properties->find(key);
        // A missing key returns here and so stays silent. Only a null dictionary or text that
        // parse rejects reaches the log below, and then only without a default. Since asText
        // accepts everything, getString logs there only for a null dictionary.
        if (!text)
            return defaultValue.value_or(T{});
        if (auto value = parse(*text))
            return std::move(*value);
    }
    if (!defaultValue)
        LogUtil::logError("property key not found: " + key);
    return defaultValue.value_or(T{});
}

}  // namespace

const PropertyList::Dictionary* PropertyList::asDictionary() const {
    using namespace StringExtensionMethods;
    if (!propertyDict) {
        Dictionary properties;
        for (const std::string& line : *this) {
            if (line.find(':') == line.npos)
                continue;
            if (!properties.tryAdd(before(line, ':'), before(after(line, ':'), ':'))) {
                LogUtil::logError(join(*this, "\t"));
                return nullptr;
            }
        }
        // Set only once all lines are in, so a list with a repeated key caches nothing and is read
        // and logged anew at the next lookup.
        propertyDict = std::move(properties);
    }
    return &*propertyDict;
}

bool PropertyList::containsKey(const std::string& key) const {
    const Dictionary* properties = asDictionary();
    if (!properties)
        throw NullReferenceException("The property list repeats a key.");
    return properties->contains(key);
}

std::string PropertyList::getString(const std::string& key) const {
    return read(*this, key, asText);
}

int PropertyList::getInt(const std::string& key) const {
    // The text goes to tryParseInt as it stands; only the float getters drop group separators
    // first.
    return read(*this, key, tryParseInt);
}

float PropertyList::getFloat(const std::string& key) const {
    return read(*this, key, asFloat);
}

std::string PropertyList::getString(const std::string& key, std::string defaultValue) const {
    return read(*this, key, asText, std::move(defaultValue));
}

int PropertyList::getInt(const std::string& key, int defaultValue) const {
    return read(*this, key, tryParseInt, defaultValue);
}

float PropertyList::getFloat(const std::string& key, float defaultValue) const {
    return read(*this, key, asFloat, defaultValue);
}

}  // namespace ZuEngine
