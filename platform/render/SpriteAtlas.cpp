/*
 * Finds sprites by name in a map whose transparent comparison needs no temporary std::string for
 * the key.
 */
#include "platform/render/SpriteAtlas.h"

namespace Platform {

SpriteAtlas::SpriteAtlas(Sprites sprites) : sprites_(std::move(sprites)) {}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(std::string_view name) const {
    auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace Platform
