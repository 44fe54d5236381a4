/*
 * Checks the tables that were read and turns what is found into a single exception. A walk goes
 * from a table's list down to rows, columns and elements, pairing each value with the origin noted
 * when it was read. A check complains with just the address and size of a cell, and a search
 * through the tables turns these back into a source location and a readable path. The key checks
 * run first, then the added ones, and the throw comes last.
 */
#include "tools/pack/tables/TableCheck.h"

#include "tools/pack/core/Cooker.h"
#include "zuengine/foundation/containers/LocalizationKey.h"

#include <fmt/format.h>

#include <set>

namespace Pack {

namespace {

using namespace Platform;
using Kestin::Orvale::ColumnType;
using Kestin::Orvale::TableKind;
using Kind = ColumnType::Kind;

/// One wrong formula is a fault in each of a thousand rows.
constexpr std::size_t mostFaultsShown = 40;

std::vector<TableCheck::Check>& checks() {
    // Checks are added while globals are initialised, in an order across files that is not fixed,
    // so the first call makes the list. It is never destroyed.
    static auto& all = *new std::vector<TableCheck::Check>;
    return all;
}

/// A value within a table, with the way that leads to it.
struct Cell {
    const ColumnType& type;
    void* value;
    const Origin* origin;  // null if it has none of its own
    const Cell* parent = nullptr;
    std::size_t index = 0;  // among its parent's columns or elements

    /// Depth first, until `visit` gives true.
    bool search(const std::function<bool(const Cell&)>& visit) const {
        const bool isList = type.kind == Kind::List;
        const std::size_t count = isList ? type.count(value) : type.columns.size();
        for (std::size_t place = 0; place < count; ++place) {
            // A list written as one text, such as "3;5;8", has no parts in its origin, so its
            // elements get a null one. The parent is a cell on the stack of this walk, so a
            // visitor must not keep the cell.
            const Cell part{isList ? *type.element : *type.columns[place].type,
                            isList ? type.at(value, place) : type.columns[place].of(value),
                            origin && place < origin->parts.size() ? &origin->parts[place] : nullptr, this, place};
            if (visit(part) || part.search(visit))
                return true;
        }
        return false;
    }

    // Climbs to the nearest cell with markup, so a column that was left out is placed at its row.
    // The table's own list has neither markup nor parent and must not be asked.
    const SourceLocation& location() const {
        return origin && origin->markup ? origin->markup->location : parent->location();
    }

    std::string describe(const TableKind& table) const {
        if (!parent->parent)
            return fmt::format("{} \"{}\"", table.dataPrefix, table.keyTextOf(value));
        if (parent->type.kind == Kind::List)
            return fmt::format("{}, item {}", parent->describe(table), index + 1);
        return fmt::format("{}, column {}", parent->describe(table), parent->type.columns[index].name);
    }
};

bool search(const TableSources::Table& table, const std::function<bool(const Cell&)>& visit) {
    return Cell{table.kind->listType, table.rows.get(), &table.origin}.search(visit);
}

}  // namespace

bool TableCheck::add(Check check) {
    checks().push_back(std::move(check));
    return true;
}

bool TableCheck::add(std::initializer_list<Check> several) {
    checks().insert(checks().end(), several);
    return true;
}

void TableCheck::run(const TableSources& sources, CookJob& job) {
    TableCheck check(sources, job);
    for (const auto& table : sources.tables())
        check.checkKeys(table);
    for (const Check& added : checks()) {
        try {
            added(check);
        } catch (const ZuEngine::Exception& failure) {
            check.faults.push_back(job.locate(job.source()).describe("a check gave up: " + failure.message()));
        }
    }
    // With 45 faults in cells, 40 are listed and this line tells of 5 more. Faults of whole tables
    // and checks that gave up are listed without being counted.
    if (check.faultCount > mostFaultsShown)
        check.faults.push_back(fmt::format("and {} more faults in the tables", check.faultCount - mostFaultsShown));
    if (!check.faults.empty())
        throw ContentException(fmt::format("{}", fmt::join(check.faults, "\n")));
}

void TableCheck::checkKeys(const TableSources::Table& table) {
    std::set<std::string> keys;
    search(table, [&](const Cell& cell) {
        if (!cell.parent->parent) {
            const std::string key = table.kind->keyTextOf(cell.value);
            // An empty key stays out of the set, so two rows without keys are both called keyless.
            // The size given is the whole row's, lest placeOf take the first column.
            if (key.empty() || !keys.insert(key).second)
                failAt({cell.value, cell.type.size}, key.empty() ? "the row has no key" : "another row has this key");
        } else if (cell.type.kind == Kind::TextKey) {
            if (const auto& text = *static_cast<const ZuEngine::LocalizationKey*>(cell.value); !text.key.empty())
                job.mention("text key", text.key, cell.location());
        }
        return false;
    });
}

const void* TableCheck::listOf(const std::type_info& row) const {
    const TableKind* kind = TableKind::of(ZuEngine::typeName(row));
    if (!kind)
        throw ZuEngine::ArgumentException(ZuEngine::typeName(row) + " is not the row class of a table.");
    // The tables stand in the order of TableKind::all, so the offset of the kind there is the
    // index of its table here.
    return sources.tables()[kind - TableKind::all().data()].rows.get();
}

TableCheck::Place TableCheck::placeOf(Address address) const {
    Place place{job.locate(job.source()), "a copy of a cell"};
    // The level curves are most of the cells and seldom the ones looked for, so the short tables go first.
    for (const auto& table : sources.tables() | std::views::reverse) {
        const bool found = search(table, [&](const Cell& cell) {
            if (cell.value != address.start || cell.type.size < address.size)
                return false;
            place = {cell.location(), cell.describe(*table.kind)};
            const auto& columns = cell.type.columns;
            // A row of 48 bytes may share its address with a first column of 4. Asked for 4 bytes,
            // the search notes the row, goes on, and the column then replaces it. Asked for 48, it
            // stops at the row, since 4 is less than 48.
            return columns.empty() || columns.front().type->size < address.size;  // else its first field is meant
        });
        if (found)
            break;
    }
    return place;
}

void TableCheck::failAt(Address cell, std::string_view reason) {
    // Past the limit a fault is counted but not placed, which spares a search through the tables.
    if (++faultCount > mostFaultsShown)
        return;
    const Place place = placeOf(cell);
    faults.push_back(place.location.describe(fmt::format("{}: {}", place.description, reason)));
}

void TableCheck::failTable(const std::type_info& row, std::string_view reason) {
    faults.push_back(job.locate(job.source()).describe(fmt::format("{} {}", ZuEngine::typeName(row), reason)));
}

void TableCheck::expectText(std::string key) {
    job.mention("text key", std::move(key), job.locate(job.source()));
}

void TableCheck::mentionAt(Address cell, std::string kind, std::string name) {
    job.mention(std::move(kind), std::move(name), placeOf(cell).location);
}

}  // namespace Pack
