/*
 * Decodes one shipped table and prints it as text. The file's name picks the table kind, whose
 * list type then steers both the decoding and the printing, so the two agree on how the rows lie
 * in memory. Printing walks down through lists, rows and columns by recursion until it reaches
 * plain values.
 */
#include "game/config/core/TableKind.h"
#include "game/config/format/TableFile.h"
#include "platform/device/Files.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <fmt/format.h>

// Shows a designer what the formulas of a table have come to.
namespace {

using namespace Kestin::Orvale;
using Kind = ColumnType::Kind;

// The value must point to an object of exactly the described type, because the casts check
// nothing. The indent is what a row puts before its columns; only a list deepens it.
std::string show(const ColumnType& type, void* value, const std::string& indent) {
    std::vector<std::string> parts;
    switch (type.kind) {
    case Kind::Text: return '"' + *static_cast<std::string*>(value) + '"';
    case Kind::TextKey: return static_cast<LocalizationKey*>(value)->key;
    case Kind::Bool: return toText(*static_cast<bool*>(value));
    case Kind::Byte: return toText(*static_cast<std::uint8_t*>(value));
    case Kind::Int: return toText(*static_cast<int*>(value));
    case Kind::Float: return toText(*static_cast<float*>(value));
    case Kind::Double: return toText(*static_cast<double*>(value));
    case Kind::BigInteger: return toText(*static_cast<BigInteger*>(value));
    case Kind::Enum: return ZuEngine::Detail::enumeratorName(type.enumerators, type.enumValue(value));
    case Kind::List:
        for (std::size_t index = 0; index < type.count(value); ++index)
            parts.push_back(show(*type.element, type.at(value, index), indent + "  "));
        // A row begins with its own line break and needs no separator. Plain values share a line,
        // as in [1; 2; 3].
        return fmt::format("[{}]", fmt::join(parts, type.element->kind == Kind::Row ? "" : "; "));
    case Kind::Row:
        for (const auto& column : type.columns)
            parts.push_back(column.name + '=' + show(*column.type, column.of(value), indent));
        break;
    }
    return fmt::format("\n{}{}", indent, fmt::join(parts, " "));
}

}  // namespace

int main(int argumentCount, char** arguments) {
    // The stem of "shipped/ConfigData/LocalizationInfo.bytes" is "LocalizationInfo", so a renamed
    // file is not recognised.
    const TableKind* table =
        argumentCount == 2 ? TableKind::of(std::filesystem::path(arguments[1]).stem().string()) : nullptr;
    if (!table) {
        fmt::print(stderr, "Usage: print_table shipped/ConfigData/TABLE.bytes\n");
        return 2;
    }
    try {
        const auto rows = table->makeList();
        if (!TableFile::decode(Files::read(arguments[1]), table->listType, rows.get()))
            throw FormatException("The file holds no such table.");
        fmt::print("{}\n", show(table->listType, rows.get(), ""));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "print_table: {}\n", failure.what());
        return 1;
    }
}
