/*
 * Turns the text manifest of a bundle into an AssetManifest in one pass over views of the text.
 * The parser keeps the unread part in `rest`; parse takes a line, picks the section by the word
 * before its colon, and lets that section's reader consume the lines that belong to it. A line
 * that no reader takes comes back to parse, which passes over it unless it names a known section.
 * Values are copied into strings, so the text need only live until fromText returns.
 */
#include "zustage/services/assets/bundles/AssetManifest.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

namespace ZuStage {

using namespace ZuEngine;

namespace {

// Empty when the separator is missing. readLine relies on this: after a last line without a
// newline, `rest` becomes empty and parse ends.
std::string_view after(std::string_view separator, std::string_view line) {
    const std::size_t at = line.find(separator);
    return at == line.npos ? "" : line.substr(at + separator.size());
}

/// A line that begins with a letter opens a section; the others belong to the section above them.
class AssetManifestParser {
public:
    explicit AssetManifestParser(std::string_view text) : rest(text) {}

    AssetManifest parse() && {
        while (!rest.empty()) {
            const std::string_view line = readLine();
            const std::string_view section = line.substr(0, line.find(':'));
            if (section == "ManifestFileVersion") {
                manifest.manifestFileVersion = parseInt(after(": ", line));
            } else if (section == "CRC") {
                readCrc(line);
            } else if (section == "Hashes") {
                readHashes();
            } else if (section == "Assets") {
                for (std::string_view path : readList())
                    manifest.addAsset(path);
            } else if (section == "Dependencies") {
                // Keeps the file name alone. For a path without a slash, find_last_of gives npos,
                // and npos + 1 is 0, so the path stays whole.
                for (std::string_view path : readList())
                    manifest.dependencies.emplace_back(path.substr(path.find_last_of("/\\") + 1));
            }
        }
        return std::move(manifest);
    }

private:
    std::string_view readLine() {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest = after("\n", rest);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    }

    bool sectionGoesOn() const {
        return !rest.empty() && !(toLowerAscii(rest.front()) >= 'a' && toLowerAscii(rest.front()) <= 'z');
    }

    void readCrc(std::string_view line) {
        // Read as 64 bits because a checksum may exceed an int: 4294967295 is accepted, while
        // 4294967296 and -1 throw.
        const std::int64_t crc = parseLong(after(": ", line));
        if (!std::in_range<std::uint32_t>(crc))
            throw FormatException("The checksum of a manifest is out of range.");
        manifest.crc = static_cast<std::uint32_t>(crc);
    }

    void readHashes() {
        while (sectionGoesOn()) {
            const std::string_view title = trimmed(readLine());
            if (title.starts_with("AssetFileHash"))
                manifest.assetFileHash = readHash();
            else if (title.starts_with("TypeTreeHash"))
                manifest.typeTreeHash = readHash();
        }
    }

    std::string_view readHash() {
        readLine();  // says what kind of hash it is
        return after(": ", readLine());
    }

    // Stops before the first line that does not begin with '-' and leaves it unread for parse. A
    // section without items gives an empty list.
    std::vector<std::string_view> readList() {
        std::vector<std::string_view> items;
        while (rest.starts_with('-'))
            items.push_back(after("- ", readLine()));
        return items;
    }

    std::string_view rest;
    AssetManifest manifest;
};

}  // namespace

AssetManifest AssetManifest::fromText(std::string_view text) {
    return AssetManifestParser(text).parse();
}

// Fills both lists together, so an index means the same asset in each: "Assets/ui/coin.png" adds
// the name "coin".
void AssetManifest::addAsset(std::string_view path) {
    assetPaths.emplace_back(path);
    assetNames.push_back(std::filesystem::path(path).stem());
}

std::string AssetManifest::toString() const {
    return fmt::format("[AssetManifest:\nmanifestFileVersion={}\ncrc={}\nassetFileHash={}\ntypeTreeHash={}\n"
                       "assetNames:\n{}\nassetPaths:\n{}\ndependencies:\n{}]",
                       manifestFileVersion, crc, assetFileHash, typeTreeHash, fmt::join(assetNames, ", "),
                       fmt::join(assetPaths, ", "), fmt::join(dependencies, ", "));
}

}  // namespace ZuStage
