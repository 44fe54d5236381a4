#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <filesystem>
#include <functional>
#include <initializer_list>

namespace Testing {

/// Where the build has packed content/.
std::filesystem::path shippedDirectory();

/// Loads the game's real tables and strings, at once. Later calls do nothing.
void loadShippedTables();

/// Offers the game's own list of languages to the first look at it. A process keeps the first list that it reads, so
/// every test of the game offers this one before anything looks: then each finds the languages that it switches to,
/// whatever an earlier test of the same process read.
void provideGameLanguages();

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

/// Fills a table with a test's own rows instead.
template <class Table>
void fillTable(std::initializer_list<typename Table::RowType> rows) {
    for (const auto& row : rows)
        Table::instance().add(row);
    Table::instance().onLoadComplete();
}

}  // namespace Testing
