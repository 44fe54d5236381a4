#pragma once

#include "zuengine/foundation/core/Enums.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/services/web/json/JsonConverter.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ZuStage {

class JsonSerializer;

namespace JsonForms {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Pointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept List = requires(T list, typename T::value_type element) {
    list.insert(list.end(), element);
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// These have a text form that serves where no converter does.
template <class T>
concept Textual =
    std::same_as<T, ZuEngine::DateTime> || std::same_as<T, ZuEngine::TimeSpan> || std::same_as<T, ZuEngine::Guid>;

template <class T>
concept NamedEnum = ZuEngine::DescribedEnum<T> && requires(T value) {
    isWrittenByName(value);
};

template <class T>
concept WritesItself = requires(const T& value, JsonWriter& writer, const JsonSerializer& serializer) {
    value.writeJson(writer, serializer);
};

template <class T>
concept ReadsItself = requires(T& value, const JsonToken& token, const JsonSerializer& serializer) {
    value.readJson(token, serializer);
};

template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

constexpr std::string_view keyOf(std::string_view field) {
    return field.substr(0, field.size() - field.ends_with('_'));
}

[[noreturn]] void failWithoutForm(const std::type_info& type);
/// Rethrows the failure that is being handled, with the member's name before its message.
[[noreturn]] void failInMember(std::string_view name);

}  // namespace JsonForms

/// Turns values into JSON and back. Any thread. A type takes the first of these forms that it has:
///
/// - A converter's. An optional moment, duration or identifier passes the converters by and is a text.
/// - Its own: `writeJson(JsonWriter&, const JsonSerializer&) const` and `readJson(const JsonToken&, const
///   JsonSerializer&)`. They may be virtual, and may build on writeFields and readFields if they are defined
///   outside the class.
/// - An object of the fields that BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS lists, with those of its bases, each
///   under its name less a trailing underscore. Unknown members are ignored, and missing ones keep their defaults.
/// - The obvious one of a number, text, list, map, optional, shared_ptr or JsonToken.
///
/// An enumeration is written as its number, unless it is a map's key or `bool isWrittenByName(E);` is declared beside
/// it. It is read from either form, and from a name in any letter case.
class JsonSerializer {
public:
    /// To ignore nulls is to leave such members out when writing, and to keep the field's default when reading.
    enum class Nulls { Include, Ignore };

    explicit JsonSerializer(Nulls nulls, JsonConverters converters = {})
        : nulls(nulls), converters_(std::move(converters)) {}

    const JsonConverters& converters() const { return converters_; }

    template <class T>
    void write(JsonWriter& writer, const T& value) const {
        if constexpr (std::same_as<T, bool>)
            writer.writeBool(value);
        else if constexpr (std::floating_point<T>)
            writer.writeNumber(value);
        else if constexpr (std::integral<T>)
            writer.writeNumber(
                static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value));
        else if constexpr (std::is_enum_v<T>)
            writeEnum(writer, value);
        else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view> || std::is_array_v<T>)
            writer.writeString(value);
        else if (const auto* converter = converterOf<T>())
            converter->write(writer, value);
        else
            writeClass(writer, value);
    }

    /// Null gives an empty text, list or map and a default record; it is no number, moment or enumerator.
    template <class T>
    T read(const JsonToken& token) const {
        if constexpr (std::same_as<T, bool>)
            return token.asBool();
        else if constexpr (std::floating_point<T>)
            return static_cast<T>(token.asDouble());
        else if constexpr (std::integral<T>)
            return readInteger<T>(token);
        else if constexpr (std::is_enum_v<T>)
            return token.isString() ? fromText<T>(token.asString())
                                    : static_cast<T>(readInteger<std::underlying_type_t<T>>(token));
        else if constexpr (std::same_as<T, std::string>)
            return token.asString();
        else if (const auto* converter = converterOf<T>())
            return converter->read(token);
        else
            return readClass<T>(token);
    }

    // For types that write and read themselves. The writing ones go between beginObject and endObject.

    template <class T>
    void writeMember(JsonWriter& writer, std::string_view name, const T& value) const {
        if (nulls == Nulls::Ignore && isNull(value))
            return;
        writer.writeName(name);
        write(writer, value);
    }

    template <JsonForms::Record T>
    void writeFields(JsonWriter& writer, const T& record) const {
        boost::mp11::mp_for_each<JsonForms::Fields<T>>(
            [&](auto field) { this->writeMember(writer, JsonForms::keyOf(field.name), record.*field.pointer); });
    }

    template <class T>
    void readMember(const JsonToken& object, std::string_view name, T& target) const {
        const auto token = object.member(name);
        if (!token || (nulls == Nulls::Ignore && token->isNull()))
            return;
        try {
            target = read<T>(*token);
        } catch (const ZuEngine::Exception&) {
            JsonForms::failInMember(name);
        }
    }

    template <JsonForms::Record T>
    void readFields(const JsonToken& object, T& record) const {
        if (!object.isObject())
            object.refuse("an object");
        boost::mp11::mp_for_each<JsonForms::Fields<T>>(
            [&](auto field) { this->readMember(object, JsonForms::keyOf(field.name), record.*field.pointer); });
    }

private:
    template <class T>
    const JsonConverter<T>* converterOf() const {
        for (const auto& converter : converters_) {
            if (const auto* typed = dynamic_cast<const JsonConverter<T>*>(converter.get()))
                return typed;
        }
        return nullptr;
    }

    template <class T>
    static bool isNull([[maybe_unused]] const T& value) {
        if constexpr (JsonForms::Optional<T> || JsonForms::Pointer<T>)
            return !value;
        else if constexpr (std::same_as<T, JsonToken>)
            return value.isNull();
        else
            return false;
    }

    template <class T>
    void writeEnum(JsonWriter& writer, T value) const {
        if constexpr (JsonForms::NamedEnum<T>)
            writer.writeString(ZuEngine::enumName(value));
        else
            write(writer, static_cast<std::underlying_type_t<T>>(value));
    }

    template <class T>
    void writeClass(JsonWriter& writer, const T& value) const {
        using namespace JsonForms;
        if (isNull(value)) {
            writer.writeNull();
        } else if constexpr (WritesItself<T>) {
            value.writeJson(writer, *this);
        } else if constexpr (Record<T>) {
            writer.beginObject();
            writeFields(writer, value);
            writer.endObject();
        } else if constexpr (std::same_as<T, JsonToken>) {
            writer.writeToken(value);
        } else if constexpr (Textual<T>) {
            writer.writeString(value.toString());
        } else if constexpr (Optional<T> || Pointer<T>) {
            // An abstract class cannot have a converter; its pointer can.
            using Held = std::remove_cvref_t<decltype(*value)>;
            if constexpr (Textual<Held> || std::is_abstract_v<Held>)
                writeClass(writer, *value);
            else
                write(writer, *value);
        } else if constexpr (Map<T>) {
            writer.beginObject();
            for (const auto& [key, entry] : value) {
                writer.writeName(ZuEngine::toText(key));
                write(writer, entry);
            }
            writer.endObject();
        } else if constexpr (List<T>) {
            writer.beginArray();
            for (const typename T::value_type& element : value)
                write(writer, element);
            writer.endArray();
        } else {
            failWithoutForm(typeid(T));
        }
    }

    template <class T>
    static T readInteger(const JsonToken& token) {
        const auto number = [&] {
            if constexpr (std::is_signed_v<T>)
                return token.asLong();
            else
                return token.asUnsignedLong();
        }();
        if (!std::in_range<T>(number))
            token.refuse("an integer in range");
        return static_cast<T>(number);
    }

    /// A map's key or an enumerator's name.
    template <class T>
    static T fromText(const std::string& text) {
        if constexpr (ZuEngine::DescribedEnum<T>) {
            if (const auto named = ZuEngine::tryParseEnum<T>(text, true))
                return *named;
        }
        if constexpr (std::same_as<T, std::string>)
            return text;
        else if constexpr (JsonForms::Textual<T>)
            return T::parse(text);
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(fromText<std::underlying_type_t<T>>(text));
        else
            return readInteger<T>(JsonToken::ofString(text));
    }

    template <class T>
    T readClass(const JsonToken& token) const {
        using namespace JsonForms;
        if constexpr (std::same_as<T, JsonToken>) {
            return token;
        } else if constexpr (Textual<T>) {
            return T::parse(token.asString());
        } else if constexpr (Optional<T> || Pointer<T>) {
            return token.isNull() ? T() : readHeld<T>(token);
        } else if constexpr (ReadsItself<T> || Record<T> || Map<T> || List<T>) {
            T value{};
            if (!token.isNull())
                fill(token, value);
            return value;
        } else {
            failWithoutForm(typeid(T));
        }
    }

    template <class T>
    T readHeld(const JsonToken& token) const {
        using Held = std::remove_cvref_t<decltype(*std::declval<T>())>;
        if constexpr (std::is_abstract_v<Held>)
            JsonForms::failWithoutForm(typeid(Held));  // only a converter can choose the subclass
        else if constexpr (JsonForms::Pointer<T>)
            return std::make_shared<Held>(read<Held>(token));
        else if constexpr (JsonForms::Textual<Held>)
            return token.isString() ? readClass<Held>(token) : read<Held>(token);
        else
            return read<Held>(token);
    }

    template <class T>
    void fill(const JsonToken& token, T& value) const {
        if constexpr (JsonForms::ReadsItself<T>) {
            value.readJson(token, *this);
        } else if constexpr (JsonForms::Record<T>) {
            readFields(token, value);
        } else if constexpr (JsonForms::Map<T>) {
            for (const auto& [key, entry] : token.members())
                value[fromText<typename T::key_type>(key)] = read<typename T::mapped_type>(entry);
        } else {
            for (const JsonToken& element : token.elements())
                value.insert(value.end(), read<typename T::value_type>(element));
        }
    }

    Nulls nulls;
    JsonConverters converters_;
};

}  // namespace ZuStage
