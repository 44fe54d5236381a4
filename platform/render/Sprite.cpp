/*
 * Checks a sprite's shape against its texture once, at construction, so that size and uvAt can
 * divide without checks.
 */
#include "platform/render/Sprite.h"

#include "zuengine/foundation/core/Exceptions.h"

namespace Platform {

Sprite::Sprite(std::shared_ptr<const Texture> texture)
    : Sprite(texture, {.region = texture ? PixelRect{0, 0, texture->width(), texture->height()} : PixelRect{}}) {}

Sprite::Sprite(std::shared_ptr<const Texture> texture, const Shape& shape)
    : texture_(std::move(texture)), shape(shape) {
    if (!texture_)
        throw ZuEngine::ArgumentNullException("A sprite needs a texture.");
    // Written as a negation so that NaN is refused too.
    if (!texture_->contains(shape.region) || shape.region.width == 0 || shape.region.height == 0 ||
        !(shape.pixelsPerUnit > 0))
        throw ZuEngine::ArgumentException("A sprite must cover a part of its texture.");
}

Vector2 Sprite::size() const {
    return Vector2(shape.region.width, shape.region.height) / shape.pixelsPerUnit;
}

Vector2 Sprite::uvAt(Vector2 share) const {
    const PixelRect& area = shape.region;
    // Shares count from the bottom, pixels from the top. For a region at (10, 20) of 30 x 40 in a
    // 100 x 100 texture, share (0, 0) is pixel (10, 60), uv (0.1, 0.6).
    Vector2 pixel = Vector2(area.x, area.y) + Vector2(share.x, 1 - share.y) * Vector2(area.width, area.height);
    return pixel / Vector2(texture_->width(), texture_->height());
}

}  // namespace Platform
