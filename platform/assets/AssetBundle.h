#pragma once

#include "platform/assets/Assets.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A loaded bundle. Its assets, and those of the bundles that it depends on, must be loaded while the bundle is;
/// they outlive it.
class AssetBundle final : public std::enable_shared_from_this<AssetBundle> {
public:
    /// The result is null if the bytes are not a bundle; `file` names them in the log then.
    static std::shared_ptr<Request<AssetBundle>> loadFromMemoryAsync(std::string bytes, std::string file = "bundle");

    /// Throws FormatException.
    explicit AssetBundle(std::string bytes);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    /// How text manifests list an asset: "Assets/Resources/UI/Menu/menu_panel.template", "Assets/battle.template".
    static std::string projectPath(std::string_view path, std::string_view kind);

    const std::string& name() const { return name_; }

    /// Takes the path as the manifest lists it, or an asset path. Null if the bundle has no such asset. Throws
    /// ContentException if the asset is broken, and InvalidOperationException once the bundle is unloaded.
    std::shared_ptr<Asset> loadAsset(std::string_view path) const;
    std::shared_ptr<AssetRequest> loadAssetAsync(std::string path) const;

    void unload();
    /// Loads that were asked for earlier finish first.
    std::shared_ptr<AsyncOperation> unloadAsync();

private:
    void requireLoaded() const;

    std::shared_ptr<const AssetArchive> archive;
    std::string name_;
};

/// Every bundle, with all the bundles that it needs, directly or not. It is the one asset of the main bundle.
class AssetBundleManifest final : public Asset {
public:
    using Dependencies = std::map<std::string, std::vector<std::string>, std::less<>>;

    static constexpr std::string_view bundleName = "Android";
    static constexpr std::string_view assetName = "assetbundlemanifest";
    static constexpr std::string_view kind = "bundleManifest";

    explicit AssetBundleManifest(Dependencies dependencies) : dependencies(std::move(dependencies)) {}

    std::vector<std::string> getAllAssetBundles() const;
    /// Empty for an unknown bundle.
    std::vector<std::string> getAllDependencies(std::string_view bundle) const;

    std::string encode() const;

private:
    Dependencies dependencies;
};

}  // namespace Platform
