/*
 * Passes hover events out to the element and lets bound properties select the widget or change its
 * interactable flag. The selectable is resolved in onCreate, and monitorProperties leaves out both
 * properties if there is none.
 */
#include "zustage/ui/binders/input/WidgetSelectableBinder.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetSelectableBinder);

void WidgetSelectableBinder::onPointerEnter(PointerEvent&) {
    // Only the selection depends on interactability; the hover callback is sent for a disabled
    // widget as well.
    if (selectOnHover && isInteractable())
        mySelectable_->select();
    dispatch(BinderProperty::hoverCallback, true);
}

void WidgetSelectableBinder::onPointerExit(PointerEvent&) {
    dispatch(BinderProperty::hoverCallback, false);
}

void WidgetSelectableBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canSelectElement && mySelectable_)
        monitorProperty(BinderProperty::selectElement, &WidgetSelectableBinder::selectElement);
    if (canChangeInteractable && mySelectable_)
        monitorProperty(BinderProperty::interactable, &WidgetSelectableBinder::changeInteractable);
}

void WidgetSelectableBinder::selectElement(bool select) {
    // False is ignored: it does not take a selection away.
    if (select && require(mySelectable_, "Selectable"))
        mySelectable_->select();
}

void WidgetSelectableBinder::changeInteractable(bool interactable) {
    if (Selectable* widget = require(mySelectable_, "Selectable"))
        widget->setInteractable(interactable);
}

}  // namespace ZuStage
