#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Text.h"

#include <boost/describe/class.hpp>

#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Kestin::Orvale {

namespace InfoErrors {

void logMissingKey(const std::type_info& table, const std::string& key);
[[noreturn]] void failMissingKey(const std::type_info& table, const std::string& key);
[[noreturn]] void failEmptyTable(const std::type_info& table);
[[noreturn]] void failIndex(int index, std::size_t size);
void logRefusedKey(const std::string& key);

}  // namespace InfoErrors

/// Element `index` of a row's list. Throws IndexOutOfRangeException.
template <class T>
const T& elementAt(const std::vector<T>& list, int index) {
    if (index < 0 || index >= std::ssize(list))
        InfoErrors::failIndex(index, list.size());
    return list[index];
}

/// Rows by key, and in the order of their file. `keyFn` is the column, or the getter, that gives a row's key. A row
/// never moves or changes once the table has loaded, so a pointer to it may be kept for good.
template <class Row, auto keyFn>
class InfoManager {
public:
    using RowType = Row;
    using Key = std::decay_t<std::invoke_result_t<decltype(keyFn), const Row&>>;

    static Key keyOf(const Row& row) { return std::invoke(keyFn, row); }

    /// Null, after an error in the log, if there is no such row.
    const Row* get(const Key& key) const {
        const Row* row = tryGetValue(key);
        if (!row)
            InfoErrors::logMissingKey(tableType, keyText(key));
        return row;
    }

    /// For a row that the caller cannot do without: `get`, but it throws KeyNotFoundException in place of giving null.
    const Row& at(const Key& key) const {
        const Row* row = get(key);
        if (!row)
            InfoErrors::failMissingKey(tableType, keyText(key));
        return *row;
    }

    /// Null, in silence, if there is no such row.
    const Row* tryGetValue(const Key& key) const {
        const auto found = infos.find(key);
        return found == infos.end() ? nullptr : found->second;
    }

    bool containsKey(const Key& key) const { return tryGetValue(key) != nullptr; }

    const std::vector<const Row*>& allValues() const { return infoList; }

    /// Throws IndexOutOfRangeException if the table is empty.
    const Row& getFirst() const {
        if (infoList.empty())
            InfoErrors::failEmptyTable(tableType);
        return *infoList.front();
    }

    /// For the loader. A row whose key is taken, or is an empty text, is logged and dropped.
    void add(Row row) {
        Key key = keyOf(row);
        if (isAbsent(key) || containsKey(key))
            return InfoErrors::logRefusedKey(keyText(key));
        infoList.push_back(&rows.emplace_back(std::move(row)));
        infos.emplace(std::move(key), infoList.back());
    }

    /// Takes out the row added last, so that the table is again as it was before that row came in. Pointers to every
    /// other row stay good. For the tests, which bring rows of their own into the tables of one process.
    void removeLast() {
        if (rows.empty())
            InfoErrors::failEmptyTable(tableType);
        infos.erase(keyOf(rows.back()));
        infoList.pop_back();
        rows.pop_back();
    }

protected:
    explicit InfoManager(const std::type_info& tableType) : tableType(tableType) {}
    InfoManager(const InfoManager&) = delete;
    /// Takes the rows with their index, each where it was, so that a pointer to one still holds.
    InfoManager(InfoManager&&) = default;

    std::deque<Row> rows;

private:
    static bool isAbsent([[maybe_unused]] const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return key.empty();
        return false;
    }

    /// An enumeration is logged by its number, unless the row asks for its name.
    static std::string keyText(const Key& key) {
        if constexpr (std::is_enum_v<Key> && !requires { Row::logsKeyByName; })
            return toText(static_cast<int>(key));
        else
            return toText(key);
    }

    const std::type_info& tableType;
    std::unordered_map<Key, const Row*, Hash<Key>> infos;
    std::vector<const Row*> infoList;
};

/// The one instance of a table. It is made in AllTables.cpp, so that only one file pays for compiling them all.
template <class Table>
Table& tableInstance();

/// One of the game's tables, which ConfigDataLoader fills at start-up from the file named after its row class.
template <class Table, class Row, auto keyFn>
class ConfigInfoManager : public InfoManager<Row, keyFn> {
public:
    static Table& instance() { return tableInstance<Table>(); }

    /// Runs once the rows are in. A table that builds an index hides this with its own; what it throws fails the load.
    void onLoadComplete() {}

protected:
    ConfigInfoManager() : InfoManager<Row, keyFn>(typeid(Table)) {}
};

}  // namespace Kestin::Orvale
