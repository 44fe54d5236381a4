#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace ZuEngine {

/// The key of a text that the player reads. It is looked up anew each time, so it follows a change of language.
struct LocalizationKey {
    using Lookup = std::function<std::string(const std::string& key)>;

    /// Installs the lookup of all keys. Without one a key resolves to itself.
    static void setGetFunction(Lookup lookup);
    /// The lookup in place: null while there is none.
    static Lookup getFunction();

    LocalizationKey() = default;
    explicit LocalizationKey(std::string key) : key(std::move(key)) {}

    /// False for a blank key: an empty one, or white space only.
    bool hasValue() const;

    /// Asks the lookup even for a blank key.
    std::string localized() const;
    /// "NULL" for a blank key, so that a forgotten one is seen.
    std::string toString() const { return hasValue() ? localized() : "NULL"; }
    std::string toStringOrEmpty() const { return hasValue() ? localized() : ""; }
    operator std::string() const { return toString(); }

    bool operator==(const LocalizationKey&) const = default;
    std::size_t hash() const { return std::hash<std::string>{}(key); }

    std::string key;
};

/// An image path in which every "_loc" stands for the language.
struct LocalizationImageUrl {
    /// Installs what gives the placeholder's replacement. Without it the placeholder is dropped.
    static void setGetLanguageFunction(std::function<std::string()> language);

    LocalizationImageUrl() = default;
    explicit LocalizationImageUrl(std::string key) : key(std::move(key)) {}

    std::string localized() const;
    std::string toString() const { return localized(); }

    bool operator==(const LocalizationImageUrl&) const = default;

    std::string key;
};

}  // namespace ZuEngine
