#pragma once

#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/core/Value.h"

#include <string>
#include <utility>
#include <vector>

namespace ZuEngine {

/// A text that the player reads, made of a key's text with its {0}, {1}... filled in. Like a LocalizationKey it is
/// looked up anew each time it is read, and so are those of its arguments that are keys or texts of this kind: written
/// into an element's property, it follows a change of language.
struct LocalizedText {
    LocalizedText() = default;
    template <class... Args>
    explicit LocalizedText(std::string key, Args&&... arguments)
        : key(std::move(key)), arguments{Value(std::forward<Args>(arguments))...} {}

    std::string toString() const;

    bool operator==(const LocalizedText&) const = default;

    LocalizationKey key;
    std::vector<Value> arguments;
};

/// Whether a value is read in the current language each time: a LocalizationKey or a LocalizedText.
bool followsLanguage(const Value& value);

}  // namespace ZuEngine
