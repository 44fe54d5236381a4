#include "zustage/ui/binders/graphics/BaseSpriteBinder.h"

#include "zuengine/foundation/core/Utf8.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/ui/elements/AsyncSpriteElement.h"

#include <algorithm>

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

namespace {

std::function<BaseSpriteBinder::SpritePtr(const std::string&)> spriteLoader;

BaseSpriteBinder::SpritePtr tryGetSprite(const std::string& name) {
    if (spriteLoader)
        return spriteLoader(name);
    LogUtil::logError("Sprite Loader not initialized!");
    return nullptr;
}

}  // namespace

void BaseSpriteBinder::setSpriteLoader(std::function<SpritePtr(const std::string&)> loader) {
    spriteLoader = std::move(loader);
}

void BaseSpriteBinder::setSpriteAsyncLoader(std::function<Future<SpritePtr>(const std::string&)> loader) {
    spriteAsyncLoader = std::move(loader);
}

void BaseSpriteBinder::changeSpriteName(const std::string& name) {
    if (std::ranges::all_of(Utf8::decode(name), Utf8::isWhiteSpace)) {
        changeSprite(nullptr);
    } else if (const SpritePtr sprite = tryGetSprite(name)) {
        changeSprite(sprite);
    } else if (spriteAsyncLoader) {
        load(name);
    } else {
        LogUtil::logError("Unable to get sprite - are you missing a sprite async loader?");
        LogUtil::logException(std::make_exception_ptr(Exception("Unable to get sprite: " + name)));
        changeSprite(nullptr);
    }
}

void BaseSpriteBinder::changeSprite(const SpritePtr& sprite) {
    if (!spriteSetter.isCompleted()) {
        spriteSetter.clear();
        setColor(_spriteColor);
    }
    setSprite(sprite);
}

void BaseSpriteBinder::changeColor(Color color) {
    setColor(color);
    _spriteColor = color;
}

void BaseSpriteBinder::onStart() {
    if (spriteSetter.isCompleted())
        _spriteColor = color();
    WidgetBinder::onStart();
}

void BaseSpriteBinder::onDestroy() {
    spriteSetter.clear();
    WidgetBinder::onDestroy();
}

void BaseSpriteBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canChangeSprite) {
        monitorProperty(BinderProperty::spriteName, &BaseSpriteBinder::changeSpriteName);
        monitorProperty(BinderProperty::sprite, &BaseSpriteBinder::changeSprite);
    }
    if (canChangeColor)
        monitorProperty(BinderProperty::color, &BaseSpriteBinder::changeColor);
}

void BaseSpriteBinder::load(const std::string& name) {
    const Future<SpritePtr> loading = spriteAsyncLoader(name);
    const auto show = [this](const SpritePtr& sprite) {
        changeSprite(sprite);
        setColor(_spriteColor);
    };
    setColor(Color::clear());
    spriteSetter.setFuture(loading, show, [show, name](const std::exception_ptr& failure) {
        LogUtil::logException(std::make_exception_ptr(Exception("Unable to load sprite: " + name, failure)));
        show(nullptr);
    });
}

}  // namespace ZuStage
