#pragma once

#include "zustage/services/util/UnsafeEnumExtension.h"

#include <cstdint>

namespace ZuStage {

/// How an asset or a scene is loaded. Join the flags with `|`.
enum class AssetLoadOption : std::uint8_t {
    None = 0,
    ShowLoading = 1,         // the loading indicator shows meanwhile
    TrackAssetExist = 2,     // later loads of the path share this one, for as long as the asset lives
    CacheAsset = 4,          // for the texture manager, which then keeps the load
    CacheBundle = 8,         // the bundle stays loaded until unloadBundleOfAsset
    CacheDependencies = 16,  // the bundles that it needs stay loaded until flushBundles
    ForceLoadLocal = 32,     // from the built-in resources, even when the bundles are ready
};

constexpr AssetLoadOption operator|(AssetLoadOption a, AssetLoadOption b) {
    return static_cast<AssetLoadOption>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

using UnsafeEnumExtension::hasFlag;

}  // namespace ZuStage
