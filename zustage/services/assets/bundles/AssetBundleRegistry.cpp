/*
 * Builds two tables and answers from them, one from asset key to bundle name and one from bundle
 * name to its item. Each way of initializing turns its manifests into listings and hands them to
 * `rebuild`, which discards both tables and fills them anew. Items are shared pointers, so whoever
 * still holds an old one can go on using it, but it no longer belongs to the registry.
 */
#include "zustage/services/assets/bundles/AssetBundleRegistry.h"

#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/assets/bundles/AssetManifestLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace ZuStage {

using namespace ZuEngine;

namespace {

/// Takes the text after the last dot off the end.
std::string_view takeLastPart(std::string_view& text, const std::string& whole) {
    const std::size_t dot = text.rfind('.');
    if (dot == text.npos)
        throw FormatException("Not the name of a versioned bundle: " + whole);
    const std::string_view part = text.substr(dot + 1);
    text = text.substr(0, dot);
    return part;
}

// Reads from the end because the bundle name may contain dots itself. "ui.main.HASH.120.3.bundle"
// loses "bundle", then gives version 3, size 120 and the hash, and leaves the name "ui.main". Too
// few dots raise a FormatException.
AssetBundleItem parseVersionedBundle(const std::string& fileName) {
    std::string_view rest = fileName;
    takeLastPart(rest, fileName);
    AssetBundleItem item;
    item.version = parseInt(takeLastPart(rest, fileName));
    item.size = parseLong(takeLastPart(rest, fileName));
    item.hash = Platform::Hash128::parse(takeLastPart(rest, fileName));
    item.name = rest;
    return item;
}

}  // namespace

std::string AssetManifestItem::toString() const {
    return fmt::format("[AssetManifestItem: assetPath={}, assetBundle={}]", assetPath, assetBundle);
}

std::string AssetManifestData::toString() const {
    return fmt::format("[AssetManifestData: assetBundle={}, assetPaths=[{}], dependencies=[{}]]", assetBundle,
                       fmt::join(assetPaths, ", "), fmt::join(dependencies, ", "));
}

void AssetBundleRegistry::initLocalAssetManifest(const AssetManifestLoader& loader) {
    std::vector<Listing> listings;
    for (const auto& [name, manifest] : loader.manifests()) {
        AssetBundleItem item{{name, loader.getHash(name)}};
        item.size = loader.getBundleSize(name);
        // A negative version is left out by `getBundleVersion`, while the default 0 would be
        // included.
        item.version = -1;
        item.dependencies = loader.getAllDependencies(name);
        listings.push_back({std::move(item), manifest.assetPaths});
    }
    rebuild(std::move(listings));
}

void AssetBundleRegistry::initLocalAssetManifest(const std::vector<AssetManifestData>& manifestData) {
    std::vector<Listing> listings;
    for (const AssetManifestData& data : manifestData) {
        AssetBundleItem item;
        // Without a dot `rfind` gives `npos` and the whole name is kept: "ui.bundle" and "ui" both
        // become "ui".
        item.name = data.assetBundle.substr(0, data.assetBundle.rfind('.'));
        item.dependencies = data.dependencies;
        listings.push_back({std::move(item), data.assetPaths});
    }
    rebuild(std::move(listings));
}

void AssetBundleRegistry::initAssetManifest(const std::vector<AssetManifestData>& manifestData,
                                            const std::vector<AssetBundleData>& localBundleData) {
    std::vector<Listing> listings;
    for (const AssetManifestData& data : manifestData) {
        AssetBundleItem item = parseVersionedBundle(data.assetBundle);
        item.dependencies = data.dependencies;
        // Both name and hash have to match, so a bundle shipped with another hash is taken from
        // the server.
        const bool isShipped = std::ranges::any_of(localBundleData, [&](const AssetBundleData& local) {
            return local.name == item.name && local.hash == item.hash;
        });
        item.location = isShipped ? AssetBundleItem::Location::Local : AssetBundleItem::Location::Server;
        listings.push_back({std::move(item), data.assetPaths});
    }
    rebuild(std::move(listings));
}

void AssetBundleRegistry::rebuild(std::vector<Listing> listings) {
    assetManifest.clear();
    assetBundleDic.clear();
    std::vector<std::string> duplicatedAssets;
    for (Listing& listing : listings) {
        // This has to come before the item is moved from, since it reads the bundle name.
        checkAssetsDuplication(listing, duplicatedAssets);
        ItemPtr& known = assetBundleDic[listing.item.name];
        // Among items of one name the highest version stays, and the first of equals: versions 2,
        // 5, 5 keep the first 5.
        if (!known || known->version < listing.item.version)
            known = std::make_shared<AssetBundleItem>(std::move(listing.item));
    }

    if (!duplicatedAssets.empty())
        LogUtil::logWarning(fmt::format("Number of duplicated assets: {}", duplicatedAssets.size()));
    // The shared keys are erased only after all listings have been entered. Erased earlier, a
    // third asset with the same key would pass for unique. A key can be listed twice, and the
    // second erase then does nothing.
    for (const std::string& key : duplicatedAssets)
        assetManifest.erase(key);
}

void AssetBundleRegistry::checkAssetsDuplication(const Listing& listing, std::vector<std::string>& duplicatedAssets) {
    for (const std::string& path : listing.assetPaths) {
        // Assets are known by their path without extension, so "Images/a.png" and "Images/a.jpg"
        // clash on "Images/a". Both then get their full path as key, and `rebuild` drops the short
        // one. The same path listed twice is only logged and stays with the first bundle.
        const std::string key = std::filesystem::path(path).replace_extension();
        const AssetManifestItem asset{path, listing.item.name};
        const auto [entry, isNew] = assetManifest.try_emplace(key, asset);
        if (isNew)
            continue;

        const AssetManifestItem earlier = entry->second;
        LogUtil::logWarning(fmt::format("Asset duplicated: assetPathA={}, assetPathB={}", path, earlier.assetPath));
        if (path != earlier.assetPath) {
            assetManifest.try_emplace(earlier.assetPath, earlier);
            assetManifest.try_emplace(path, asset);
            duplicatedAssets.push_back(key);
        }
    }
}

std::optional<std::string> AssetBundleRegistry::getBundleName(const std::string& assetKey) const {
    if (const AssetManifestItem* asset = findAsset(assetKey))
        return asset->assetBundle;
    LogUtil::log("Asset not exist: " + assetKey);
    return std::nullopt;
}

std::vector<std::string> AssetBundleRegistry::getDependencies(const std::string& bundleName) const {
    const ItemPtr item = findBundleOrLog(bundleName);
    return item ? item->dependencies : std::vector<std::string>();
}

std::int64_t AssetBundleRegistry::getBundleSize(const std::string& bundleName) const {
    const ItemPtr item = findBundleOrLog(bundleName);
    return item ? item->size : 0;
}

bool AssetBundleRegistry::isBundleLoaded(const std::string& bundleName) const {
    const ItemPtr item = findBundle(bundleName);
    return item && item->bundle;
}

// The pointer is good until the next `rebuild`.
const AssetManifestItem* AssetBundleRegistry::findAsset(const std::string& assetKey) const {
    const auto found = assetManifest.find(assetKey);
    return found == assetManifest.end() ? nullptr : &found->second;
}

AssetBundleRegistry::ItemPtr AssetBundleRegistry::findBundle(const std::string& bundleName) const {
    const ItemPtr* item = assetBundleDic.find(bundleName);
    return item ? *item : nullptr;
}

AssetBundleRegistry::ItemPtr AssetBundleRegistry::findBundleOrLog(const std::string& bundleName) const {
    ItemPtr item = findBundle(bundleName);
    if (!item)
        LogUtil::log("Bundle not exist: " + bundleName);
    return item;
}

// Gives each name once, in the order of first appearance: A and B that both need C give A, C, B.
// One level is enough because an item's list already includes indirect dependencies. An unknown
// name is logged but kept, so callers can report it.
std::vector<std::string> AssetBundleRegistry::withDependencies(const std::vector<std::string>& bundleNames) const {
    std::vector<std::string> all;
    const auto add = [&all](const std::string& name) {
        if (std::ranges::find(all, name) == all.end())
            all.push_back(name);
    };
    for (const std::string& name : bundleNames) {
        add(name);
        std::ranges::for_each(getDependencies(name), add);
    }
    return all;
}

}  // namespace ZuStage
