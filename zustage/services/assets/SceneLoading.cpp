/*
 * Starts the engine's scene operations and turns their ends into futures. When the engine gives no
 * operation at all, the future has failed from the start.
 */
#include "zustage/services/assets/SceneLoading.h"

#include "zuengine/concurrent/Futures.h"
#include "zustage/concurrent/executor/AsyncOperationExtension.h"

namespace ZuStage::SceneLoading {

using namespace ZuEngine;

Future<bool> load(const std::string& name, Platform::LoadSceneMode mode, const std::string& shownAs) {
    const Exception failure("Unable to load scene: " + shownAs);
    auto operation = Platform::Scenes::loadAsync(name, mode);
    if (!operation)
        return Futures::failure(failure);
    return AsyncOperationExtension::future(std::move(operation), [=] {
        // The end of the operation does not prove that the scene is there, so it is looked up by
        // name before the future gives true.
        if (!Platform::Scenes::isLoaded(name))
            throw failure;
        return true;
    });
}

Future<bool> unload(const std::string& name) {
    auto operation = Platform::Scenes::unloadAsync(name);
    if (!operation)
        return Futures::failure("Unable to unload scene: " + name);
    return AsyncOperationExtension::future(std::move(operation), [] { return true; });
}

}  // namespace ZuStage::SceneLoading
