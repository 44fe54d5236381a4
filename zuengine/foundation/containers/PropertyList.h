#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"

#include <optional>
#include <string>
#include <vector>

namespace ZuEngine {

/// Lines of the form "key:value" with typed getters. The lines are read once, at the first lookup; later changes to
/// them are not seen.
class PropertyList : public std::vector<std::string> {
public:
    using Dictionary = SlotDictionary<std::string, std::string>;

    using vector::vector;
    explicit PropertyList(std::vector<std::string> lines) : vector(std::move(lines)) {}

    /// Null, with the lines logged, if a key comes twice.
    const Dictionary* asDictionary() const;
    /// Fails if there is no dictionary.
    bool containsKey(const std::string& key) const;

    // A missing key gives "" or 0 silently; a bad value or a bad list gives the same and logs an error.
    std::string getString(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;

    // These give the default in all three cases.
    std::string getString(const std::string& key, std::string defaultValue) const;
    int getInt(const std::string& key, int defaultValue) const;
    float getFloat(const std::string& key, float defaultValue) const;

private:
    mutable std::optional<Dictionary> propertyDict;
};

}  // namespace ZuEngine
