#pragma once

#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/core/Guid.h"
#include "zustage/services/web/json/JsonToken.h"
#include "zustage/services/web/json/JsonWriter.h"

#include <memory>
#include <vector>

namespace ZuStage {

class IJsonConverter {
public:
    virtual ~IJsonConverter() = default;
};

using JsonConverters = std::vector<std::shared_ptr<const IJsonConverter>>;

/// The JSON form of exactly one class, wherever its values stand. Saves are written on another thread, so a converter
/// keeps no state.
template <class T>
class JsonConverter : public IJsonConverter {
public:
    virtual void write(JsonWriter& writer, const T& value) const = 0;
    /// Is given nulls too.
    virtual T read(const JsonToken& token) const = 0;
};

/// As a text, which is "0" for the empty identifier.
class GuidConverter final : public JsonConverter<ZuEngine::Guid> {
public:
    void write(JsonWriter& writer, const ZuEngine::Guid& value) const override;
    ZuEngine::Guid read(const JsonToken& token) const override;
};

/// As the key, never its translation.
class LocalizationKeyConverter final : public JsonConverter<ZuEngine::LocalizationKey> {
public:
    void write(JsonWriter& writer, const ZuEngine::LocalizationKey& value) const override;
    ZuEngine::LocalizationKey read(const JsonToken& token) const override;
};

}  // namespace ZuStage
