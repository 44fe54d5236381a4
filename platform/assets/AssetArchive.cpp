#include "platform/assets/AssetArchive.h"

#include "platform/assets/Bytes.h"
#include "zuengine/foundation/core/Exceptions.h"

namespace Platform {
namespace {

constexpr std::string_view signature = "Glimmerwick assets 1";

}  // namespace

AssetArchive::AssetArchive(std::string bytes) : storage(std::move(bytes)) {
    ByteReader file(storage);
    if (file.readText() != signature)
        throw ZuEngine::FormatException("This is not an asset archive.");
    const auto checksum = file.read<std::uint32_t>();
    const auto body = file.readText();
    if (checksumOf(body) != checksum)
        throw ZuEngine::FormatException("The asset archive is damaged.");

    ByteReader in(body);
    name_ = in.readText();
    for (auto count = in.readCount(); count > 0; --count) {
        const Entry entry{in.readText(), in.readText(), in.readText()};
        entries_.emplace(entry.path, entry);
    }
}

std::string AssetArchive::encode(std::string_view name, const std::vector<Entry>& entries) {
    ByteWriter out;
    out.writeText(name);
    out.writeCount(entries.size());
    for (const auto& entry : entries) {
        out.writeText(entry.path);
        out.writeText(entry.kind);
        out.writeText(entry.bytes);
    }
    const auto body = out.take();

    ByteWriter file;
    file.writeText(signature);
    file.write(checksumOf(body));
    file.writeText(body);
    return file.take();
}

const AssetArchive::Entry* AssetArchive::find(std::string_view path) const {
    const auto found = entries_.find(path);
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace Platform
