#include "game/config/core/TableKind.h"

#include "game/config/AllTables.h"
#include "game/config/format/ColumnTypeOf.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

template <class Table>
TableKind kindOf() {
    using Row = typename Table::RowType;
    using List = std::vector<Row>;
    return {
        .dataPrefix = typeName(typeid(Row)),
        .listType = columnTypeOf<List>(),
        .makeList = [] { return std::shared_ptr<void>(new List); },
        .keyTextOf = [](const void* row) { return toText(Table::keyOf(*static_cast<const Row*>(row))); },
        .fill =
            [](void* list) {
                for (Row& row : *static_cast<List*>(list))
                    Table::instance().add(std::move(row));
                Table::instance().onLoadComplete();
            },
    };
}

}  // namespace

std::span<const TableKind> TableKind::all() {
#define KIND_OF(Table) kindOf<Table>(),
    static const auto& kinds = *new std::vector<TableKind>{FOR_EACH_TABLE(KIND_OF)};
    return kinds;
}

const TableKind* TableKind::of(std::string_view dataPrefix) {
    const auto found = std::ranges::find(all(), dataPrefix, &TableKind::dataPrefix);
    return found == all().end() ? nullptr : &*found;
}

}  // namespace Kestin::Orvale
