#pragma once

#include "zuengine/foundation/core/Enums.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Numbers.h"

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The one text form of any value, and "{0}" formatting on top of it.
namespace ZuEngine {

class Value;

namespace Detail {

template <class T>
inline constexpr bool isNullable = std::is_pointer_v<T>&& std::is_object_v<std::remove_pointer_t<T>>;
template <class T>
inline constexpr bool isNullable<std::shared_ptr<T>> = std::is_object_v<T>;
template <class T>
inline constexpr bool isNullable<std::unique_ptr<T>> = true;
template <class T>
inline constexpr bool isNullable<std::optional<T>> = true;

template <class T>
inline constexpr bool isTuple = false;
template <class... Ts>
inline constexpr bool isTuple<std::tuple<Ts...>> = true;
template <class A, class B>
inline constexpr bool isTuple<std::pair<A, B>> = true;

}  // namespace Detail

/// "True" or "False", an enumerator's name, a number (see formatNumber), a text as it is, or what a member
/// `toString()` gives. Pointers and optionals give the text of what they hold, or "". Anything else gives its type's
/// name. The pattern goes to numbers and to a member `toString(std::string_view)`; other values ignore it.
template <class T>
std::string toText([[maybe_unused]] const T& value, [[maybe_unused]] std::string_view pattern = {}) {
    if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>) {
        return {};
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return formatNumber(value, pattern);
    } else if constexpr (DescribedEnum<T>) {
        return enumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return formatNumber(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
        return value ? value : "";
    } else if constexpr (requires { value.toString(); }) {
        if constexpr (requires { value.toString(pattern); }) {
            if (!pattern.empty())
                return value.toString(pattern);
        }
        return std::string(value.toString());
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, std::exception_ptr>) {
        return describe(value);
    } else if constexpr (Detail::isNullable<T> && requires { sizeof(*value); }) {
        return value ? toText(*value, pattern) : std::string();
    } else if constexpr (Detail::isTuple<T>) {
        std::string parts;
        std::apply([&](const auto&... part) { ((parts += ", " + toText(part)), ...); }, value);
        return "(" + parts.erase(0, 2) + ")";
    } else {
        return typeName(typeid(value));
    }
}

namespace Detail {

struct FormatArgument {
    template <class T>
    static FormatArgument of(const T& value) {
        return {std::addressof(value), [](const void* held, std::string_view pattern) {
                    return toText(*static_cast<const T*>(held), pattern);
                }};
    }

    const void* value;
    std::string (*write)(const void* value, std::string_view pattern);
};

std::string formatArguments(std::string_view format, std::span<const FormatArgument> arguments);

}  // namespace Detail

/// Replaces each "{index}", "{index:pattern}" or "{index,width:pattern}" with that argument's text; "{{" and "}}" are
/// braces. A stray brace or an index without an argument throws FormatException.
template <class... Args>
std::string formatText(std::string_view format, const Args&... arguments) {
    const std::array<Detail::FormatArgument, sizeof...(Args)> erased{Detail::FormatArgument::of(arguments)...};
    return Detail::formatArguments(format, erased);
}
std::string formatText(std::string_view format, std::span<const Value> arguments);
std::string formatText(std::string_view format, const std::vector<Value>& arguments);

/// Without the ASCII white space at both ends.
std::string_view trimmed(std::string_view text);

/// Only ASCII letters count as having a case.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
constexpr char toLowerAscii(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace ZuEngine
