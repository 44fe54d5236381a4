#pragma once

#include "platform/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// Sprites that are loaded together and share their textures, so that they draw in one batch.
class SpriteAtlas : public Asset {
public:
    using Sprites = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

    explicit SpriteAtlas(Sprites sprites);

    /// Null if the atlas has no sprite of that name.
    std::shared_ptr<Sprite> getSprite(std::string_view name) const;
    const Sprites& sprites() const { return sprites_; }

private:
    Sprites sprites_;
};

}  // namespace Platform
