/*
 * Publishes an already loaded sprite under a key apart from the sprite name's.
 */
#include "zustage/ui/elements/SpriteElement.h"

#include "platform/render/Sprite.h"

namespace ZuStage {

void SpriteElement::setSprite(std::shared_ptr<Platform::Sprite> sprite) {
    setProperty(BinderProperty::sprite, std::move(sprite));
}

}  // namespace ZuStage
