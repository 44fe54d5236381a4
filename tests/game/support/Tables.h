#pragma once

#include <filesystem>
#include <initializer_list>

namespace Testing {

/// Where the build has packed content/.
std::filesystem::path shippedDirectory();

/// Loads the game's real tables and strings, at once. Later calls do nothing.
void loadShippedTables();

/// Fills a table with a test's own rows instead.
template <class Table>
void fillTable(std::initializer_list<typename Table::RowType> rows) {
    for (const auto& row : rows)
        Table::instance().add(row);
    Table::instance().onLoadComplete();
}

}  // namespace Testing
