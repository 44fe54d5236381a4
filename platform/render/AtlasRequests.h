#pragma once

#include "platform/render/SpriteAtlas.h"
#include "zuengine/events/Event.h"

#include <functional>
#include <memory>
#include <string>

/// A template that uses a sprite of one of the game's atlases gets its size and borders but does not load the atlas:
/// the sprite stays invisible until the game has done so.
namespace Platform::AtlasRequests {

using Answer = std::function<void(std::shared_ptr<SpriteAtlas>)>;

/// Fired with the atlas's name when such a sprite is first drawn without it. The answer may come at any later time.
const ZuEngine::Event<std::string, Answer>& requested();

/// Fired when the requests for an atlas have been answered.
const ZuEngine::Event<std::shared_ptr<SpriteAtlas>>& registered();

/// Fires `requested`, unless a request for that atlas is still open.
void request(const std::string& atlasName);

}  // namespace Platform::AtlasRequests
