/*
 * Wraps nlohmann's ordered JSON in shared, read-only handles. Parsing builds one tree, and child
 * tokens point into it while sharing its ownership, so walking a document copies no nodes. The
 * number and boolean conversions look at the stored kind first and try to read a text last.
 * Whatever fits neither ends in refuse.
 */
#include "zustage/services/web/json/JsonToken.h"

#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace ZuStage {

using namespace ZuEngine;
using Json = nlohmann::ordered_json;

namespace {

// The whole trimmed text has to be the number: "7" gives 7, but "7a" leaves characters over and a
// value too large for T sets the error, so both give none.
template <class T>
std::optional<T> numberIn(std::string_view text) {
    text = trimmed(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Compares by value across signedness, so -1 is none for an unsigned T instead of wrapping to a
// huge number.
template <class T, class Stored>
std::optional<T> fitting(Stored number) {
    return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
}

}  // namespace

// A default token holds a real null node, not an empty pointer, because the methods dereference
// value unchecked.
JsonToken::JsonToken() : value(std::make_shared<Json>()) {}

JsonToken JsonToken::parse(std::string_view text) {
    try {
        return JsonToken(std::make_shared<Json>(Json::parse(text)));
    } catch (const Json::exception& failure) {
        throw JsonException(failure.what());
    }
}

// Stores the text as a string node without parsing it, so "7" stays a string until a conversion
// such as asLong reads the number in it.
JsonToken JsonToken::ofString(std::string text) {
    return JsonToken(std::make_shared<Json>(std::move(text)));
}

bool JsonToken::isNull() const {
    return value->is_null();
}

bool JsonToken::isObject() const {
    return value->is_object();
}

bool JsonToken::isArray() const {
    return value->is_array();
}

bool JsonToken::isString() const {
    return value->is_string();
}

bool JsonToken::isInteger() const {
    return value->is_number_integer();
}

// Takes one step and recurses on the rest: "items[0].name" looks up "items", then index 0 of
// "[0].name", then drops the dot of ".name". A step that finds nothing ends the walk with none,
// before the rest of the path is checked.
std::optional<JsonToken> JsonToken::select(std::string_view path) const {
    if (path.starts_with('.'))
        path.remove_prefix(1);
    if (path.empty())
        return *this;

    if (!path.starts_with('[')) {
        const std::string_view name = path.substr(0, path.find_first_of(".["));
        const auto inner = member(name);
        return inner ? inner->select(path.substr(name.size())) : std::nullopt;
    }

    // With no closing bracket, close - 1 is still a huge count that substr cuts to the end, so the
    // check can follow. A malformed index throws, while one past the end, or on something other
    // than an array, is none.
    const std::size_t close = path.find(']');
    const auto index = numberIn<std::size_t>(path.substr(1, close - 1));
    if (close == std::string_view::npos || !index)
        throw JsonException(fmt::format("'{}' is not a JSON path.", path));
    if (!isArray() || *index >= value->size())
        return std::nullopt;
    return child((*value)[*index]).select(path.substr(close + 1));
}

std::optional<JsonToken> JsonToken::member(std::string_view name) const {
    // On anything but an object, find returns end(), so asking an array or a number for a member
    // gives none and does not throw.
    const auto found = value->find(name);
    return found == value->end() ? std::nullopt : std::optional(child(*found));
}

std::vector<JsonToken> JsonToken::elements() const {
    if (!isArray())
        refuse("an array");
    std::vector<JsonToken> all;
    all.reserve(value->size());
    for (const Json& element : *value)
        all.push_back(child(element));
    return all;
}

std::vector<std::pair<std::string, JsonToken>> JsonToken::members() const {
    if (!isObject())
        refuse("an object");
    std::vector<std::pair<std::string, JsonToken>> all;
    all.reserve(value->size());
    for (const auto& [name, inner] : value->get_ref<const Json::object_t&>())
        all.emplace_back(name, child(inner));
    return all;
}

bool JsonToken::asBool() const {
    if (value->is_boolean())
        return value->get<bool>();
    // Any integer but 0 is true. A float such as 1.0 is not an integer node, so it is refused, as
    // null is.
    if (isInteger())
        return *value != 0;
    if (const auto truth = isString() ? tryParseBool(asString()) : std::nullopt)
        return *truth;
    refuse("true or false");
}

template <class T>
T JsonToken::asInteger() const {
    std::optional<T> number;
    if (value->is_number_unsigned())
        number = fitting<T>(value->get<std::uint64_t>());
    else if (isInteger())
        number = fitting<T>(value->get<std::int64_t>());
    else if (value->is_number_float() && std::trunc(asDouble()) == asDouble())
        number = tryTruncateTo<T>(asDouble());
    else if (isString())
        number = numberIn<T>(asString());
    if (!number)
        refuse("an integer in range");
    return *number;
}

std::int64_t JsonToken::asLong() const {
    return asInteger<std::int64_t>();
}

std::uint64_t JsonToken::asUnsignedLong() const {
    return asInteger<std::uint64_t>();
}

double JsonToken::asDouble() const {
    if (value->is_number())
        return value->get<double>();
    if (const auto number = isString() ? numberIn<double>(asString()) : std::nullopt)
        return *number;
    refuse("a number");
}

std::string JsonToken::asString() const {
    if (value->is_structured())
        refuse("a text");
    // Null has to be caught before toString, which would give the word "null". Other scalars use
    // their JSON form, so 7 becomes "7" and true becomes "true".
    if (isNull())
        return {};
    return isString() ? value->get<std::string>() : toString();
}

std::string JsonToken::toString() const {
    return value->dump();
}

void JsonToken::refuse(std::string_view wanted) const {
    throw JsonException(fmt::format("Expected {}, but found a JSON {}.", wanted, value->type_name()));
}

}  // namespace ZuStage
