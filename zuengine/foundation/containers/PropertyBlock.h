#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZuEngine {

/// Named text settings with typed getters, none of which fails.
class PropertyBlock : public SlotDictionary<std::string, std::string> {
public:
    using Key = std::optional<std::string_view>;

    using SlotDictionary::SlotDictionary;

    // These log an error and give "" or 0 if they cannot answer.
    std::string getString(Key key) const;
    int getInt(Key key) const;
    float getFloat(Key key) const;
    double getDouble(Key key) const;

    // These give the default, silently.
    std::string getString(Key key, std::string defaultValue) const;
    int getInt(Key key, int defaultValue) const;
    float getFloat(Key key, float defaultValue) const;
    double getDouble(Key key, double defaultValue) const;
};

namespace Detail {

/// Settings may group the whole part of a number with commas: "1,000.5". Gives the text without those.
std::string withoutGroupSeparators(std::string_view number);

}  // namespace Detail

/// Something that carries settings of its own.
class IDynamicPayload {
public:
    virtual ~IDynamicPayload() = default;

    virtual const PropertyBlock& getPropertyBlock() const = 0;
};

}  // namespace ZuEngine
