#pragma once

#include "platform/assets/Hash128.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/foundation/core/SlotDictionary.h"
#include "zustage/services/assets/bundles/AssetManifest.h"
#include "zustage/services/storage/IAssetStorage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class AssetBundleManifest;
}

namespace ZuStage {

/// What a server says about its copy of one bundle.
struct AssetManifestVersionData {
    std::string hash;
    std::int64_t size = 0;
    int version = 0;
};

/// Reads which bundles there are: the main manifest, and then the text manifest of every bundle that it lists. It must
/// live in a shared_ptr, and keeps itself alive while it reads.
class AssetManifestLoader : public std::enable_shared_from_this<AssetManifestLoader> {
public:
    using Manifests = ZuEngine::SlotDictionary<std::string, AssetManifest>;
    using VersionData = std::map<std::string, AssetManifestVersionData>;

    virtual ~AssetManifestLoader() = default;

    /// The first file that cannot be read or understood fails it.
    ZuEngine::Future<bool> initialize(std::shared_ptr<IAssetStorage> storage, const std::string& mainBundleName,
                                      std::string root);

    const Manifests& manifests() const { return manifests_; }
    std::vector<std::string> getAllAssetBundleNames() const;
    /// Direct or not.
    std::vector<std::string> getAllDependencies(const std::string& bundleName) const;
    /// Throws KeyNotFoundException.
    Platform::Hash128 getHash(const std::string& bundleName) const;
    /// The length of the file beneath the root. Throws IOException.
    virtual std::int64_t getBundleSize(const std::string& bundleName) const;

    // For updating the bundles on a server.

    /// Once after each `initialize`. A bundle that the data lacks has version 0.
    void setAssetBundleVersion(const VersionData& data);
    int getAssetBundleVersion(const std::string& bundleName) const { return bundleVersions.at(bundleName); }
    /// The bundles that differ from the server's copy, and the forced ones.
    std::vector<std::string> getUpdatedAssetBundles(const VersionData& data, bool forceAll = false,
                                                    const std::vector<std::string>& forced = {}) const;
    void updateAssetBundleVersions(const std::vector<std::string>& bundleNames);

private:
    ZuEngine::Future<> loadMainManifest(const std::string& mainBundleName);
    ZuEngine::Future<bool> loadTextManifests();
    bool isBundleUpdated(const VersionData& data, const std::string& bundleName) const;

    std::shared_ptr<IAssetStorage> assetStorage;
    std::string bundleRoot;
    std::shared_ptr<const Platform::AssetBundleManifest> mainManifest;
    Manifests manifests_;
    ZuEngine::SlotDictionary<std::string, int> bundleVersions;
};

/// For a root that is an address, where files cannot be measured.
class WebAssetManifestLoader final : public AssetManifestLoader {
public:
    std::int64_t getBundleSize(const std::string&) const override { return 0; }
};

}  // namespace ZuStage
