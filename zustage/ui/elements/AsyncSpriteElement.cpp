/*
 * Starts loading a sprite by name, shows it on arrival and then completes the future with true.
 */
#include "zustage/ui/elements/AsyncSpriteElement.h"

namespace ZuStage {

ZuEngine::Future<bool> AsyncSpriteElement::setAsyncSpriteName(const std::string& name) {
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // An empty std::function would throw too, but without naming the cause.
    if (!spriteAsyncLoader)
        throw ZuEngine::NullReferenceException("No sprite loader is installed.");
    return spriteAsyncLoader(name).map(whileAlive([this](const SpritePtr& sprite) { setSprite(sprite); })).map([] {
        return true;
    });
}

}  // namespace ZuStage
