#include "zustage/ui/binders/graphics/WidgetImageBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/layout/AspectFitter.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetImageBinder);
REGISTER_COMPONENT(WidgetAspectFittedImageBinder);
REGISTER_COMPONENT(WidgetImageFillBinder);
REGISTER_COMPONENT(WidgetSlicedFilledImageBinder);
REGISTER_COMPONENT(WidgetImageInteractableBinder);

void WidgetImageBinder::setSprite(const SpritePtr& sprite) {
    if (Image* image = require(myImage, "Image"))
        image->setSprite(sprite);
}

Color WidgetImageBinder::color() {
    return resolve(myImage) ? myImage->color() : Color::white();
}

void WidgetImageBinder::setColor(Color color) {
    if (Image* image = require(myImage, "Image"))
        image->setColor(color);
}

void WidgetAspectFittedImageBinder::setSprite(const SpritePtr& sprite) {
    WidgetImageBinder::setSprite(sprite);
    if (auto* fitter = getComponent<AspectFitter>(); fitter && sprite)
        fitter->setAspectRatio(sprite->size().x / sprite->size().y);
}

void WidgetImageFillBinder::changeFill(float fill) {
    if (Image* image = require(myImage, "Image"))
        image->setFillAmount(fill);
}

void WidgetImageFillBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    monitorProperty(BinderProperty::fillPercent, &WidgetImageFillBinder::changeFill);
}

void WidgetImageInteractableBinder::changeInteractable(bool interactable) {
    if (Image* image = require(myImage, "Image"))
        image->setSprite(interactable ? activeSprite : inactiveSprite);
}

void WidgetImageInteractableBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (resolve(myImage))
        monitorProperty(BinderProperty::interactable, &WidgetImageInteractableBinder::changeInteractable);
}

}  // namespace ZuStage
