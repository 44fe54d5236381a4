#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZuStage {

/// The text manifest that lies beside a bundle: its hashes, its assets and the bundles that it needs directly.
struct AssetManifest {
    /// Sections that it does not know are passed over. Throws FormatException for a bad number.
    static AssetManifest fromText(std::string_view text);

    void addAsset(std::string_view path);
    std::string toString() const;

    std::string bundleName;  // not in the text; the loader fills it in
    int manifestFileVersion = 0;
    std::uint32_t crc = 0;
    std::string assetFileHash;
    std::string typeTreeHash;
    std::vector<std::string> assetNames;  // the paths below, less folder and extension
    std::vector<std::string> assetPaths;
    std::vector<std::string> dependencies;
};

}  // namespace ZuStage
