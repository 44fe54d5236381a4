#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZuStage {

ZU_EXCEPTION(JsonException, ZuEngine::FormatException, "The JSON is not in the expected form.");

/// One value of a parsed JSON text: a cheap, read-only handle that keeps its document alive. It is null by default.
/// Whatever cannot be parsed or converted throws JsonException.
class JsonToken {
public:
    JsonToken();
    static JsonToken parse(std::string_view text);
    static JsonToken ofString(std::string text);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isInteger() const;

    /// Follows a path such as "items[0].name"; the empty one selects this token. None if nothing is there.
    std::optional<JsonToken> select(std::string_view path) const;
    /// As select, for one name that may hold dots and brackets.
    std::optional<JsonToken> member(std::string_view name) const;

    /// Of an array.
    std::vector<JsonToken> elements() const;
    /// Of an object, in the order of the text.
    std::vector<std::pair<std::string, JsonToken>> members() const;

    // Scalars convert where nothing is lost: 7.0 and "7" are integers, 7 is a text, and null is the empty text.
    bool asBool() const;
    std::int64_t asLong() const;
    std::uint64_t asUnsignedLong() const;
    double asDouble() const;
    std::string asString() const;

    /// As compact JSON.
    std::string toString() const;

    /// Throws the JsonException that says that this token is not what was wanted, such as "an array".
    [[noreturn]] void refuse(std::string_view wanted) const;

private:
    explicit JsonToken(std::shared_ptr<const nlohmann::ordered_json> value) : value(std::move(value)) {}

    JsonToken child(const nlohmann::ordered_json& inner) const { return JsonToken({value, &inner}); }
    template <class T>
    T asInteger() const;

    std::shared_ptr<const nlohmann::ordered_json> value;
};

}  // namespace ZuStage
