#pragma once

#include "platform/scene/AsyncOperation.h"

#include <memory>
#include <string>

namespace Platform {

enum class LoadSceneMode {
    Single,    // replaces every object that is not kept across scenes, and becomes the active scene
    Additive,  // joins what is there
};

/// A scene is a template in the folder "Scenes", built in or in a loaded bundle. Its root takes the scene's name.
namespace Scenes {

/// Null, with an error logged, if there is no such scene.
std::shared_ptr<AsyncOperation> loadAsync(const std::string& name, LoadSceneMode mode);

/// Destroys the objects that belong to the scene. Null if it is not loaded.
std::shared_ptr<AsyncOperation> unloadAsync(const std::string& name);

bool isLoaded(const std::string& name);

}  // namespace Scenes
}  // namespace Platform
