/*
 * Sends each load either to the built-in resources or to the bundle loader, and adds up to two
 * layers to the resulting future. TrackAssetExist lets later loads of the same path share a load
 * under way or an asset still alive. ShowLoading counts the load, so that the indicator's relays
 * fire around it. Tracking is applied first, so the counting watches the same future that the
 * caller gets.
 */
#include "zustage/services/assets/AssetManager.h"

#include "platform/assets/Resources.h"
#include "platform/scene/Scene.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/concurrent/executor/AsyncOperationExtension.h"
#include "zustage/services/assets/SceneLoading.h"
#include "zustage/services/assets/bundles/AssetBundleLoader.h"

#include <fmt/format.h>

namespace ZuStage {

using namespace ZuEngine;
using enum AssetLoadOption;

namespace {

AssetBundleLoader& bundles() {
    return AssetBundleLoader::instance();
}

bool comesFromBundles(AssetLoadOption option) {
    return bundles().initialized() && !hasFlag(option, ForceLoadLocal);
}

Future<AssetPtr> loadResource(const std::string& assetPath, AssetType type) {
    return AsyncOperationExtension::future(
        Platform::Resources::loadAsync(assetPath), [=](const std::shared_ptr<Platform::AssetRequest>& request) {
            // The request can finish without a usable asset, so a missing one and one of the wrong
            // class both become failures here; matches is false for null.
            const AssetPtr& asset = request->result();
            if (type.matches(asset))
                return asset;
            throw Exception(fmt::format("{} - assetPath: \"{}\", type: {}",
                                        asset ? "Asset Type Mismatch" : "Asset Not Found", assetPath, type.name()));
        });
}

Future<AssetPtr> startAssetLoad(const std::string& assetPath, AssetType type, AssetLoadOption option) {
    if (!comesFromBundles(option))
        return loadResource(assetPath, type);
    return bundles().loadAssetAsync(AssetManager::getBundleAssetPath(assetPath), type, hasFlag(option, CacheBundle),
                                    hasFlag(option, CacheDependencies));
}

Future<bool> startSceneLoad(const std::string& scenePath, Platform::LoadSceneMode mode, AssetLoadOption option) {
    if (!comesFromBundles(option))
        return SceneLoading::load(scenePath, mode, scenePath);
    // Not getBundleAssetPath, because the key of a scene has no Resources folder in it.
    return bundles().loadSceneAsync("Assets/" + scenePath, mode, hasFlag(option, CacheBundle),
                                    hasFlag(option, CacheDependencies));
}

}  // namespace

AssetManager& AssetManager::instance() {
    static auto& manager = *new AssetManager;
    return manager;
}

Future<AssetPtr> AssetManager::loadAssetAsync(const std::string& assetPath, AssetType type, AssetLoadOption option) {
    // A tracked path returns here, so the options of this call have no effect: no bundle is kept
    // for it and no indicator shows.
    if (const Future<AssetPtr> tracked = findTracked(assetPath)) {
        return tracked.tryMap([=](const AssetPtr& asset) {
            // Tracking goes by path alone, so the first load may have asked for another class.
            if (!type.matches(asset))
                throw InvalidCastException(fmt::format("The asset \"{}\" is no {}.", assetPath, type.name()));
        });
    }

    // The count is read before beginCountedLoad raises it, so only a load that takes it from 0 to
    // 1 announces itself.
    if (hasFlag(option, ShowLoading))
        beginCountedLoad(loadingCount == 0);
    Future<AssetPtr> load = startAssetLoad(assetPath, type, option);
    if (hasFlag(option, TrackAssetExist))
        load = track(assetPath, load);
    if (hasFlag(option, ShowLoading))
        endCountedLoadWith(load);
    return load;
}

Future<bool> AssetManager::loadSceneAsync(const std::string& scenePath, Platform::LoadSceneMode mode,
                                          AssetLoadOption option) {
    // A scene announces itself even while others load, yet hiding waits for the count: two
    // overlapping scenes show twice and hide once.
    if (hasFlag(option, ShowLoading))
        beginCountedLoad(true);
    const Future<bool> load = startSceneLoad(scenePath, mode, option);
    if (hasFlag(option, ShowLoading))
        endCountedLoadWith(load);
    return load;
}

Future<bool> AssetManager::unloadSceneAsync(const std::string& scenePath) {
    return SceneLoading::unload(scenePath);
}

Future<AssetPtr> AssetManager::findTracked(const std::string& assetPath) const {
    if (const auto load = trackedLoads.find(assetPath); load != trackedLoads.end())
        return load->second;
    if (const auto entry = assetTracker.find(assetPath); entry != assetTracker.end()) {
        // The lock gives null once nobody holds the asset; the path then counts as untracked and
        // is loaded anew.
        if (AssetPtr asset = entry->second.lock())
            return Futures::success(std::move(asset));
    }
    return nullptr;
}

Future<AssetPtr> AssetManager::track(const std::string& assetPath, const Future<AssetPtr>& load) {
    // A finished future holds its asset, so only a weak pointer may stay behind.
    const Future<AssetPtr> tracked = load.andThen([this, assetPath](const Validation<AssetPtr>& outcome) {
        trackedLoads.erase(assetPath);
        assetTracker[assetPath] = outcome.value();
    });
    // If the load has already finished, the handler above has run. Storing the future now would
    // leave an entry that no handler erases and that keeps the asset alive.
    if (!tracked.isCompleted())
        trackedLoads[assetPath] = tracked;
    return tracked;
}

void AssetManager::flush() {
    std::erase_if(assetTracker, [](const auto& entry) { return entry.second.expired(); });
}

void AssetManager::beginCountedLoad(bool announce) {
    ++loadingCount;  // first, because showing the indicator may itself load something
    if (announce)
        Platform::guarded([this] { showLoading.dispatch(); });
}

void AssetManager::endCountedLoadWith(const Future<>& load) {
    // The relay carries a Future<bool>, so the result is mapped to true, and only if someone
    // listens.
    if (addLoading.listenerCount() > 0)
        Platform::guarded([&] { addLoading.dispatch(load.map([] { return true; })); });
    load.onComplete([this] {
        // A failed load gives back its count too; otherwise the count would never return to 0 and
        // the indicator would stay.
        if (--loadingCount == 0)
            Platform::guarded([this] { hideLoading.dispatch(); });
    });
}

std::optional<std::string> AssetManager::getBundleName(const std::string& assetPath) const {
    return bundles().initialized() ? bundles().getBundleName(getBundleAssetPath(assetPath)) : std::nullopt;
}

void AssetManager::unloadBundleOfAsset(const std::string& assetPath, bool cacheDependencies) {
    // There is no name while the bundle loader is not initialised, so this check also keeps the
    // call below from reaching it too early.
    if (const auto bundleName = getBundleName(assetPath))
        bundles().unloadMainBundle(*bundleName, cacheDependencies);
}

void AssetManager::flushBundles() {
    if (bundles().initialized())
        bundles().flush();
}

}  // namespace ZuStage
