#pragma once

#include "game/config/core/TableKind.h"
#include "platform/assets/Markup.h"
#include "tools/pack/tables/Formula.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Pack {

class CookJob;

/// Where a row, a cell or a list's element was written. The parts are in the order of the columns or elements.
struct Origin {
    const Platform::Markup* markup = nullptr;  // null for a column that was left out
    std::vector<Origin> parts;
};

/// The rows that the files of content/tables come to. See docs/tables.md.
class TableSources {
public:
    using TableKind = Kestin::Orvale::TableKind;

    struct Table {
        const TableKind* kind;
        std::shared_ptr<void> rows;
        Origin origin;
    };

    TableSources();

    /// Reads the files beneath the job's source. Throws ContentException.
    void readFolder(CookJob& job);

    /// In the order of TableKind::all.
    const std::vector<Table>& tables() const { return tables_; }

private:
    using ColumnType = Kestin::Orvale::ColumnType;
    using Markup = Platform::Markup;
    using Visit = std::function<void(const Markup& element)>;

    /// The names that a shared file gives stay for the files after it.
    void read(Markup file, bool isShared);
    void expand(const Markup& parent, const Visit& visit);
    void expandOne(const Markup& element, const Visit& visit);
    void repeat(const Markup& loop, const Visit& visit);

    void addRow(const Markup& element);
    void readRow(const Markup& element, const ColumnType& type, void* row, Origin& origin);
    void readItems(const Markup& element, const ColumnType& type, void* list, Origin& origin);
    void readText(std::string_view text, const ColumnType& type, void* cell);
    std::string wholeNumber(std::string_view formula);

    template <class Work>
    auto blame(const Markup& markup, Work work);

    std::deque<Markup> files;  // the origins point into them
    std::vector<Table> tables_;
    Formulas formulas;
    std::vector<const Markup*> sharedCells;  // of the <shared> elements around the present row, outermost first
    std::vector<std::string> path;           // for messages: the row and the columns being read
};

}  // namespace Pack
