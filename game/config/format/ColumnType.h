#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/core/Enums.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Kestin::Orvale {

/// The shape of a value in a table, known at run time. It is derived from the row classes' field lists (see
/// ColumnTypeOf.h), so that the reader, the writer and the packer are each compiled once and not once a table.
struct ColumnType {
    enum class Kind { Text, TextKey, Bool, Byte, Int, Float, Double, BigInteger, Enum, List, Row };

    struct Column {
        std::string name;
        const ColumnType* type;
        void* (*of)(void* row);
    };

    Kind kind;
    std::size_t size;       // of the C++ object
    std::string className;  // in table files

    // An enumeration
    std::span<const ZuEngine::Detail::Enumerator> enumerators;
    std::int32_t enumValue(const void* value) const;
    void setEnumValue(void* value, std::int32_t number) const;

    // A list
    const ColumnType* element = nullptr;
    bool isCellList = false;  // an InlineList or a NewLineList
    std::size_t (*count)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
    /// A cell list inherits its members from the plain list, which shows in their names.
    std::string listMember(const std::string& name) const { return isCellList ? "List`1+" + name : name; }

    // A row
    std::vector<Column> columns;
    /// Null if there is none of that name.
    const Column* column(std::string_view name) const;
};

}  // namespace Kestin::Orvale
