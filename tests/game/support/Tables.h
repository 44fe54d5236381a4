#pragma once

#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Testing {

/// Where the build has packed content/.
std::filesystem::path shippedDirectory();

/// Loads the game's real tables and strings, at once. Later calls do nothing.
void loadShippedTables();

/// Offers the game's own list of languages to the first look at it. A process keeps the first list that it reads, so
/// every test of the game offers this one before anything looks: then each finds the languages that it switches to,
/// whatever an earlier test of the same process read.
void provideGameLanguages();

/// Stands a test's own rows in the place of the game's tables while it lives, and then puts back every table that it
/// replaced, with its rows where they were, and the lookup of texts as it was: the next test of the process meets the
/// tables that this one found.
class TestTables {
public:
    TestTables();
    ~TestTables();
    TestTables(const TestTables&) = delete;
    TestTables& operator=(const TestTables&) = delete;

    /// Empties the table, as a fresh process has it, and loads `rows` into it as the loader does. What its completion
    /// step throws leaves in the rows that came before.
    template <class Table>
    void fill(std::initializer_list<typename Table::RowType> rows) {
        Table& table = Table::instance();
        auto aside = std::make_shared<Table>(std::move(table));
        std::destroy_at(&table);
        std::construct_at(&table);
        restores.push_back([aside] {
            Table& current = Table::instance();
            std::destroy_at(&current);
            std::construct_at(&current, std::move(*aside));
        });
        for (const auto& row : rows)
            table.add(row);
        table.onLoadComplete();
    }

private:
    std::vector<std::function<void()>> restores;  // in the order of the fills, undone backwards
    ZuEngine::LocalizationKey::Lookup texts;
};

/// For `addRow`: how to take out a row that it added. `removeAddedRows` takes them out, the last added first.
void addRowRemoval(std::function<void()> undo);
/// Whether this test has added rows, which `removeAddedRows` takes out, so that the next test of the process finds the
/// tables as shipped.
bool hasAddedRows();
void removeAddedRows();

/// Adds a test's own row to a table for this test only. A key that the table already holds fails the test, where the
/// loader would log it and keep the row before: that one may be another test's, left behind.
template <class Table>
void addRow(typename Table::RowType row) {
    Table& table = Table::instance();
    if (table.containsKey(Table::keyOf(row)))
        throw ZuEngine::DuplicateKeyException();
    table.add(std::move(row));
    addRowRemoval([&table] { table.removeLast(); });
}

}  // namespace Testing
