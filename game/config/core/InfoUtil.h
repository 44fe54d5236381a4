#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/helpers/EnumExtension.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The commands in table cells, such as "Currency(Soft0,100)", and keys made of several parts.
namespace Kestin::Orvale::InfoUtil {

/// Gives the name, or nothing if no parenthesis opens, and replaces `arguments`. All spaces are dropped, a nested
/// command stays one argument, and what follows the closing parenthesis is ignored. Never fails.
std::optional<std::string> parseCommand(std::string_view text, std::vector<std::string>& arguments);

/// The name as an enumerator, in any letter case. Throws ArgumentException if there is no name or no such enumerator.
template <DescribedEnum E>
E parseCommand(std::string_view text, std::vector<std::string>& arguments) {
    const auto name = parseCommand(text, arguments);
    if (!name)
        throw ArgumentNullException(formatText("'{0}' is not a command.", text));
    return EnumExtension::parseAsEnum<E>(*name, true);
}

template <DescribedEnum E>
std::optional<E> tryParseCommand(std::string_view text, std::vector<std::string>& arguments) {
    return EnumExtension::tryParse<E>(parseCommand(text, arguments).value_or(""), true);
}

/// The parts, joined by "_".
std::string genKey(const std::vector<std::string>& parts);

template <class... Parts>
std::string genKeyTypeless(const Parts&... parts) {
    return genKey(std::vector<std::string>{toText(parts)...});
}

}  // namespace Kestin::Orvale::InfoUtil
