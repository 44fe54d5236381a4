#include "zuengine/foundation/core/Text.h"

#include "zuengine/foundation/core/Utf8.h"
#include "zuengine/foundation/core/Value.h"

#include <algorithm>

namespace ZuEngine {
namespace {

constexpr int widestField = 1000;

/// Splits "head<separator>tail": the head stays in `text`.
std::optional<std::string_view> cutTail(std::string_view& text, char separator) {
    const std::size_t position = text.find(separator);
    if (position == text.npos)
        return std::nullopt;
    const std::string_view tail = text.substr(position + 1);
    text = text.substr(0, position);
    return tail;
}

std::optional<std::string> fillField(std::string_view field, std::span<const Detail::FormatArgument> arguments) {
    const std::string_view pattern = cutTail(field, ':').value_or("");
    const std::optional<int> width = tryParseInt(cutTail(field, ',').value_or("0"));
    const std::optional<int> index = tryParseInt(field);
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -widestField ||
        *width > widestField)
        return std::nullopt;

    std::string text = arguments[*index].write(arguments[*index].value, pattern);
    if (*width != 0)
        text.insert(*width < 0 ? text.size() : 0, std::max(std::abs(*width) - Utf8::length(text), 0), ' ');
    return text;
}

}  // namespace

std::string Detail::formatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (format.substr(at + 1).starts_with(letter)) {
            text += format[++at];
        } else {
            const std::size_t end = letter == '{' ? format.find('}', at) : format.npos;
            const auto field =
                end == format.npos ? std::nullopt : fillField(format.substr(at + 1, end - at - 1), arguments);
            if (!field)
                throw FormatException("The format \"" + std::string(format) + "\" does not fit its arguments.");
            text += *field;
            at = end;
        }
    }
    return text;
}

std::string formatText(std::string_view format, std::span<const Value> arguments) {
    std::vector<Detail::FormatArgument> erased;
    erased.reserve(arguments.size());
    for (const Value& argument : arguments)
        erased.push_back(Detail::FormatArgument::of(argument));
    return Detail::formatArguments(format, erased);
}

std::string formatText(std::string_view format, const std::vector<Value>& arguments) {
    return formatText(format, std::span<const Value>(arguments));
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, toLowerAscii, toLowerAscii);
}

}  // namespace ZuEngine
