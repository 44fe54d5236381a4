/*
 * Gives out sprite atlases by name, whether they are loaded here by path or handed over from
 * outside. A request for an atlas that is not there yet waits on a promise in pendingAtlas.
 * beginTask moves that promise to loadAtlasTasks when a load starts or the atlas arrives, so
 * completing the task also answers those who asked early. Loaded atlases go into atlasList, which
 * getSprite searches.
 */
#include "zustage/services/assets/SpriteAtlasManager.h"

#include "platform/render/AtlasRequests.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/assets/AssetManager.h"

#include <algorithm>

namespace ZuStage {

using namespace ZuEngine;
using AtlasPtr = SpriteAtlasManager::AtlasPtr;

SpriteAtlasManager& SpriteAtlasManager::instance() {
    static auto& manager = *new SpriteAtlasManager;
    return manager;
}

void SpriteAtlasManager::initialize() {
    // Drops the earlier hooks, so that initialising twice does not handle each engine request
    // twice.
    dispose();
    Platform::AtlasRequests::requested().registerIntoGroup(
        engineHooks,
        [this](const std::string& name, const Platform::AtlasRequests::Answer& answer) { requestAtlas(name, answer); });
    Platform::AtlasRequests::registered().registerIntoGroup(
        engineHooks, [this](const AtlasPtr& atlas) { onAtlasRegistered(*atlas); });
}

void SpriteAtlasManager::dispose() {
    engineHooks.unregister();
}

void SpriteAtlasManager::requestAtlas(const std::string& atlasName, std::function<void(const AtlasPtr&)> callback) {
    LogUtil::log("Request atlas: " + atlasName);
    getSpriteAtlas(atlasName).onComplete(
        [atlasName, callback = std::move(callback)](const Validation<AtlasPtr>& atlas) {
            // The callback runs only when there is an atlas; after a failure or a null the problem
            // is logged and no answer is given.
            if (atlas.hasException())
                LogUtil::logException(atlas.exception());
            else if (!atlas.value())
                LogUtil::logWarning("Sprite atlas not found in sprite atlas manager: " + atlasName);
            else
                callback(atlas.value());
        });
}

void SpriteAtlasManager::onAtlasRegistered(const Platform::SpriteAtlas& atlas) {
    if (!registeredAtlasSet.insert(atlas.name()).second)
        LogUtil::logWarning("Atlas has already been registered: " + atlas.name());
    LogUtil::log("Atlas Registered: " + atlas.name());
}

Future<bool> SpriteAtlasManager::loadAtlas(const std::string& atlasPath) {
    // Loaded atlases are found by their own name, so the last part of the path must equal it:
    // "UI/Atlas/main" gives "main". A path without a slash stays whole, since npos + 1 is 0.
    const std::string name = atlasPath.substr(atlasPath.rfind('/') + 1);
    if (!findLoaded(name) && !loadAtlasTasks.contains(name)) {
        const AtlasPromise task = beginTask(name);
        task.completeWith(AssetManager::instance().loadAssetAsync<Platform::SpriteAtlas>(atlasPath).map(
            [this](const AtlasPtr& atlas) {
                if (std::ranges::find(atlasList, atlas) == atlasList.end())
                    atlasList.push_back(atlas);
            }));
    }
    return getSpriteAtlas(name).map([] { return true; });
}

Future<bool> SpriteAtlasManager::loadAtlas(const std::vector<std::string>& atlasPaths) {
    std::vector<Future<bool>> loads;
    for (const std::string& path : atlasPaths)
        loads.push_back(loadAtlas(path));
    return Futures::allTrue(loads);
}

Future<AtlasPtr> SpriteAtlasManager::getSpriteAtlas(const std::string& atlasName) {
    if (AtlasPtr atlas = findLoaded(atlasName))
        return Futures::success(std::move(atlas));
    const auto task = loadAtlasTasks.find(atlasName);
    // Indexing pendingAtlas creates the promise on the first request, and later requests for the
    // name share it until a task takes it over.
    return (task != loadAtlasTasks.end() ? task->second : pendingAtlas[atlasName]).future();
}

std::shared_ptr<Platform::Sprite> SpriteAtlasManager::getSprite(std::string_view spriteName) {
    // The entry is weak, so a sprite that is still held elsewhere is shared, even if its atlas has
    // since been removed. An expired entry falls through to the search, which replaces it.
    if (const auto tracked = spriteTracker.find(spriteName); tracked != spriteTracker.end()) {
        if (auto sprite = tracked->second.lock())
            return sprite;
    }
    // If several atlases have a sprite of this name, the one that was listed first wins.
    for (const AtlasPtr& atlas : atlasList) {
        if (auto sprite = atlas->getSprite(spriteName)) {
            spriteTracker[std::string(spriteName)] = sprite;
            return sprite;
        }
    }
    return nullptr;
}

void SpriteAtlasManager::onAtlasLoadedExternal(AtlasPtr atlas) {
    if (!atlas)
        throw ArgumentNullException("An atlas must be given.");
    const std::string& name = atlas->name();
    LogUtil::log("Atlas loaded from external: " + name);
    if (std::ranges::find(atlasList, atlas) != atlasList.end()) {
        LogUtil::logWarning("Atlas has already been loaded: " + name);
    } else if (const auto task = loadAtlasTasks.find(name); task != loadAtlasTasks.end()) {
        AtlasPromise(task->second).resolve(atlas);  // a copy, because a handler may remove the task
    } else {
        // Listed before the promise is resolved, so that the handlers already find the atlas.
        atlasList.push_back(atlas);
        if (pendingAtlas.contains(name))
            beginTask(name).resolve(atlas);
    }
}

void SpriteAtlasManager::removeAtlas(AtlasPtr atlas) {
    if (!atlas)
        throw ArgumentNullException("An atlas must be given.");
    if (std::erase(atlasList, atlas) == 0) {
        LogUtil::logWarning("Atlas has not been loaded: " + atlas->name());
        return;
    }
    // If the task stayed, loadAtlas would take the atlas for one under way and not load it again,
    // and getSpriteAtlas would go on giving out the old promise.
    loadAtlasTasks.erase(atlas->name());
    LogUtil::log("Atlas removed: " + atlas->name());
}

AtlasPtr SpriteAtlasManager::findLoaded(const std::string& atlasName) const {
    const auto found = std::ranges::find(atlasList, atlasName, &Platform::SpriteAtlas::name);
    return found == atlasList.end() ? nullptr : *found;
}

SpriteAtlasManager::AtlasPromise SpriteAtlasManager::beginTask(const std::string& atlasName) {
    // Moving the node keeps the very promise whose future early callers hold. If nobody has asked,
    // the extracted node is empty, inserting it does nothing, and the next line creates a fresh
    // promise.
    loadAtlasTasks.insert(pendingAtlas.extract(atlasName));
    return loadAtlasTasks[atlasName];
}

}  // namespace ZuStage
