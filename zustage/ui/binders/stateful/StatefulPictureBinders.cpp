/*
 * Puts the picture chosen for a state on an image, raw image or sprite renderer, and switches that
 * widget on or off with it. For binders that list paths, doChangeState starts or reuses a load and
 * passes its outcome to spriteSetter, with currentLoad carrying the load of the latest state.
 */
#include "zustage/ui/binders/stateful/StatefulPictureBinders.h"

#include "platform/assets/ComponentRegistry.h"
#include "zustage/services/assets/AssetManager.h"

using namespace Platform;

namespace ZuStage {

namespace {

template <class Widget>
void showSprite(Widget* widget, const std::shared_ptr<Sprite>& sprite, bool visible) {
    if (!widget)
        return;
    widget->setSprite(sprite);
    widget->setEnabled(visible);
}

}  // namespace

REGISTER_COMPONENT(WidgetStatefulImageBinder);
REGISTER_COMPONENT(WidgetStatefulRawImageBinder);
REGISTER_COMPONENT(StatefulSpriteBinder);
REGISTER_COMPONENT(StatefulSpriteRefBinder);
REGISTER_COMPONENT(WidgetStatefulImageRefBinder);

void WidgetStatefulImageBinder::show(const std::shared_ptr<Sprite>& sprite, bool visible) {
    showSprite(require(myImage, "Image"), sprite, visible);
}

void WidgetStatefulRawImageBinder::show(const std::shared_ptr<Texture>& texture, bool visible) {
    if (RawImage* image = require(myImage, "Raw Image")) {
        image->setTexture(texture);
        image->setEnabled(visible);
    }
}

void StatefulSpriteBinder::show(const std::shared_ptr<Sprite>& sprite, bool visible) {
    showSprite(require(mySprite, "Sprite Renderer"), sprite, visible);
}

void WidgetStatefulSpriteRefBinder::doChangeState(const std::string& state) {
    const std::string* path = findState(state);
    if (!path) {
        // Cleared first, so that a load still under way for the previous state does not replace
        // the fallback later.
        currentLoad.clear();
        spriteSetter(fallback);
        return;
    }
    // A new path gets an empty future here, and as load is a reference, the assignment below fills
    // the cache. Two states with the same path share one load.
    ZuEngine::Future<SpritePtr>& load = _cached[*path];
    if (!load)
        load = AssetManager::instance().loadAssetAsync<Sprite>(*path, AssetLoadOption::TrackAssetExist);
    currentLoad.setFuture(
        load, [this](const SpritePtr& sprite) { spriteSetter(sprite); }, [this] { spriteSetter(fallback); });
}

void WidgetStatefulSpriteRefBinder::onDestroy() {
    // The callbacks capture this, so they are dropped before the object goes.
    currentLoad.clear();
    WidgetBinder::onDestroy();
}

void StatefulSpriteRefBinder::spriteSetter(const SpritePtr& sprite) {
    // Visibility follows the sprite, so a null one switches the renderer off.
    showSprite(require(mySprite, "Sprite Renderer"), sprite, sprite != nullptr);
}

void WidgetStatefulImageRefBinder::spriteSetter(const SpritePtr& sprite) {
    showSprite(require(myImage, "Image"), sprite, sprite != nullptr);
}

}  // namespace ZuStage
