#pragma once

#include "platform/render/SpriteAtlas.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/events/RegistrationGroup.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ZuStage {

/// Keeps the loaded atlases, finds sprites in them and answers the engine when it needs one for drawing. A request
/// never starts a load: it waits until the game loads that atlas. An atlas's name is the last part of its path.
class SpriteAtlasManager {
public:
    using AtlasPtr = std::shared_ptr<Platform::SpriteAtlas>;

    static SpriteAtlasManager& instance();

    /// Starts answering the engine, until `dispose`.
    void initialize();
    void dispose();

    /// Each atlas is loaded once, however often it is asked for.
    ZuEngine::Future<bool> loadAtlas(const std::string& atlasPath);
    ZuEngine::Future<bool> loadAtlas(const std::vector<std::string>& atlasPaths);

    /// Completes when somebody has loaded the atlas.
    ZuEngine::Future<AtlasPtr> getSpriteAtlas(const std::string& atlasName);
    /// From the first loaded atlas that has it; null if none has.
    std::shared_ptr<Platform::Sprite> getSprite(std::string_view spriteName);

    /// Adopts an atlas that was loaded some other way.
    void onAtlasLoadedExternal(AtlasPtr atlas);
    void removeAtlas(AtlasPtr atlas);

private:
    using AtlasPromise = ZuEngine::Promise<AtlasPtr>;

    SpriteAtlasManager() = default;

    void requestAtlas(const std::string& atlasName, std::function<void(const AtlasPtr&)> callback);
    void onAtlasRegistered(const Platform::SpriteAtlas& atlas);

    AtlasPtr findLoaded(const std::string& atlasName) const;
    /// Moves the requests that wait for the atlas, if there are any, to the loads.
    AtlasPromise beginTask(const std::string& atlasName);

    std::vector<AtlasPtr> atlasList;                     // in the order of loading
    std::map<std::string, AtlasPromise> loadAtlasTasks;  // finished or not
    std::map<std::string, AtlasPromise> pendingAtlas;    // wanted, but nobody has begun to load them
    std::set<std::string> registeredAtlasSet;
    std::map<std::string, std::weak_ptr<Platform::Sprite>, std::less<>> spriteTracker;
    ZuEngine::RegistrationGroup engineHooks;
};

}  // namespace ZuStage
