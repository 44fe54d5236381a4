#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"
#include "zustage/services/assets/bundles/AssetBundleItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZuStage {

class AssetManifestLoader;

struct AssetManifestItem {
    std::string assetPath;  // in full, with its extension
    std::string assetBundle;

    std::string toString() const;
};

/// One bundle as a list from a server describes it.
struct AssetManifestData {
    std::string assetBundle;  // its file name
    std::vector<std::string> assetPaths;
    std::vector<std::string> dependencies;

    std::string toString() const;
};

/// Knows which bundle holds which asset, and which bundles each one needs. An asset's key is its full path without the
/// extension; assets that would share a key go by their full paths instead.
class AssetBundleRegistry {
public:
    // Each of these replaces all that was known, loaded bundles included.

    void initLocalAssetManifest(const AssetManifestLoader& loader);
    /// The files are called "name.extension".
    void initLocalAssetManifest(const std::vector<AssetManifestData>& manifestData);
    /// The files are called "name.hash.size.version.extension", or it throws FormatException. A bundle comes from the
    /// server unless there is a local one with its hash.
    void initAssetManifest(const std::vector<AssetManifestData>& manifestData,
                           const std::vector<AssetBundleData>& localBundleData);

    // A miss is logged, and gives nothing.

    std::optional<std::string> getBundleName(const std::string& assetKey) const;
    std::vector<std::string> getDependencies(const std::string& bundleName) const;
    std::int64_t getBundleSize(const std::string& bundleName) const;

    bool isBundleLoaded(const std::string& bundleName) const;

protected:
    using ItemPtr = std::shared_ptr<AssetBundleItem>;  // loads under way outlast a new registry

    const AssetManifestItem* findAsset(const std::string& assetKey) const;
    ItemPtr findBundle(const std::string& bundleName) const;
    /// The names and those of their dependencies, each once.
    std::vector<std::string> withDependencies(const std::vector<std::string>& bundleNames) const;

    ZuEngine::SlotDictionary<std::string, ItemPtr> assetBundleDic;

private:
    struct Listing {
        AssetBundleItem item;
        std::vector<std::string> assetPaths;
    };

    void rebuild(std::vector<Listing> listings);
    void checkAssetsDuplication(const Listing& listing, std::vector<std::string>& duplicatedAssets);
    ItemPtr findBundleOrLog(const std::string& bundleName) const;

    std::unordered_map<std::string, AssetManifestItem> assetManifest;
};

}  // namespace ZuStage
