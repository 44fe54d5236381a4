#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Markup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "zuengine/foundation/core/Enums.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// How the values written in content become the fields of components and data assets. A type becomes readable through
// an overload in its own namespace:
//     void readField(const Platform::Field& field, Cost& cost) { cost = Cost::parse(field.text()); }
// Whatever a reader throws is reported with the field's file and line.
namespace Platform {

class FieldScope;

template <class T>
concept HasFields = requires(T* described) {
    describedClass(described);
};

/// One value in a document: an attribute, an element, or one item of a list.
class Field {
public:
    Field(const Markup& source, FieldScope& scope) : source(&source), scope(&scope), text_(source.text) {}

    std::string_view text() const { return text_; }
    const Markup& markup() const { return *source; }

    /// A piece of this field's text, or an attribute or child of its element, as a field of its own.
    Field withText(std::string_view text) const;
    Field part(const Markup& markup) const { return {markup, *scope}; }

    /// The child elements, or else the parts of the text between commas (and blanks, if `words`).
    std::vector<Field> items(bool words = false) const;

    /// Fails if the field is an element with attributes or children, where only a text makes sense.
    void requirePlain() const;

    /// The numbers in the text; fails unless there are from `least` to `most`.
    std::vector<float> numbers(std::size_t least, std::size_t most) const;

    /// The node that the text names; null for an empty text.
    SceneObject* object() const;
    /// The first component of that node that `accepts`; "node:Class" picks among several. Null for an empty text.
    Component* component(const std::function<bool(Component&)>& accepts, std::string_view wanted) const;
    /// The asset at the path in the text, or the one written inside the element. Null for an empty field.
    std::shared_ptr<Asset> asset() const;

    /// Tells the packer that the text must be a known name of that kind, such as "text key".
    void mention(std::string_view kind) const;

    [[noreturn]] void fail(std::string_view reason) const;
    [[noreturn]] void failExpecting(std::string_view expected) const;

private:
    const Markup* source;
    FieldScope* scope;
    std::string_view text_;
};

/// A text that the packer checks against the string tables.
struct TextKey : std::string {
    using std::string::string;
    TextKey(std::string key) : std::string(std::move(key)) {}
};

/// Distances from the four edges: "all", "horizontal vertical" or "left right top bottom".
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
};

void readField(const Field& field, Insets& value);
void readField(const Field& field, bool& value);
void readField(const Field& field, float& value);
void readField(const Field& field, double& value);
void readField(const Field& field, std::string& value);
void readField(const Field& field, TextKey& value);

/// One number stands for all the components. A Vector3 written with two keeps its z.
void readField(const Field& field, Vector2& value);
void readField(const Field& field, Vector3& value);
void readField(const Field& field, Vector4& value);
/// Degrees about z, or about x, y and z.
void readField(const Field& field, Quaternion& value);
/// "x y width height".
void readField(const Field& field, Rect& value);
/// "#RGB", "#RRGGBB", "#RRGGBBAA", any of them followed by an opacity, or three or four numbers from 0 to 1.
void readField(const Field& field, Color& value);

namespace Detail {

struct FieldInfo {
    using Assignment = std::function<void(void* owner)>;

    std::string_view name;
    void (*read)(const Field& field, void* owner);
    /// What gives another owner the value that this one has now; empty if the value cannot be copied.
    Assignment (*snapshot)(const void* owner);
};

template <class T>
std::span<const FieldInfo> fieldsOf();

const FieldInfo& findField(std::span<const FieldInfo> fields, const Markup& written, const std::type_info& owner);
void readFields(const Field& field, std::span<const FieldInfo> fields, void* owner, const std::type_info& type);

template <class T>
bool isA([[maybe_unused]] Component& component) {
    if constexpr (std::same_as<T, Component>)
        return true;
    else
        return dynamic_cast<T*>(&component) != nullptr;
}

std::int64_t readInteger(const Field& field);
std::int64_t readEnumerator(const Field& field, std::span<const ZuEngine::Detail::Enumerator> all);
[[noreturn]] void failAssetType(const Field& field, const Asset& found, const std::type_info& wanted);

}  // namespace Detail

template <std::integral T>
void readField(const Field& field, T& value) {
    const auto number = Detail::readInteger(field);
    if (!std::in_range<T>(number))
        field.fail("the number is out of range");
    value = static_cast<T>(number);
}

/// An enumerator's name; flags are joined with "|".
template <ZuEngine::DescribedEnum E>
void readField(const Field& field, E& value) {
    value = static_cast<E>(Detail::readEnumerator(field, ZuEngine::Detail::enumerators<E>));
}

/// A struct with DESCRIBE_FIELDS: attributes and child elements are its fields, and the others keep their values.
template <HasFields T>
void readField(const Field& field, T& value) {
    Detail::readFields(field, Detail::fieldsOf<T>(), &value, typeid(T));
}

template <class T>
void readField(const Field& field, std::optional<T>& value) {
    readField(field, value ? *value : value.emplace());
}

template <class T>
void readField(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Field& item : field.items(std::is_arithmetic_v<T> || std::is_enum_v<T>)) {
        T value{};
        readField(item, value);
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t size>
void readField(const Field& field, std::array<T, size>& values) {
    const auto items = field.items(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    if (items.size() != size)
        field.failExpecting(std::to_string(size) + " items");
    for (std::size_t i = 0; i < size; ++i)
        readField(items[i], values[i]);
}

/// Another node of the same template, or a component on it. Each instance gets its own.
template <class T>
void readField(const Field& field, Handle<T>& value) {
    if constexpr (std::same_as<T, SceneObject>) {
        value = field.object();
    } else {
        value = dynamic_cast<T*>(field.component(Detail::isA<T>, ZuEngine::typeName(typeid(T))));
    }
}

template <std::derived_from<Asset> T>
void readField(const Field& field, std::shared_ptr<T>& value) {
    const auto asset = field.asset();
    value = std::dynamic_pointer_cast<T>(asset);
    if (asset && !value)
        Detail::failAssetType(field, *asset, typeid(T));
}

namespace Detail {

constexpr std::string_view fieldName(std::string_view member) {
    const auto first = member.find_first_not_of('_');
    return member.substr(first, member.find_last_not_of('_') + 1 - first);
}

template <class Owner, class Member>
void readMember(const Field& field, void* owner) {
    readField(field, static_cast<Owner*>(owner)->*Member::pointer);
}

template <class Owner, class Member>
FieldInfo::Assignment snapshotMember(const void* owner) {
    const auto& value = static_cast<const Owner*>(owner)->*Member::pointer;
    if constexpr (std::copyable<std::remove_cvref_t<decltype(value)>>)
        return [value](void* other) { static_cast<Owner*>(other)->*Member::pointer = value; };
    else
        return {};
}

/// The fields of `Part` and its bases, as members of `Owner`. A class without DESCRIBE_FIELDS has those of its base.
template <class Owner, class Part>
void collectFields(std::vector<FieldInfo>& fields) {
    if constexpr (HasFields<Part>) {
        namespace describe = boost::describe;
        using Described = std::remove_pointer_t<decltype(describedClass(std::declval<Part*>()))>;
        [&]<template <class...> class List, class... Members>(List<Members...>) {
            (fields.push_back({fieldName(Members::name), readMember<Owner, Members>, snapshotMember<Owner, Members>}),
             ...);
        }(describe::describe_members<Described, describe::mod_any_access>{});
        [&]<template <class...> class List, class... Bases>(List<Bases...>) {
            (collectFields<Owner, typename Bases::type>(fields), ...);
        }(describe::describe_bases<Described, describe::mod_any_access>{});
    }
}

template <class T>
std::span<const FieldInfo> fieldsOf() {
    static const auto& fields = *[] {
        auto* all = new std::vector<FieldInfo>;
        collectFields<T, T>(*all);
        return all;
    }();
    return fields;
}

}  // namespace Detail
}  // namespace Platform
