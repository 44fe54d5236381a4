/*
 * Loads assets and scenes out of bundles and unloads a bundle once its counts allow it.
 * `withBundle` is the common path: it counts the load on the primary bundle, makes that bundle
 * hold its dependencies, loads whatever is absent, runs the use and then, unless told to cache,
 * lets go through `unloadMainBundle`. The counts live in the registry's items, so the registry has
 * to be built before a load, and rebuilding it starts with fresh items.
 */
#include "zustage/services/assets/bundles/AssetBundleLoader.h"

#include "zuengine/concurrent/Futures.h"
#include "zustage/concurrent/executor/AsyncOperationExtension.h"
#include "zustage/services/assets/SceneLoading.h"

#include <fmt/format.h>

#include <filesystem>

namespace ZuStage {

using namespace ZuEngine;

namespace {

FailedFuture noSuchBundle(const std::string& bundleName) {
    return Futures::failure("Bundle not exist: " + bundleName);
}

bool isLocal(const AssetBundleItem& item) {
    return item.location == AssetBundleItem::Location::Local;
}

}  // namespace

AssetBundleLoader& AssetBundleLoader::instance() {
    static auto& loader = *new AssetBundleLoader;
    return loader;
}

void AssetBundleLoader::initialize(InitParam param) {
    server = {std::move(param.serverBundleStorage), std::move(param.serverBundleRoots)};
    localBundleStorage = std::move(param.localBundleStorage);
    // The dependencies are looked up in the registry now, so those registered later are not
    // covered.
    const std::vector<std::string> kept = withDependencies(param.alwaysCachedBundles);
    alwaysCachedBundles = {kept.begin(), kept.end()};
    isRawBundle = param.isRawBundle;
    initialized_ = true;
}

void AssetBundleLoader::dispose() {
    // The flush walks the registry's items, so it has to run before the registry is emptied.
    flush();
    initLocalAssetManifest(std::vector<AssetManifestData>());
    server = {};
    localBundleStorage = nullptr;
    alwaysCachedBundles.clear();
    isRawBundle = false;
    initialized_ = false;
}

template <class Use>
auto AssetBundleLoader::withBundle(const std::string& bundleName, bool cacheBundle, bool cacheDependencies, Use use) {
    const ItemPtr primary = assetBundleDic.at(bundleName);
    // Both holds are taken before the load starts, so that a flush in the meantime leaves alone
    // the bundles that have already arrived.
    ++primary->mainBundleLoadAssetCount;
    setHoldsDependencies(*primary, true);

    const auto useIfLoaded = [primary, use = std::move(use)] {
        if (!primary->bundle)
            throw InvalidOperationException("Bundle has already been unloaded: " + primary->name);
        return use(*primary->bundle);
    };
    return loadAllRequiredBundles(primary)
        .flatmap([useIfLoaded] { return Futures::exceptionToFailure(useIfLoaded); })
        .andThen([=, this] {
            // After a rebuild the name may belong to a new item that this load never counted.
            // Letting go by name would then take a hold from some other load, so only the original
            // item is released.
            if (!cacheBundle && findBundle(bundleName) == primary)
                unloadMainBundle(bundleName, cacheDependencies);
        });
}

Future<AssetPtr> AssetBundleLoader::loadAssetAsync(const std::string& assetKey, AssetType type, bool cacheBundle,
                                                   bool cacheDependencies) {
    const AssetManifestItem* asset = findAsset(assetKey);
    if (!asset)
        return Futures::failure("Asset not exist: " + assetKey);

    const auto check = [=](const std::shared_ptr<Platform::AssetRequest>& request) {
        if (!type.matches(request->result()))
            throw InvalidCastException(fmt::format("Type mismatch: assetPath=\"{}\", type={}", assetKey, type.name()));
        return request->result();
    };
    // The path is copied because a rebuild of the registry would destroy `asset` while the bundle
    // is still loading.
    return withBundle(asset->assetBundle, cacheBundle, cacheDependencies,
                      [check, path = asset->assetPath](const Platform::AssetBundle& bundle) {
                          return AsyncOperationExtension::future(bundle.loadAssetAsync(path), check);
                      });
}

Future<bool> AssetBundleLoader::loadSceneAsync(const std::string& sceneKey, Platform::LoadSceneMode mode,
                                               bool cacheBundle, bool cacheDependencies) {
    const AssetManifestItem* scene = findAsset(sceneKey);
    if (!scene)
        return Futures::failure("Scene not exist: " + sceneKey);
    // Scenes are loaded by bare name: "Levels/Main.scene" gives "Main".
    const std::string name = std::filesystem::path(scene->assetPath).stem();
    return withBundle(scene->assetBundle, cacheBundle, cacheDependencies,
                      [=](const Platform::AssetBundle&) { return SceneLoading::load(name, mode, sceneKey); });
}

// A primary bundle that is in already says nothing about its dependencies: they may be on their way, or have failed.
Future<> AssetBundleLoader::loadAllRequiredBundles(const ItemPtr& primary) {
    std::vector<Future<>> loads;
    for (const std::string& name : withDependencies({primary->name})) {
        if (!isBundleLoaded(name))
            loads.push_back(loadBundle(name));
    }
    return Futures::sequence(loads);
}

Future<> AssetBundleLoader::loadBundle(const std::string& bundleName) {
    const ItemPtr item = findBundle(bundleName);
    if (!item)
        return noSuchBundle(bundleName);
    if (item->loadBundleFuture && !item->loadBundleFuture.isFailure())
        return item->loadBundleFuture;

    // A bundle that is still unloading is fetched again only after the unload has ended.
    const Future<> unloaded = item->isUnloading() ? item->unloadBundleFuture : Futures::success();
    // Callers get the future of the last step, so `bundle` is set before they continue. The
    // closures share ownership of the item, which keeps it alive if the registry is rebuilt
    // meanwhile.
    item->loadBundleFuture =
        unloaded.flatmap([this, item] { return Futures::exceptionToFailure([&] { return fetchBundle(*item); }); })
            .map([item](const BundlePtr& bundle) { item->bundle = bundle; });
    return item->loadBundleFuture;
}

Future<BundlePtr> AssetBundleLoader::fetchBundle(const AssetBundleItem& item) const {
    if (!isLocal(item))
        return server.loadServerBundle(item, false);
    if (!localBundleStorage)
        return Futures::failure("Local bundle storage not initialized");
    // The bundle "ui" is read from "ui.bundle", or from "ui" if the files are raw.
    const std::string file = isRawBundle ? item.name : item.name + ".bundle";
    return AssetBundleHelper::loadAssetBundleFromMemory(localBundleStorage->getContent(file), file);
}

void AssetBundleLoader::setHoldsDependencies(AssetBundleItem& primary, bool holds) {
    // The flag makes repeated calls harmless: two loads of A at once raise the `refCount` of its
    // dependency B to 1, not 2, and one release brings it back to 0.
    if (std::exchange(primary.holdsDependencies, holds) == holds)
        return;
    for (const std::string& name : primary.dependencies) {
        if (const ItemPtr dependency = findBundle(name))
            dependency->refCount += holds ? 1 : -1;
    }
}

void AssetBundleLoader::unloadMainBundle(const std::string& bundleName, bool cacheDependencies) {
    const ItemPtr primary = findBundle(bundleName);
    if (!primary || --primary->mainBundleLoadAssetCount > 0)
        return;
    if (!primary->bundle) {
        LogUtil::logWarning("Bundle has already been unloaded: " + bundleName);
        setHoldsDependencies(*primary, false);  // those of a failed load go with the next flush
        return;
    }

    // This may refuse, because another bundle still holds the primary or it is always cached. The
    // primary then keeps its own hold, so the loop below finds the `refCount` of its dependencies
    // above zero and leaves them loaded.
    unloadBundle(*primary);
    if (cacheDependencies)
        return;
    for (const std::string& name : primary->dependencies) {
        if (const ItemPtr dependency = findBundle(name))
            unloadBundle(*dependency);
    }
}

bool AssetBundleLoader::unloadBundle(AssetBundleItem& item) {
    if (!item.bundle || item.refCount > 0 || item.mainBundleLoadAssetCount > 0 ||
        alwaysCachedBundles.contains(item.name))
        return false;
    // `bundle` becomes null at once, so the item no longer passes for loaded, and the cleared
    // `loadBundleFuture` makes `loadBundle` fetch again after the unload. Giving up the
    // dependencies only lowers their counts; the caller or a later `flush` unloads them.
    item.unloadBundleFuture = AsyncOperationExtension::future(std::exchange(item.bundle, nullptr)->unloadAsync());
    item.loadBundleFuture = nullptr;
    setHoldsDependencies(item, false);
    return true;
}

void AssetBundleLoader::flush() {
    // An unloaded bundle may free one that the pass has already been by.
    for (bool unloadedAny = true; unloadedAny;) {
        // If B comes before A, which holds it, the first pass unloads only A, the second unloads
        // B, and the third finds nothing and ends the loop.
        unloadedAny = false;
        for (const ItemPtr& item : assetBundleDic.values())
            unloadedAny |= unloadBundle(*item);
    }
}

Future<bool> AssetBundleLoader::downloadMinRequiredBundles(const std::vector<std::string>& bundleNames) {
    std::vector<Future<bool>> downloads;
    for (const std::string& name : withDependencies(bundleNames))
        downloads.push_back(downloadBundle(name));
    return Futures::allTrue(downloads);
}

Future<bool> AssetBundleLoader::downloadBundle(const std::string& bundleName) const {
    const ItemPtr item = findBundle(bundleName);
    if (!item)
        return noSuchBundle(bundleName);
    return isLocal(*item) ? Futures::sFalse() : server.loadServerBundle(*item, true).map([] { return true; });
}

void AssetBundleLoader::addPrefetchBundles(const std::vector<std::string>& bundleNames) {
    if (!server.canPrefetch())
        return;
    for (const std::string& name : withDependencies(bundleNames)) {
        const ItemPtr item = findBundle(name);
        // An unknown name is only logged, so the rest of the list is still prefetched.
        if (!item)
            LogUtil::logWarning("Asset bundle does not exist: " + name);
        else if (!isLocal(*item))
            server.prefetch(*item);
    }
}

Future<CacheStatus> AssetBundleLoader::checkBundleCacheStatus(const std::string& bundleName) {
    const ItemPtr item = findBundle(bundleName);
    if (!item)
        return noSuchBundle(bundleName);
    return isLocal(*item) ? Futures::success(CacheStatus::Available) : server.checkCacheStatus(*item);
}

Future<bool> AssetBundleLoader::cleanUpUnusedCachedBundles() {
    // The raw pointers are valid only while the registry keeps these items.
    std::vector<const AssetBundleItem*> current;
    for (const ItemPtr& item : assetBundleDic.values())
        current.push_back(item.get());
    return server.deleteAllBut(current);
}

}  // namespace ZuStage
