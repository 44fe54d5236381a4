#include "zustage/ui/binders/graphics/GraphicBinders.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetGraphicColorBinder);
REGISTER_COMPONENT(WidgetGraphicInteractableBinder);
REGISTER_COMPONENT(WidgetCanvasGroupBinder);

void WidgetGraphicColorBinder::changeColor(Color color) {
    if (Graphic* graphic = require(myGraphic, "Graphic"))
        graphic->setColor(applyAlpha ? color : color.withAlpha(graphic->color().a));
}

void WidgetGraphicColorBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (resolve(myGraphic))
        monitorProperty(BinderProperty::color, &WidgetGraphicColorBinder::changeColor);
}

void WidgetGraphicInteractableBinder::changeInteractable(bool interactable) {
    Graphic* graphic = require(myGraphic, "Graphic");
    if (graphic && canChangeRaycast)
        graphic->setRaycastTarget(interactable);
    if (graphic && canChangeColor)
        graphic->setColor(interactable ? activeColor : inactiveColor);
}

void WidgetGraphicInteractableBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (resolve(myGraphic))
        monitorProperty(BinderProperty::interactable, &WidgetGraphicInteractableBinder::changeInteractable);
}

void WidgetCanvasGroupBinder::changeInteractable(bool interactable) {
    CanvasGroup* group = require(myGroup, "CanvasGroup");
    if (group && canChangeInteractable)
        group->setInteractable(interactable);
    if (group && canChangeRaycast)
        group->setBlocksRaycasts(interactable);
}

void WidgetCanvasGroupBinder::changeAlpha(float alpha) {
    if (CanvasGroup* group = require(myGroup, "CanvasGroup"))
        group->setAlpha(alpha);
}

void WidgetCanvasGroupBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canChangeInteractable || canChangeRaycast)
        monitorProperty(BinderProperty::interactable, &WidgetCanvasGroupBinder::changeInteractable);
    if (canChangeAlpha)
        monitorProperty(BinderProperty::alpha, &WidgetCanvasGroupBinder::changeAlpha);
}

}  // namespace ZuStage
