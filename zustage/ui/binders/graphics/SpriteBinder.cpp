#include "zustage/ui/binders/graphics/SpriteBinder.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(SpriteBinder);
REGISTER_COMPONENT(FillableSpriteBinder);
REGISTER_COMPONENT(FlippableSpriteBinder);

void SpriteBinder::monitorProperties() {
    BaseSpriteBinder::monitorProperties();
    if (canChangeSize)
        monitorProperty(BinderProperty::spriteSize, &SpriteBinder::changeSize);
}

void SpriteBinder::setSprite(const SpritePtr& sprite) {
    if (SpriteRenderer* widget = renderer())
        widget->setSprite(sprite);
}

Color SpriteBinder::color() {
    return resolve(mySprite) ? mySprite->color() : Color::white();
}

void SpriteBinder::setColor(Color color) {
    if (SpriteRenderer* widget = renderer())
        widget->setColor(color);
}

void SpriteBinder::changeSize(Vector2 size) {
    if (SpriteRenderer* widget = renderer())
        widget->setSize(size);
}

void FillableSpriteBinder::onCreate() {
    if (const SpriteRenderer* widget = renderer())
        defaultSize = widget->size();
}

void FillableSpriteBinder::monitorProperties() {
    SpriteBinder::monitorProperties();
    if (canChangeFillHorizontal)
        monitorProperty(BinderProperty::spriteFillHorizontal,
                        [this](float fill) { changeSize(defaultSize * Vector2(fill, 1)); });
    if (canChangeFillVertical)
        monitorProperty(BinderProperty::spriteFillVertical,
                        [this](float fill) { changeSize(defaultSize * Vector2(1, fill)); });
}

void FlippableSpriteBinder::monitorProperties() {
    SpriteBinder::monitorProperties();
    if (canFlipX)
        monitorProperty(BinderProperty::flipX, [this](bool flip) {
            if (SpriteRenderer* widget = renderer())
                widget->setFlipX(flip);
        });
    if (canFlipY)
        monitorProperty(BinderProperty::flipY, [this](bool flip) {
            if (SpriteRenderer* widget = renderer())
                widget->setFlipY(flip);
        });
}

}  // namespace ZuStage
