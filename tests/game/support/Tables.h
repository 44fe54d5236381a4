#pragma once

#include <filesystem>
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

/// Fills a table with a test's own rows instead.
template <class Table>
void fillTable(std::initializer_list<typename Table::RowType> rows) {
    for (const auto& row : rows)
        Table::instance().add(row);
    Table::instance().onLoadComplete();
}

}  // namespace Testing
