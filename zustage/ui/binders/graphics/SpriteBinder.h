#pragma once

#include "platform/render/SpriteRenderer.h"
#include "zustage/ui/binders/graphics/BaseSpriteBinder.h"

namespace ZuStage {

/// Drives a sprite in the world.
class SpriteBinder : public BaseSpriteBinder {
protected:
    void monitorProperties() override;

    void setSprite(const SpritePtr& sprite) override;
    Platform::Color color() override;
    void setColor(Platform::Color color) override;

    /// Logs an error if there is none.
    Platform::SpriteRenderer* renderer() { return require(mySprite, "Sprite Renderer"); }
    void changeSize(Platform::Vector2 size);

private:
    bool canChangeSize = false;
    Platform::Handle<Platform::SpriteRenderer> mySprite;

    DESCRIBE_FIELDS(SpriteBinder, (BaseSpriteBinder), canChangeSize, mySprite)
};

/// Draws the sprite to a share of the size that it was created with. A fill along one axis resets the other.
class FillableSpriteBinder : public SpriteBinder {
protected:
    void onCreate() override;
    void monitorProperties() override;

private:
    bool canChangeFillHorizontal = false;
    bool canChangeFillVertical = false;

    Platform::Vector2 defaultSize{};

    DESCRIBE_FIELDS(FillableSpriteBinder, (SpriteBinder), canChangeFillHorizontal, canChangeFillVertical)
};

class FlippableSpriteBinder : public SpriteBinder {
protected:
    void monitorProperties() override;

private:
    bool canFlipX = false;
    bool canFlipY = false;

    DESCRIBE_FIELDS(FlippableSpriteBinder, (SpriteBinder), canFlipX, canFlipY)
};

}  // namespace ZuStage
