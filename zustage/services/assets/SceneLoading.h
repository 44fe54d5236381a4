#pragma once

#include "platform/assets/Scenes.h"
#include "zuengine/concurrent/Future.h"

#include <string>

/// The engine's scene operations as futures, for the asset manager and the bundle loader.
namespace ZuStage::SceneLoading {

/// Fails if the scene is missing or broken; the failure calls it `shownAs`.
ZuEngine::Future<bool> load(const std::string& name, Platform::LoadSceneMode mode, const std::string& shownAs);
/// Fails if the scene is not loaded.
ZuEngine::Future<bool> unload(const std::string& name);

}  // namespace ZuStage::SceneLoading
