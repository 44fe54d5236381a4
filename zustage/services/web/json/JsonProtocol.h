#pragma once

#include "zustage/services/web/json/JsonSerializer.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The JSON settings that the save, the backend and the web clients share. What cannot be read throws FormatException;
/// a path that selects nothing is never a failure. Any thread, once `initialize` has returned.
namespace ZuStage::JsonProtocol {

/// Call it once, before anything is serialised. Until then there are no converters.
void initialize(const JsonConverters& converters);

const JsonSerializer& serializer();
const JsonSerializer& nullIgnoreSerializer();
const JsonConverters& jsonConverters();

/// Null members are left out.
template <class T>
std::string Serialize(const T& obj) {
    JsonWriter writer;
    nullIgnoreSerializer().write(writer, obj);
    return std::move(writer).take();
}

/// The text must be a JSON object.
JsonToken Deserialize(std::string_view str);

template <class T>
T Deserialize(std::string_view str) {
    return serializer().read<T>(JsonToken::parse(str));
}

// Values at a path (see JsonToken::select). With `nullIgnore`, a null member of a record keeps the field's default.

template <class T>
T toObject(const JsonToken& token, bool nullIgnore = false) {
    return (nullIgnore ? nullIgnoreSerializer() : serializer()).read<T>(token);
}

template <class T>
T getObject(const JsonToken& data, std::string_view path, T defaultValue = {}, bool nullIgnore = false) {
    const auto token = data.select(path);
    return token ? toObject<T>(*token, nullIgnore) : std::move(defaultValue);
}

int getInt(const JsonToken& data, std::string_view path, int defaultValue = 0);
std::int64_t getLong(const JsonToken& data, std::string_view path, std::int64_t defaultValue = 0);
float getFloat(const JsonToken& data, std::string_view path, float defaultValue = 0);
double getDouble(const JsonToken& data, std::string_view path, double defaultValue = 0);
std::string getString(const JsonToken& data, std::string_view path, std::string defaultValue = {});

std::optional<std::vector<JsonToken>> getJArray(const JsonToken& data, std::string_view path);

/// A map of the type that `makeDefault` returns, which is called only if nothing is at the path.
template <std::invocable F>
auto getDictionary(const JsonToken& data, std::string_view path, F makeDefault, bool nullIgnore = false) {
    const auto token = data.select(path);
    return token ? toObject<std::invoke_result_t<F>>(*token, nullIgnore) : makeDefault();
}

template <std::invocable<const JsonToken&> F>
auto getList(const JsonToken& data, std::string_view path, F mapFn) {
    std::vector<std::invoke_result_t<F, const JsonToken&>> list;
    if (const auto elements = getJArray(data, path)) {
        for (const JsonToken& element : *elements)
            list.push_back(mapFn(element));
    }
    return list;
}

template <class T>
std::vector<T> getList(const JsonToken& data, std::string_view path, bool nullIgnore = false) {
    return getList(data, path, [&](const JsonToken& element) { return toObject<T>(element, nullIgnore); });
}

}  // namespace ZuStage::JsonProtocol
