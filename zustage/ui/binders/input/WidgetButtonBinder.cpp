/*
 * Turns pointer events into named callbacks: the event's button and click count choose a name, and
 * report dispatches it unless it is empty. The click path first checks that the widget is
 * interactable. On mobile platforms a helper component is attached at the start, and the base
 * press and release handlers pass their events to it.
 */
#include "zustage/ui/binders/input/WidgetButtonBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/Application.h"
#include "zustage/services/util/SceneObjectExtension.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetButtonBinder);
REGISTER_COMPONENT(WidgetButtonUpDownBinder);
REGISTER_COMPONENT(WidgetPointerDownBinder);

std::string_view callbackOfButton(PointerButton button, std::string_view left, std::string_view right) {
    // The middle button gets the empty name, which report drops, so it calls nothing.
    if (button == PointerButton::Middle)
        return {};
    return button == PointerButton::Left ? left : right;
}

std::string_view callbackOfClick(const PointerEvent& event, bool useDoubleClick) {
    using namespace BinderProperty;
    // Only a count of exactly 2 is a double click: counts 1, 2, 3 give left, double, left. The
    // right button ignores the count.
    const bool isDouble = useDoubleClick && event.clickCount == 2;
    return callbackOfButton(event.button, isDouble ? doubleClickCallback : leftClickCallback, rightClickCallback);
}

void WidgetButtonBinder::onPointerDown(PointerEvent&) {
    if (usePointerDownUp)
        dispatch(BinderProperty::pointerDownCallback);
    if (mobileSupport)
        mobileSupport->pointerDown();
}

void WidgetButtonBinder::onPointerUp(PointerEvent& event) {
    if (usePointerDownUp)
        dispatch(BinderProperty::pointerUpCallback);
    if (mobileSupport)
        mobileSupport->pointerUp(event);
}

void WidgetButtonBinder::onStart() {
    WidgetSelectableBinder::onStart();
    if (Application::isMobilePlatform())
        mobileSupport = SceneObjectExtension::addOrGetComponent<WidgetButtonMobileSupport>(sceneObject());
    // Stands outside the platform check because the handle is a described field and may be set
    // elsewhere too.
    if (mobileSupport)
        mobileSupport->setScope(myScope);
}

void WidgetButtonBinder::click(const PointerEvent& event) {
    // Also guards the selection below: isInteractable is false without a selectable, so
    // mySelectable() is not null there.
    if (!isInteractable())
        return;
    const std::string_view callback = callbackOfClick(event, useDoubleClick);
    if (selectOnLeftClick && event.button == PointerButton::Left)
        mySelectable()->select();
    report(callback);
}

void WidgetButtonBinder::report(std::string_view callback) {
    if (!callback.empty())
        dispatch(callback);
}

void WidgetButtonUpDownBinder::onPointerDown(PointerEvent& event) {
    using namespace BinderProperty;
    if (isInteractable())
        report(callbackOfButton(event.button, leftMouseDownCallback, rightMouseDownCallback));
}

void WidgetButtonUpDownBinder::onPointerUp(PointerEvent& event) {
    using namespace BinderProperty;
    if (isInteractable())
        report(callbackOfButton(event.button, leftMouseUpCallback, rightMouseUpCallback));
}

}  // namespace ZuStage
