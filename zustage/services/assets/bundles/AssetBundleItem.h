#pragma once

#include "platform/assets/Hash128.h"
#include "zuengine/concurrent/Future.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class AssetBundle;
}

namespace ZuStage {

struct AssetBundleData {
    std::string name;
    Platform::Hash128 hash;
};

/// One bundle of the registry: what is known about it, and who uses it.
struct AssetBundleItem : AssetBundleData {
    enum class Location { Server, Local };

    std::int64_t size = 0;
    int version = 0;
    std::vector<std::string> dependencies;  // direct or not
    Location location = Location::Local;

    std::shared_ptr<Platform::AssetBundle> bundle;  // only while it is loaded
    ZuEngine::Future<> loadBundleFuture;            // the last load since it was unloaded
    ZuEngine::Future<> unloadBundleFuture;

    int mainBundleLoadAssetCount = 0;  // the loads of its own assets that have not let go
    int refCount = 0;                  // the bundles that hold it as their dependency
    bool holdsDependencies = false;    // it counts once in the refCount of each

    bool isUnloading() const { return unloadBundleFuture && !unloadBundleFuture.isCompleted(); }

    /// "hash.size.version", less a hash or version that it does not have. The download cache keeps it under this.
    std::string getBundleVersion() const;
};

}  // namespace ZuStage
