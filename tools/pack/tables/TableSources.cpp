/*
 * Fills the typed rows of the tables from markup, with a ColumnType telling how each piece of
 * untyped memory is to be written. Loops, conditions, definitions and shared cells are worked out
 * on the way, and any other element goes to a visitor: rows at the root, columns within a row,
 * items within a list. The same control elements therefore work at each of these levels. Formulas
 * carries the names in force, while an Origin tree grows beside the values so that a later fault
 * can be traced to its markup.
 */
#include "tools/pack/tables/TableSources.h"

#include "tools/pack/core/Cooker.h"

#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <utility>

namespace Pack {

namespace {

using namespace Platform;
using namespace ZuEngine;
using Kestin::Orvale::ColumnType;
using Kind = ColumnType::Kind;

constexpr int longestLoop = 100'000;

template <class Range, class NameOf>
[[noreturn]] void failUnknown(std::string_view what, std::string_view name, const Range& known, NameOf nameOf) {
    std::vector<std::string> names;
    for (const auto& entry : known)
        names.emplace_back(std::invoke(nameOf, entry));
    throw FormatException(fmt::format("there is no {} \"{}\"{}", what, name, suggestion(name, names)));
}

void allowOnly(const Markup& element, std::initializer_list<std::string_view> allowed) {
    for (const Markup& attribute : element.attributes) {
        // "if" is let through on every element because expandOne has already dealt with it.
        if (attribute.name != "if" && std::ranges::find(allowed, attribute.name) == allowed.end())
            attribute.fail(fmt::format("<{}> takes no \"{}\" here", element.name, attribute.name));
    }
}

/// Only blanks part them: a word may be a whole command, commas and all.
std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream words{std::string(text)};
    return {std::istream_iterator<std::string>(words), {}};
}

// Growing the list may move its elements, so a pointer from an earlier call for the same list is
// stale after the next one. Callers fill an element completely before they append another.
void* append(const ColumnType& listType, void* list) {
    const std::size_t index = listType.count(list);
    listType.resize(list, index + 1);
    return listType.at(list, index);
}

// Assigns to an object that must already be alive in the cell. T comes from the argument, so the
// argument's type has to be exactly the cell's.
template <class T>
void store(void* cell, T value) {
    *static_cast<T*>(cell) = std::move(value);
}

}  // namespace

TableSources::TableSources() {
    // One table for each kind, in the same order: addRow and TableCheck::listOf find a table by
    // the offset of its kind.
    for (const TableKind& kind : TableKind::all())
        tables_.push_back({&kind, kind.makeList()});
}

// The innermost call names the place, since a ContentException passes through the outer ones
// unchanged. A throw skips the pop_back calls of the readers, so the path still leads to the
// failing cell when the message is put together here.
template <class Work>
auto TableSources::blame(const Markup& markup, Work work) {
    try {
        return work();
    } catch (const ContentException&) {
        throw;
    } catch (const Exception& failure) {
        markup.fail(path.empty() ? failure.message() : fmt::format("{}: {}", fmt::join(path, ", "), failure.message()));
    }
}

void TableSources::readFolder(CookJob& job) {
    const auto paths = job.list(job.source(), ".xml");
    // Two passes over the same list: files whose names start with an underscore are read first, so
    // that all others can use the names they define.
    for (const bool shared : {true, false}) {
        for (const auto& file : paths) {
            if (std::filesystem::path(file).filename().string().starts_with('_') == shared)
                read(job.readMarkup(file), shared);
        }
    }
}

void TableSources::read(Markup file, bool isShared) {
    // A deque leaves its elements in place when it grows at the end, which keeps the pointers from
    // origins and shared cells valid.
    const Markup& root = files.emplace_back(std::move(file));
    if (root.name != "tables")
        root.fail("the root of a table source is <tables>");
    const Visit visit = [this](const Markup& row) { addRow(row); };
    if (!isShared)
        return expand(root, visit);
    // Going around expand avoids its scope, which would drop the names at the end of the file.
    for (const Markup& element : root.children)
        expandOne(element, visit);
}

void TableSources::expand(const Markup& parent, const Visit& visit) {
    if (!parent.text.empty())
        parent.fail(fmt::format("the text \"{}\" belongs in an attribute or an <item>", parent.text));
    const Formulas::Scope scope(formulas);
    for (const Markup& element : parent.children)
        expandOne(element, visit);
}

void TableSources::expandOne(const Markup& element, const Visit& visit) {
    blame(element, [&] {
        // A condition that comes to 0 drops the element with everything in it, before its other
        // formulas are evaluated.
        if (const Markup* condition = element.attribute("if"); condition && formulas.number(condition->text) == 0)
            return;
        if (element.name == "constants") {
            // Constants are defined one after another, so a later attribute can use an earlier
            // one.
            for (const Markup& constant : element.attributes)
                blame(constant, [&] { formulas.define(constant.name, formulas.evaluate(constant.text)); });
        } else if (element.name == "function") {
            allowOnly(element, {"name", "of", "is"});
            formulas.defineFunction(element.requiredAttribute("name"), wordsOf(element.requiredAttribute("of")),
                                    element.requiredAttribute("is"));
        } else if (element.name == "repeat") {
            repeat(element, visit);
        } else if (element.name == "shared") {
            sharedCells.push_back(&element);
            expand(element, visit);
            sharedCells.pop_back();
        } else {
            visit(element);
        }
    });
}

void TableSources::repeat(const Markup& loop, const Visit& visit) {
    const auto names = wordsOf(loop.requiredAttribute("as"));
    const Markup* indexName = loop.attribute("index");
    int index = 0;
    const auto runWith = [&](std::vector<Term> values) {
        if (values.size() != names.size())
            throw FormatException(
                fmt::format("record {} has {} words for {} names", index + 1, values.size(), names.size()));
        if (index == longestLoop)
            throw FormatException("the loop is too long");
        // Each pass has a scope of its own, so the loop's names are gone before the next pass
        // defines them again.
        const Formulas::Scope scope(formulas);
        for (std::size_t place = 0; place < names.size(); ++place)
            formulas.define(names[place], std::move(values[place]));
        if (indexName)
            formulas.define(indexName->text, static_cast<long double>(index));
        expand(loop, visit);
        ++index;
    };

    if (const Markup* each = loop.attribute("each")) {
        allowOnly(loop, {"as", "index", "each"});
        const std::string text = formulas.fillIn(each->text);
        const auto records = splitAt(text, ';');
        // With one name and no semicolon, each word is a pass: "a b c" makes three. With two
        // names, "a 1; b 2" makes two passes, (a, 1) and (b, 2). A blank record, as after a
        // closing semicolon, is skipped and does not raise the index.
        const bool hasRecords = names.size() > 1 || records.size() > 1;
        for (const auto& record :
             hasRecords ? std::vector<std::string>(records.begin(), records.end()) : wordsOf(text)) {
            std::vector<Term> values;
            std::ranges::transform(wordsOf(record), std::back_inserter(values), termOf);
            if (!values.empty())
                runWith(std::move(values));
        }
        return;
    }
    allowOnly(loop, {"as", "index", "from", "to", "step"});
    const auto from = formulas.number(loop.requiredAttribute("from"));
    const auto to = formulas.number(loop.requiredAttribute("to"));
    const auto step = formulas.number(loop.attributeOr("step", "1"));
    if (step == 0)
        throw FormatException("a loop's step cannot be 0");
    // The quotient is the number of steps, whatever their sign: from 5 to 1 by -2 gives 2, so
    // indexes 0 to 2 yield 5, 3 and 1. If the step leads away from the end, no pass runs.
    // Multiplying by the index, which runWith raises, keeps rounding errors from adding up.
    while (index <= (to - from) / step + 1e-9L)  // a fractional step may fall a hair short of the end
        runWith({from + index * step});
}

void TableSources::addRow(const Markup& element) {
    const TableKind* kind = TableKind::of(element.name);
    if (!kind)
        failUnknown("table", element.name, TableKind::all(), &TableKind::dataPrefix);
    if (element.name == "LocalizationInfo")
        throw FormatException("texts are written in content/strings");
    Table& table = tables_[kind - TableKind::all().data()];
    // The number counts the table's rows across all files read so far, not those of this file.
    path = {fmt::format("{} row {}", element.name, table.origin.parts.size() + 1)};
    readRow(element, *kind->listType.element, append(kind->listType, table.rows.get()),
            table.origin.parts.emplace_back());
    path.clear();
}

void TableSources::readRow(const Markup& element, const ColumnType& type, void* row, Origin& origin) {
    // There is one part for each column from the start, so that parts and columns pair up by
    // index. A part's markup stays null until the column is written, which is how readCell knows
    // what is still open.
    origin = {&element, std::vector<Origin>(type.columns.size())};
    const auto readCell = [&](const Markup& cell, bool isElement, bool isShared) {
        if (cell.name == "if")
            return;
        blame(cell, [&] {
            const auto* column = type.column(cell.name);
            if (!column)
                failUnknown("column", cell.name, type.columns, &ColumnType::Column::name);
            Origin& cellOrigin = origin.parts[column - type.columns.data()];
            // A shared cell gives way to one already filled, whereas a column that the row itself
            // writes twice is a fault further down.
            if (cellOrigin.markup && isShared)
                return;
            path.push_back("column " + cell.name);
            if (cellOrigin.markup)
                throw FormatException("it is given twice");
            cellOrigin.markup = &cell;
            if (isElement)
                readItems(cell, *column->type, column->of(row), cellOrigin);
            else
                readText(cell.text, *column->type, column->of(row));
            path.pop_back();
        });
    };

    // The rows inside this one share nothing with it.
    const auto around = std::exchange(sharedCells, {});
    for (const Markup& attribute : element.attributes)
        readCell(attribute, false, false);
    expand(element, [&](const Markup& child) { readCell(child, true, false); });
    // Shared cells come after the row's own and go from the innermost outwards, so the nearest one
    // wins: with 1 in the outer element and 2 in the inner, the row gets 2. Their formulas are
    // evaluated anew for each row, with the names in force at that row.
    for (const Markup* shared : around | std::views::reverse) {
        for (const Markup& attribute : shared->attributes)
            readCell(attribute, false, true);
    }
    // The next row in the same <shared> element needs these again.
    sharedCells = around;
}

void TableSources::readItems(const Markup& element, const ColumnType& type, void* list, Origin& origin) {
    allowOnly(element, {});
    if (element.children.empty())
        return readText(element.text, type, list);
    if (type.kind != Kind::List)
        throw FormatException("it is not a list");
    expand(element, [&](const Markup& item) {
        if (item.name != "item")
            throw FormatException(fmt::format("a list holds <item>s, not <{}>", item.name));
        // This reference holds until the next item is added. Lists inside the item grow the item's
        // own parts, not this vector.
        Origin& itemOrigin = origin.parts.emplace_back(Origin{&item});
        path.push_back(fmt::format("item {}", origin.parts.size()));
        if (type.element->kind == Kind::Row)
            readRow(item, *type.element, append(type, list), itemOrigin);
        else
            readItems(item, *type.element, append(type, list), itemOrigin);
        path.pop_back();
    });
}

void TableSources::readText(std::string_view text, const ColumnType& type, void* cell) {
    switch (type.kind) {
    case Kind::Text: return store(cell, formulas.fillIn(text));
    case Kind::TextKey: return store(cell, LocalizationKey(formulas.fillIn(text)));
    case Kind::Bool: return store(cell, formulas.number(text) != 0);
    case Kind::Byte: return store(cell, truncateTo<std::uint8_t>(parseInt(wholeNumber(text))));
    case Kind::Int: return store(cell, parseInt(wholeNumber(text)));
    case Kind::BigInteger: return store(cell, BigInteger::parse(wholeNumber(text)));
    case Kind::Float:
    case Kind::Double: {
        const long double number = formulas.number(text);
        // Both kinds are held to the range of float, so 1e39 is refused for a Double as well.
        if (std::abs(number) > std::numeric_limits<float>::max())
            throw OverflowException();
        return type.kind == Kind::Float ? store(cell, static_cast<float>(number))
                                        : store(cell, static_cast<double>(number));
    }
    case Kind::Enum: {
        const std::string name = formulas.fillIn(text);
        const auto* found = ZuEngine::Detail::findEnumerator(type.enumerators, name, false);
        if (!found)
            failUnknown("value", name, type.enumerators, &ZuEngine::Detail::Enumerator::name);
        return type.setEnumValue(cell, static_cast<std::int32_t>(found->value));
    }
    case Kind::List:
        // The text is split before its parts are evaluated, so a semicolon that a formula puts
        // into a text does not split it again. Empty parts are left out: "1;2;;3" gives three
        // elements, and an empty text gives none.
        for (const auto part : splitAt(text, ';')) {
            if (!part.empty())
                readText(part, *type.element, append(type, cell));
        }
        return;
    case Kind::Row: throw FormatException("a list of rows is written as an element with <item>s");
    }
}

std::string TableSources::wholeNumber(std::string_view formula) {
    // Plain digits skip the formula, so an integer with more digits than a long double can hold
    // stays exact. Anything else, even "-5", is calculated and rounded, with halves going away
    // from zero: 2.5 becomes 3 and -2.5 becomes -3.
    if (!formula.empty() && formula.find_first_not_of("0123456789") == formula.npos)
        return std::string(formula);
    return textOf(std::round(formulas.number(formula)));
}

}  // namespace Pack
