#pragma once

#include "platform/assets/Scenes.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/foundation/core/Relay.h"
#include "zustage/services/assets/AssetLoadOption.h"
#include "zustage/services/assets/AssetType.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace ZuStage {

/// Loads assets and scenes by path: from the built-in resources until the bundle loader is initialised, and from the
/// bundles after that. It keeps no asset alive, so whoever needs one holds it. Failures come in the futures.
class AssetManager {
public:
    static AssetManager& instance();

    /// The path has no extension: "UI/Menu/menu_panel".
    template <class T>
    ZuEngine::Future<std::shared_ptr<T>> loadAssetAsync(const std::string& assetPath,
                                                        AssetLoadOption option = AssetLoadOption::None) {
        return AssetType::narrow<T>(loadAssetAsync(assetPath, AssetType::of<T>(), option));
    }
    ZuEngine::Future<AssetPtr> loadAssetAsync(const std::string& assetPath, AssetType type, AssetLoadOption option);

    ZuEngine::Future<bool> loadSceneAsync(const std::string& scenePath, Platform::LoadSceneMode mode,
                                          AssetLoadOption option = AssetLoadOption::None);
    ZuEngine::Future<bool> unloadSceneAsync(const std::string& scenePath);

    /// Forgets the tracked assets that are gone.
    void flush();

    // Bundles. These do nothing until the bundle loader is initialised.

    std::optional<std::string> getBundleName(const std::string& assetPath) const;
    /// Gives back the bundle that one load with CacheBundle has kept.
    void unloadBundleOfAsset(const std::string& assetPath, bool cacheDependencies = false);
    /// Unloads the bundles that nothing uses any more.
    void flushBundles();

    /// The asset's key in the bundle registry.
    static std::string getBundleAssetPath(const std::string& assetPath) { return "Assets/Resources/" + assetPath; }

    // The loads with ShowLoading.

    /// When the first of them starts, and for every scene.
    ZuEngine::Relay<>& showLoadingAction() { return showLoading; }
    /// When the last of them has ended, however it ended.
    ZuEngine::Relay<>& hideLoadingAction() { return hideLoading; }
    /// For each of them.
    ZuEngine::Relay<ZuEngine::Future<bool>>& addLoadingAction() { return addLoading; }

private:
    AssetManager() = default;

    /// No future unless the path is tracked, and is loading or alive.
    ZuEngine::Future<AssetPtr> findTracked(const std::string& assetPath) const;
    ZuEngine::Future<AssetPtr> track(const std::string& assetPath, const ZuEngine::Future<AssetPtr>& load);
    void beginCountedLoad(bool announce);
    void endCountedLoadWith(const ZuEngine::Future<>& load);

    std::unordered_map<std::string, ZuEngine::Future<AssetPtr>> trackedLoads;  // under way
    std::unordered_map<std::string, std::weak_ptr<Platform::Asset>> assetTracker;

    ZuEngine::Relay<> showLoading;
    ZuEngine::Relay<> hideLoading;
    ZuEngine::Relay<ZuEngine::Future<bool>> addLoading;
    int loadingCount = 0;
};

}  // namespace ZuStage
