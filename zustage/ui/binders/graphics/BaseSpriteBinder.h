#pragma once

#include "platform/render/Sprite.h"
#include "zuengine/concurrent/FutureControl.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <functional>
#include <memory>
#include <string>

namespace ZuStage {

/// Shows the picture of "spriteName" or "sprite" in the colour of "color". A name that the atlases do not hold is
/// loaded as an asset, and the widget is transparent meanwhile.
class BaseSpriteBinder : public WidgetBinder {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    // The game installs both at start-up.

    /// Answers null for a name that it does not hold.
    static void setSpriteLoader(std::function<SpritePtr(const std::string&)> loader);
    static void setSpriteAsyncLoader(std::function<ZuEngine::Future<SpritePtr>(const std::string&)> loader);

    /// A blank name clears the picture.
    virtual void changeSpriteName(const std::string& name);
    virtual void changeSprite(const SpritePtr& sprite);
    virtual void changeColor(Platform::Color color);

protected:
    void onStart() override;
    void onDestroy() override;
    void monitorProperties() override;

    // The driven widget

    virtual void setSprite(const SpritePtr& sprite) = 0;
    virtual Platform::Color color() = 0;
    virtual void setColor(Platform::Color color) = 0;

private:
    void load(const std::string& name);

    bool canChangeSprite = true;
    bool canChangeColor = true;

    Platform::Color _spriteColor;  // to go back to after a load
    ZuEngine::FutureControl<SpritePtr> spriteSetter;

    DESCRIBE_FIELDS(BaseSpriteBinder, (WidgetBinder), canChangeSprite, canChangeColor)
};

}  // namespace ZuStage
