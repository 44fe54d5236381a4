#pragma once

#include "platform/assets/Scenes.h"
#include "zustage/services/assets/AssetType.h"
#include "zustage/services/assets/bundles/AssetBundleRegistry.h"
#include "zustage/services/assets/bundles/BundleServer.h"
#include "zustage/services/storage/IAssetStorage.h"
#include "zustage/services/storage/ICacheStorage.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ZuStage {

/// Owns the loaded bundles. A load of an asset holds the asset's bundle, the primary one; a primary bundle holds its
/// dependencies until it is unloaded; and a bundle goes when nothing holds it. Assets outlive their bundles.
class AssetBundleLoader final : public AssetBundleRegistry {
public:
    struct InitParam {
        std::shared_ptr<ICacheStorage> serverBundleStorage;
        std::shared_ptr<IAssetStorage> localBundleStorage;
        std::vector<std::string> serverBundleRoots;    // tried in order
        std::vector<std::string> alwaysCachedBundles;  // never unloaded, nor are their dependencies
        bool isRawBundle = false;                      // the local files do not end in ".bundle"
    };

    static AssetBundleLoader& instance();

    /// Build the registry first.
    void initialize(InitParam param);
    bool initialized() const { return initialized_; }
    /// Forgets the registry and the storages, so that assets come from the built-in resources again until the next
    /// initialize. The bundles that nothing holds are unloaded; loads under way keep theirs until they end.
    void dispose();

    // A load lets go of its bundle when it ends, however it ends, unless `cacheBundle` leaves that to the caller.

    template <class T>
    ZuEngine::Future<std::shared_ptr<T>> loadAssetAsync(const std::string& assetKey, bool cacheBundle = false,
                                                        bool cacheDependencies = false) {
        return AssetType::narrow<T>(loadAssetAsync(assetKey, AssetType::of<T>(), cacheBundle, cacheDependencies));
    }
    ZuEngine::Future<AssetPtr> loadAssetAsync(const std::string& assetKey, AssetType type, bool cacheBundle,
                                              bool cacheDependencies);
    ZuEngine::Future<bool> loadSceneAsync(const std::string& sceneKey, Platform::LoadSceneMode mode, bool cacheBundle,
                                          bool cacheDependencies);

    /// Lets go once. With `cacheDependencies`, the dependencies that this frees wait for `flush`.
    void unloadMainBundle(const std::string& bundleName, bool cacheDependencies);
    /// Unloads every bundle that nothing holds.
    void flush();

    // The download cache. Lists of bundles include their dependencies.

    /// False if one of the bundles is local.
    ZuEngine::Future<bool> downloadMinRequiredBundles(const std::vector<std::string>& bundleNames);
    void addPrefetchBundles(const std::vector<std::string>& bundleNames);
    ZuEngine::Future<CacheStatus> checkBundleCacheStatus(const std::string& bundleName);
    ZuEngine::Future<bool> cleanUpUnusedCachedBundles();

private:
    AssetBundleLoader() = default;

    /// Runs `use(bundle)` once the bundle and its dependencies are in.
    template <class Use>
    auto withBundle(const std::string& bundleName, bool cacheBundle, bool cacheDependencies, Use use);

    ZuEngine::Future<> loadAllRequiredBundles(const ItemPtr& primary);
    ZuEngine::Future<> loadBundle(const std::string& bundleName);
    ZuEngine::Future<BundlePtr> fetchBundle(const AssetBundleItem& item) const;
    ZuEngine::Future<bool> downloadBundle(const std::string& bundleName) const;

    void setHoldsDependencies(AssetBundleItem& primary, bool holds);
    /// Whether the bundle was loaded and free to go.
    bool unloadBundle(AssetBundleItem& item);

    BundleServer server;
    std::shared_ptr<IAssetStorage> localBundleStorage;
    std::set<std::string> alwaysCachedBundles;
    bool isRawBundle = false;
    bool initialized_ = false;
};

}  // namespace ZuStage
