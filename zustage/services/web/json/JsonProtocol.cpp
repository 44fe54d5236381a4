#include "zustage/services/web/json/JsonProtocol.h"

namespace ZuStage::JsonProtocol {
namespace {

struct Serializers {
    explicit Serializers(const JsonConverters& converters = {})
        : including(JsonSerializer::Nulls::Include, converters), ignoring(JsonSerializer::Nulls::Ignore, converters) {}

    JsonSerializer including;
    JsonSerializer ignoring;
};

Serializers& serializers() {
    static auto& shared = *new Serializers;
    return shared;
}

}  // namespace

void initialize(const JsonConverters& converters) {
    serializers() = Serializers(converters);
}

const JsonSerializer& serializer() {
    return serializers().including;
}

const JsonSerializer& nullIgnoreSerializer() {
    return serializers().ignoring;
}

const JsonConverters& jsonConverters() {
    return serializer().converters();
}

JsonToken Deserialize(std::string_view str) {
    JsonToken token = JsonToken::parse(str);
    if (!token.isObject())
        token.refuse("an object");
    return token;
}

int getInt(const JsonToken& data, std::string_view path, int defaultValue) {
    return getObject(data, path, defaultValue);
}

std::int64_t getLong(const JsonToken& data, std::string_view path, std::int64_t defaultValue) {
    return getObject(data, path, defaultValue);
}

float getFloat(const JsonToken& data, std::string_view path, float defaultValue) {
    return getObject(data, path, defaultValue);
}

double getDouble(const JsonToken& data, std::string_view path, double defaultValue) {
    return getObject(data, path, defaultValue);
}

std::string getString(const JsonToken& data, std::string_view path, std::string defaultValue) {
    return getObject(data, path, std::move(defaultValue));
}

std::optional<std::vector<JsonToken>> getJArray(const JsonToken& data, std::string_view path) {
    const auto token = data.select(path);
    return token ? std::optional(token->elements()) : std::nullopt;
}

}  // namespace ZuStage::JsonProtocol
