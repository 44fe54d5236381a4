#pragma once

#include "zuengine/concurrent/Future.h"
#include "zustage/ui/elements/SpriteElement.h"

#include <functional>
#include <memory>
#include <string>

namespace ZuStage {

/// Loads a sprite by its name or path, for the sprite elements and binders alike. The game installs it at start-up.
inline std::function<ZuEngine::Future<std::shared_ptr<Platform::Sprite>>(const std::string&)> spriteAsyncLoader;

/// A picture whose owner needs to know when it has arrived.
class AsyncSpriteElement : public SpriteElement {
public:
    /// A failed load leaves the picture as it is.
    ZuEngine::Future<bool> setAsyncSpriteName(const std::string& name);
};

}  // namespace ZuStage
