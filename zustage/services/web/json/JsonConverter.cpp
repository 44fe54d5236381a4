#include "zustage/services/web/json/JsonConverter.h"

namespace ZuStage {

using namespace ZuEngine;

namespace {

std::string textOf(const JsonToken& token) {
    if (!token.isString() && !token.isNull())
        token.refuse("a text");
    return token.asString();
}

}  // namespace

void GuidConverter::write(JsonWriter& writer, const Guid& value) const {
    writer.writeString(value.isEmpty() ? "0" : value.toString());
}

Guid GuidConverter::read(const JsonToken& token) const {
    const std::string text = textOf(token);
    return text.empty() || text == "0" ? Guid() : Guid::parse(text);
}

void LocalizationKeyConverter::write(JsonWriter& writer, const LocalizationKey& value) const {
    writer.writeString(value.key);
}

LocalizationKey LocalizationKeyConverter::read(const JsonToken& token) const {
    return LocalizationKey(textOf(token));
}

}  // namespace ZuStage
