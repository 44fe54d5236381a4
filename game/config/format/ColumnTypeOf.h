#pragma once

#include "game/config/format/ColumnType.h"
#include "platform/scene/Geometry.h"
#include "zuengine/foundation/containers/CellLists.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <concepts>

namespace Kestin::Orvale {

/// The shape of a row class, or of a type that a column may have. A column is named after its field, less a trailing
/// underscore.
template <class T>
const ColumnType& columnTypeOf();

namespace ColumnTypes {

using Kind = ColumnType::Kind;

template <class T>
ColumnType plain(Kind kind, std::string className) {
    return {.kind = kind, .size = sizeof(T), .className = std::move(className)};
}

template <class T>
ColumnType gameClass(Kind kind) {
    return plain<T>(kind, "Kestin.Orvale." + typeName(typeid(T)));
}

template <class List>
ColumnType list(const std::string& family) {
    const ColumnType& element = columnTypeOf<typename List::value_type>();
    ColumnType type = plain<List>(Kind::List, family + "`1[" + element.className + "]");
    type.element = &element;
    type.isCellList = family != "List";
    type.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.resize = [](void* list, std::size_t count) { static_cast<List*>(list)->resize(count); };
    type.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
    return type;
}

template <class Row, auto field>
ColumnType::Column column(std::string name) {
    if (name.ends_with('_'))
        name.pop_back();
    using Cell = std::remove_reference_t<decltype(std::declval<Row&>().*field)>;
    return {std::move(name), &columnTypeOf<Cell>(),
            [](void* row) -> void* { return &(static_cast<Row*>(row)->*field); }};
}

template <class Vector>
ColumnType vector(std::string className) {
    ColumnType type = plain<Vector>(Kind::Row, std::move(className));
    type.columns = {column<Vector, &Vector::x>("x"), column<Vector, &Vector::y>("y")};
    if constexpr (requires(Vector vector) { vector.z; })
        type.columns.push_back(column<Vector, &Vector::z>("z"));
    return type;
}

template <class T>
ColumnType describe() {
    using std::same_as;
    if constexpr (same_as<T, std::string>) {
        return plain<T>(Kind::Text, "String");
    } else if constexpr (same_as<T, bool>) {
        return plain<T>(Kind::Bool, "Boolean");
    } else if constexpr (same_as<T, std::uint8_t>) {
        return plain<T>(Kind::Byte, "Byte");
    } else if constexpr (same_as<T, int>) {
        return plain<T>(Kind::Int, "Int32");
    } else if constexpr (same_as<T, float>) {
        return plain<T>(Kind::Float, "Single");
    } else if constexpr (same_as<T, double>) {
        return plain<T>(Kind::Double, "Double");
    } else if constexpr (same_as<T, BigInteger>) {
        return plain<T>(Kind::BigInteger, "BigInteger");
    } else if constexpr (same_as<T, LocalizationKey>) {
        return plain<T>(Kind::TextKey, "ZuEngine.LocalizationKey");
    } else if constexpr (same_as<T, Vector2> || same_as<T, Vector3>) {
        return vector<T>(same_as<T, Vector2> ? "Platform.Vector2" : "Platform.Vector3");
    } else if constexpr (DescribedEnum<T>) {
        static_assert(sizeof(T) == 1 || sizeof(T) == 4);
        ColumnType type = gameClass<T>(Kind::Enum);
        type.enumerators = ZuEngine::Detail::enumerators<T>;
        return type;
    } else if constexpr (requires { typename T::value_type; }) {
        using Element = typename T::value_type;
        return list<T>(same_as<T, InlineList<Element>>    ? "ZuEngine.InlineList"
                       : same_as<T, NewLineList<Element>> ? "ZuEngine.NewLineList"
                                                          : "List");
    } else {
        namespace Describe = boost::describe;
        ColumnType type = gameClass<T>(Kind::Row);
        boost::mp11::mp_for_each<Describe::describe_members<T, Describe::mod_public | Describe::mod_inherited>>(
            [&]<class Field>(Field) { type.columns.push_back(column<T, Field::pointer>(Field::name)); });
        return type;
    }
}

}  // namespace ColumnTypes

template <class T>
const ColumnType& columnTypeOf() {
    static const auto* const type = new ColumnType(ColumnTypes::describe<T>());
    return *type;
}

}  // namespace Kestin::Orvale
