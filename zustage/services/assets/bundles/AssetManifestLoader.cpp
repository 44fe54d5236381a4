/*
 * Finds out which bundles there are, and which of them differ from a server's copies. initialize
 * empties the earlier results, gets the main manifest out of its bundle, and then reads one text
 * manifest for each name listed there into manifests_, whose keys are the bundle names that the
 * later methods go through. For an update, setAssetBundleVersion takes over the server's version
 * numbers, getUpdatedAssetBundles compares hashes and sizes, and updateAssetBundleVersions raises
 * the numbers of the bundles it is given, which must have been set before.
 */
#include "zustage/services/assets/bundles/AssetManifestLoader.h"

#include "zuengine/concurrent/Futures.h"
#include "zustage/services/assets/bundles/AssetBundleHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace ZuStage {

using namespace ZuEngine;
using Platform::AssetBundleManifest;

Future<bool> AssetManifestLoader::initialize(std::shared_ptr<IAssetStorage> storage, const std::string& mainBundleName,
                                             std::string root) {
    assetStorage = std::move(storage);
    bundleRoot = std::move(root);
    manifests_.clear();
    bundleVersions.clear();
    // The text manifests have to wait, as loadTextManifests takes their names from mainManifest.
    return loadMainManifest(mainBundleName).flatmap([self = shared_from_this()] { return self->loadTextManifests(); });
}

Future<> AssetManifestLoader::loadMainManifest(const std::string& mainBundleName) {
    if (mainManifest)
        return Futures::success();
    return AssetBundleHelper::loadAssetBundleFromMemory(assetStorage->getContent(mainBundleName), mainBundleName)
        .tryMap([self = shared_from_this()](const BundlePtr& bundle) {
            self->mainManifest =
                std::dynamic_pointer_cast<AssetBundleManifest>(bundle->loadAsset(AssetBundleManifest::assetName));
            // Comes before the test below, so that a bundle without a main manifest is not left
            // loaded.
            bundle->unload();
            if (!self->mainManifest)
                throw FormatException("The bundle " + bundle->name() + " holds no main manifest.");
        });
}

Future<bool> AssetManifestLoader::loadTextManifests() {
    const std::vector<std::string> names = mainManifest->getAllAssetBundles();
    LogUtil::log("Main manifest name: " + mainManifest->name());
    LogUtil::log(fmt::format("Asset bundles: {}", fmt::join(names, ", ")));

    std::vector<Future<AssetManifest>> reads;
    for (const std::string& name : names) {
        // The name is captured by value because the read may finish after this loop has moved on.
        reads.push_back(assetStorage->getContent(name + ".manifest").tryMap([name](const Bytes& text) {
            AssetManifest manifest = AssetManifest::fromText(text);
            manifest.bundleName = name;
            return manifest;
        }));
    }
    // The table is filled only when all reads have succeeded, so a failed one leaves it as empty
    // as initialize made it.
    return Futures::sequence(reads).map([self = shared_from_this()](const std::vector<AssetManifest>& all) {
        for (const AssetManifest& manifest : all)
            self->manifests_.set(manifest.bundleName, manifest);
        return true;
    });
}

std::vector<std::string> AssetManifestLoader::getAllAssetBundleNames() const {
    const auto names = manifests_.keys();
    return {names.begin(), names.end()};
}

std::vector<std::string> AssetManifestLoader::getAllDependencies(const std::string& bundleName) const {
    if (!mainManifest)
        throw InvalidOperationException("The main manifest has not been loaded.");
    return mainManifest->getAllDependencies(bundleName);
}

Platform::Hash128 AssetManifestLoader::getHash(const std::string& bundleName) const {
    return Platform::Hash128::parse(manifests_.at(bundleName).assetFileHash);
}

std::int64_t AssetManifestLoader::getBundleSize(const std::string& bundleName) const {
    const auto file = std::filesystem::path(bundleRoot) / bundleName;
    std::error_code error;
    // With an error_code, file_size reports a failure instead of throwing its own exception, and
    // callers get an IOException that names the file.
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        throw IOException(file.string() + ": " + error.message());
    return static_cast<std::int64_t>(size);
}

void AssetManifestLoader::setAssetBundleVersion(const VersionData& data) {
    // Goes by the local manifests, so a server entry without a local bundle is ignored.
    for (const std::string& name : manifests_.keys())
        bundleVersions.add(name, data.contains(name) ? data.at(name).version : 0);
}

std::vector<std::string> AssetManifestLoader::getUpdatedAssetBundles(const VersionData& data, bool forceAll,
                                                                     const std::vector<std::string>& forced) const {
    std::vector<std::string> updated;
    // A forced name that is not in manifests_ has no effect.
    for (const std::string& name : manifests_.keys()) {
        if (forceAll || std::ranges::find(forced, name) != forced.end() || isBundleUpdated(data, name))
            updated.push_back(name);
    }
    return updated;
}

bool AssetManifestLoader::isBundleUpdated(const VersionData& data, const std::string& bundleName) const {
    const auto found = data.find(bundleName);
    if (found == data.end())
        return true;
    const AssetManifestVersionData& server = found->second;
    // An empty hash or a size of 0 counts as a difference. The file is measured last, so its size
    // is asked for only when the hashes agree.
    return server.hash.empty() || server.size <= 0 || Platform::Hash128::parse(server.hash) != getHash(bundleName) ||
           server.size != getBundleSize(bundleName);
}

void AssetManifestLoader::updateAssetBundleVersions(const std::vector<std::string>& bundleNames) {
    // A bundle at version 4 goes to 5, and one that the server lacked goes from 0 to 1.
    for (const std::string& name : bundleNames)
        ++bundleVersions.at(name);
}

}  // namespace ZuStage
