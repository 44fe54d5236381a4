/*
 * Loads and unloads scenes in two steps: a check at the call, then the work in a later frame. Both
 * operations share one set of scene names and rely on the scene name that a root object carries,
 * which decides what is destroyed. isLoaded reads that set, so its answer changes only when the
 * later step runs.
 */
#include "platform/assets/Scenes.h"

#include "platform/assets/Assets.h"
#include "platform/assets/SceneTemplate.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <set>

namespace Platform::Scenes {
namespace {

std::set<std::string>& loadedScenes() {
    static auto& names = *new std::set<std::string>;
    return names;
}

/// A root's hooks may destroy other roots, which keep their memory until the frame ends.
void destroyRoots(const std::function<bool(const std::string& scene)>& isDoomed) {
    for (SceneObject* root : SceneObject::roots()) {
        if (root->isAlive() && isDoomed(root->sceneName()))
            root->destroyNow();
    }
}

}  // namespace

std::shared_ptr<AsyncOperation> loadAsync(const std::string& name, LoadSceneMode mode) {
    auto path = std::string(Assets::sceneFolder) + name;
    if (!Assets::exists(path)) {
        ZuEngine::LogUtil::logError("There is no scene called " + name);
        return nullptr;
    }
    return runInLaterFrames([name, mode, path = std::move(path)] {
        // Fetched before anything is destroyed, so if this throws, the old scenes are still there.
        const auto scene = Assets::require<SceneTemplate>(path);
        if (mode == LoadSceneMode::Single) {
            // Roots with an empty scene name outlive a Single load.
            destroyRoots([](const std::string& owner) { return !owner.empty(); });
            loadedScenes().clear();
            SceneObject::setActiveSceneName(name);
        }
        loadedScenes().insert(name);
        SceneObject& root = scene->instantiateInactive();
        root.setSceneName(name);
        // Activated last, once the root carries its scene name.
        root.setActive(true);
        return true;
    });
}

std::shared_ptr<AsyncOperation> unloadAsync(const std::string& name) {
    if (!isLoaded(name))
        return nullptr;
    return runInLaterFrames([name] {
        // Erased first, so hooks that run during the destruction find the scene no longer loaded.
        loadedScenes().erase(name);
        destroyRoots([&](const std::string& owner) { return owner == name; });
        return true;
    });
}

bool isLoaded(const std::string& name) {
    return loadedScenes().contains(name);
}

}  // namespace Platform::Scenes
