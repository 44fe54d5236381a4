#pragma once

#include "game/config/format/ColumnType.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Kestin::Orvale {

/// One of the tables, for code that treats them all alike. A `list` is a std::vector of the table's rows.
struct TableKind {
    std::string dataPrefix;  // the name of the row class
    const ColumnType& listType;

    std::shared_ptr<void> (*makeList)();
    std::string (*keyTextOf)(const void* row);
    /// Moves the rows into the table's instance and runs its completion step.
    void (*fill)(void* list);

    std::string byteFileName() const { return dataPrefix + ".bytes"; }

    /// In the order of loading.
    static std::span<const TableKind> all();
    /// Null if no table has that row class.
    static const TableKind* of(std::string_view dataPrefix);
};

}  // namespace Kestin::Orvale
