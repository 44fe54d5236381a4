#pragma once

#include "game/Prelude.h"
#include "tools/pack/tables/TableSources.h"
#include "zuengine/foundation/core/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Pack {

class CookJob;

/// What a check of the tables' content sees, and how it complains. A `cell` is a reference to a row, to one of its
/// fields or to an element of a list, within `rows`: its address tells the file, the row and the column.
class TableCheck {
public:
    using Check = std::function<void(TableCheck&)>;

    /// Each check lives in a file of tools/pack/checks: `const bool added = TableCheck::add(checkWorlds);`
    static bool add(Check check);
    static bool add(std::initializer_list<Check> several);

    /// Runs the packer's own checks and all added ones. Throws one ContentException with a line for each fault.
    static void run(const TableSources& sources, CookJob& job);

    // Reading

    template <class Row>
    const std::vector<Row>& rows() const {
        return *static_cast<const std::vector<Row>*>(listOf(typeid(Row)));
    }

    /// Null, without complaint, if the table has no such key.
    template <class Table>
    const typename Table::RowType* find(const typename Table::Key& key) const {
        for (const auto& row : rows<typename Table::RowType>()) {
            if (Table::keyOf(row) == key)
                return &row;
        }
        return nullptr;
    }

    // Complaining. A check goes on after a fault; these tell it whether all was well.

    template <class Cell>
    void fail(const Cell& cell, std::string_view reason) {
        failAt({&cell, sizeof cell}, reason);
    }

    template <class Cell>
    bool expect(bool holds, const Cell& cell, std::string_view reason) {
        if (!holds)
            fail(cell, reason);
        return holds;
    }

    /// Of a table as a whole.
    template <class Row>
    bool expectOfTable(bool holds, std::string_view reason) {
        if (!holds)
            failTable(typeid(Row), reason);
        return holds;
    }

    /// A row that the game asks for by name.
    template <class Table>
    const typename Table::RowType* expectRow(const typename Table::Key& key) {
        const auto* row = find<Table>(key);
        expectOfTable<typename Table::RowType>(row, "has no row \"" + ZuEngine::toText(key) + '"');
        return row;
    }

    /// The row that a cell names.
    template <class Table>
    const typename Table::RowType* lookUp(const typename Table::Key& cell) {
        return lookUp<Table>(cell, cell);
    }

    template <class Table, class Cell>
    const typename Table::RowType* lookUp(const Cell& cell, const typename Table::Key& key) {
        const auto* row = find<Table>(key);
        if (!row)
            fail(cell, ZuEngine::formatText("there is no {0} \"{1}\"",
                                            ZuEngine::typeName(typeid(typename Table::RowType)), key));
        return row;
    }

    /// Blames the cell for whatever the work throws: the way to see that a cell decodes.
    template <class Cell>
    bool attempt(const Cell& cell, const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const ZuEngine::Exception& failure) {
            fail(cell, failure.message());
            return false;
        }
    }

    /// A text key that the game builds from the cell. Columns of the type LocalizationKey need no check.
    template <class Cell>
    void expectText(const Cell& cell, std::string key) {
        mention(cell, "text key", std::move(key));
    }

    /// A text key that the game needs whatever the rows are.
    void expectText(std::string key);

    /// A name that another cooker must declare: see CookJob::mention.
    template <class Cell>
    void mention(const Cell& cell, std::string kind, std::string name) {
        mentionAt({&cell, sizeof cell}, std::move(kind), std::move(name));
    }

private:
    /// A row has the address of its first field, so the size tells them apart.
    struct Address {
        const void* start;
        std::size_t size;
    };

    struct Place {
        Platform::SourceLocation location;
        std::string description;
    };

    TableCheck(const TableSources& sources, CookJob& job) : sources(sources), job(job) {}

    const void* listOf(const std::type_info& row) const;
    Place placeOf(Address cell) const;
    void failAt(Address cell, std::string_view reason);
    void failTable(const std::type_info& row, std::string_view reason);
    void mentionAt(Address cell, std::string kind, std::string name);
    void checkKeys(const TableSources::Table& table);

    const TableSources& sources;
    CookJob& job;
    std::vector<std::string> faults;
    std::size_t faultCount = 0;
};

}  // namespace Pack
