#include "tools/pack/core/Cooked.h"

#include "platform/assets/Bytes.h"

#include <fmt/format.h>

namespace Pack {
namespace {

/// Outputs and names are both three texts.
template <class Record>
void writeRecords(Platform::ByteWriter& out, const std::vector<Record>& records) {
    out.writeCount(records.size());
    for (const auto& [first, second, third] : records) {
        for (const auto* text : {&first, &second, &third})
            out.writeText(*text);
    }
}

template <class Record>
void readRecords(Platform::ByteReader& in, std::vector<Record>& records) {
    for (auto count = in.readCount(); count > 0; --count)
        records.push_back({std::string(in.readText()), std::string(in.readText()), std::string(in.readText())});
}

}  // namespace

Cooked::Name Cooked::Name::mentionedAt(std::string kind, std::string name, const Platform::SourceLocation& location) {
    auto complaint = location.describe(fmt::format("unknown {} \"{}\"", kind, name));
    return {std::move(kind), std::move(name), std::move(complaint)};
}

std::string Cooked::encode() const {
    Platform::ByteWriter out;
    out.writeText(cookerVersion);
    out.writeCount(inputs.size());
    for (const auto& [path, state] : inputs) {
        out.writeText(path);
        out.write(state);
    }
    writeRecords(out, assets);
    writeRecords(out, files);
    writeRecords(out, declarations);
    writeRecords(out, mentions);
    return out.take();
}

Cooked Cooked::decode(std::string_view bytes) {
    Platform::ByteReader in(bytes);
    Cooked cooked{.cookerVersion = std::string(in.readText())};
    for (auto count = in.readCount(); count > 0; --count) {
        const std::string path(in.readText());
        cooked.inputs[path] = in.read<Platform::Hash128>();
    }
    readRecords(in, cooked.assets);
    readRecords(in, cooked.files);
    readRecords(in, cooked.declarations);
    readRecords(in, cooked.mentions);
    return cooked;
}

}  // namespace Pack
