#include "zustage/ui/binders/input/HeldButtonBinders.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetButtonHoldBinder);
REGISTER_COMPONENT(WidgetButtonLongPressHoldBinder);
REGISTER_COMPONENT(WidgetButtonLongPressBinder);

bool WidgetButtonHoldBinder::isHolding() const {
    return pointerDown || (submitDown && Input::keyHeld(Key::Return));
}

// The hold begins before the first action, because that may hide the button and so end it.
void WidgetButtonHoldBinder::onPointerDown(PointerEvent& event) {
    pointerDown = event;
    lastActionTime = Time::time();
    click(event);
}

void WidgetButtonHoldBinder::onSubmit() {
    submitDown = true;
    lastActionTime = Time::time();
    WidgetButtonBinder::onSubmit();
}

void WidgetButtonHoldBinder::onDeselect() {
    letGo();
    WidgetButtonBinder::onDeselect();
}

void WidgetButtonHoldBinder::onUpdate() {
    if (!isHolding()) {
        submitDown = false;
        return;
    }
    if (!mayRepeat() || Time::time() - lastActionTime <= repeatDelay)
        return;
    lastActionTime = Time::time();
    if (const auto press = pointerDown)
        click(*press);
    else
        WidgetButtonBinder::onSubmit();
}

void WidgetButtonHoldBinder::letGo() {
    pointerDown.reset();
    submitDown = false;
}

void WidgetButtonLongPressHoldBinder::onPointerDown(PointerEvent& event) {
    lastPointerDownTime = Time::time();
    WidgetButtonHoldBinder::onPointerDown(event);
}

bool WidgetButtonLongPressHoldBinder::mayRepeat() const {
    return Time::time() - lastPointerDownTime >= longPressTime;
}

bool WidgetButtonLongPressBinder::isLongPress() const {
    return pointerDownTime && Time::time() - *pointerDownTime > longPressTime;
}

void WidgetButtonLongPressBinder::onPointerDown(PointerEvent& event) {
    if (std::exchange(isPressing, true))
        return;
    pointerDownTime = Time::time();
    pressedButton = event.button;
}

void WidgetButtonLongPressBinder::onPointerUp(PointerEvent& event) {
    isPressing = false;
    WidgetButtonBinder::onPointerUp(event);
}

void WidgetButtonLongPressBinder::onPointerClick(PointerEvent& event) {
    if (isLongPress())
        return;
    isPressing = false;
    click(event);
}

void WidgetButtonLongPressBinder::onUpdate() {
    using namespace BinderProperty;
    if (!isPressing || !isLongPress())
        return;
    isPressing = false;
    report(callbackOfButton(pressedButton, leftLongPressCallback, rightLongPressCallback));
}

}  // namespace ZuStage
