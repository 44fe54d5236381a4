#pragma once

#include "zuengine/foundation/core/Enums.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/core/Random.h"
#include "zuengine/foundation/core/Text.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// Listing the values of an enumeration, and reading them from tables and saves.
namespace ZuEngine::EnumExtension {

/// In ascending unsigned order, so negative values come last.
template <DescribedEnum T>
std::vector<T> getValuesAs() {
    return enumValues<T>();
}

template <DescribedEnum T>
std::vector<T> getShuffledValuesAs() {
    std::vector<T> values = enumValues<T>();
    for (int n = static_cast<int>(values.size()); n > 0; --n)
        std::swap(values[Random::nextInt(n)], values[n - 1]);
    return values;
}

/// Takes a name, with or without blanks around it, but no number.
template <DescribedEnum T>
std::optional<T> tryParse(std::string_view value, bool ignoreCase = false) {
    return tryParseEnum<T>(trimmed(value), ignoreCase);
}

/// Takes a name or a signed decimal number, which need not have a name but must fit the enumeration's type.
template <DescribedEnum T>
T parseAsEnum(std::string_view str, bool ignoreCase = false) {
    if (const auto named = tryParse<T>(str, ignoreCase))
        return *named;
    const auto number = tryParseLong(str);
    if (!number)
        throw ArgumentException(formatText("'{0}' is not a value of {1}.", str, typeName(typeid(T))));
    if (!std::in_range<std::underlying_type_t<T>>(*number))
        throw OverflowException(formatText("{0} does not fit {1}.", *number, typeName(typeid(T))));
    return static_cast<T>(*number);
}

}  // namespace ZuEngine::EnumExtension
