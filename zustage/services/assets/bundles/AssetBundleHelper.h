#pragma once

#include "platform/assets/AssetBundle.h"
#include "zuengine/concurrent/Future.h"

#include <memory>
#include <string>

namespace ZuStage {

using BundlePtr = std::shared_ptr<Platform::AssetBundle>;

namespace AssetBundleHelper {

/// Fails if the bytes are no bundle; the log then calls them `fileName`.
ZuEngine::Future<BundlePtr> loadAssetBundleFromMemory(std::string bytes, std::string fileName);

/// The same for bytes that are still on their way.
ZuEngine::Future<BundlePtr> loadAssetBundleFromMemory(const ZuEngine::Future<std::string>& bytes, std::string fileName);

}  // namespace AssetBundleHelper
}  // namespace ZuStage
