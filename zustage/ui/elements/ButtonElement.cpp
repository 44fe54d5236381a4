/*
 * Registers each handler under a callback property of its own, through which the button's binder
 * reports clicks, presses and releases. The element does not look at the handlers or call them
 * itself.
 */
#include "zustage/ui/elements/ButtonElement.h"

namespace ZuStage {

ButtonElement::ButtonElement(Action leftClick) {
    // Names the class because a virtual call in a constructor cannot reach an override in a
    // derived class; such an override does not see this handler.
    ButtonElement::setLeftClick(std::move(leftClick));
}

void ButtonElement::setLeftClick(Action callback) {
    setCallback(BinderProperty::leftClickCallback, std::move(callback));
}

void ButtonElement::setRightClick(Action callback) {
    setCallback(BinderProperty::rightClickCallback, std::move(callback));
}

void ButtonElement::setDoubleClick(Action callback) {
    setCallback(BinderProperty::doubleClickCallback, std::move(callback));
}

void ButtonElement::setSubmitCallback(Action callback) {
    setCallback(BinderProperty::submitCallback, std::move(callback));
}

void ButtonElement::setPointerDown(Action callback) {
    setCallback(BinderProperty::pointerDownCallback, std::move(callback));
}

void ButtonElement::setPointerUp(Action callback) {
    setCallback(BinderProperty::pointerUpCallback, std::move(callback));
}

void ButtonElement::setLongPressHover(HoverCallback callback) {
    setHoverCallback(BinderProperty::longPressHoverCallback, std::move(callback));
}

void ButtonUpDownElement::setLeftMouseDown(Action callback) {
    // Kept apart from the pointer-down property, so a button can have both handlers at once.
    setCallback(BinderProperty::leftMouseDownCallback, std::move(callback));
}

void ButtonUpDownElement::setRightMouseDown(Action callback) {
    setCallback(BinderProperty::rightMouseDownCallback, std::move(callback));
}

void ButtonUpDownElement::setLeftMouseUp(Action callback) {
    setCallback(BinderProperty::leftMouseUpCallback, std::move(callback));
}

void ButtonUpDownElement::setRightMouseUp(Action callback) {
    setCallback(BinderProperty::rightMouseUpCallback, std::move(callback));
}

}  // namespace ZuStage
