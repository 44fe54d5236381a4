#pragma once

#include "zuengine/foundation/core/Text.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Joining, cutting and searching texts. Searches are exact; in UTF-8 they cannot match half a character.
namespace ZuEngine::StringExtensionMethods {

// Joining

std::string concat(std::string_view a, std::string_view b, std::string_view c = {});

/// Empty entries get their separators too.
std::string join(const std::vector<std::string>& strings, std::string_view seperator);
std::string join(std::string_view separator, const std::vector<std::string>& strings);

template <class Sequence, class ToString>
std::string joinString(Sequence&& list, ToString toString, std::string_view seperator) {
    std::vector<std::string> texts;
    for (const auto& element : list)
        texts.emplace_back(std::invoke(toString, element));
    return StringExtensionMethods::join(texts, seperator);
}

/// Joins the elements' own texts.
template <class Sequence>
std::string joinString(Sequence&& list, std::string_view seperator) {
    return StringExtensionMethods::joinString(
        list, [](const auto& element) { return toText(element); }, seperator);
}

template <class List>
std::string joinIList(const List& list, std::string_view seperator) {
    return StringExtensionMethods::joinString(list, seperator);
}

// Cutting at the first separator; if there is none, everything is before it

std::string before(std::string_view str, std::string_view seperator);
std::string before(std::string_view str, char seperator);
std::string after(std::string_view str, std::string_view seperator);
std::string after(std::string_view str, char seperator);

/// An empty `search` occurs at the very start.
std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);

// Testing

/// Counts occurrences that do not overlap. `search` must not be empty.
int containsCount(std::string_view text, std::string_view search);

inline bool equals(std::string_view span, std::string_view str) {
    return span == str;
}

inline bool isNullOrEmpty(std::optional<std::string_view> s) {
    return !s || s->empty();
}

}  // namespace ZuEngine::StringExtensionMethods
