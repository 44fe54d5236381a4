/*
 * Times a press and reports hovering once it has lasted long enough. The component is enabled only
 * while it waits for that moment, so onUpdate costs nothing otherwise; the release takes the hover
 * back.
 */
#include "zustage/ui/binders/input/WidgetButtonMobileSupport.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "zustage/ui/core/BinderProperty.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetButtonMobileSupport);

void WidgetButtonMobileSupport::pointerDown() {
    pointerDownTime = Time::time();
    setEnabled(true);
}

void WidgetButtonMobileSupport::pointerUp(PointerEvent& event) {
    // Must be asked before the reset below, which would make each press look short.
    if (isLongPress())
        event.eligibleForClick = false;
    pointerDownTime.reset();
    setEnabled(false);
    reportHover(false);
}

bool WidgetButtonMobileSupport::isLongPress() const {
    return pointerDownTime && Time::time() - *pointerDownTime > longPressTime;
}

void WidgetButtonMobileSupport::onDisable() {
    // Disabling by setEnabled while the object is active must keep the press time, since pointerUp
    // still needs it after a long press.
    if (sceneObject().activeInHierarchy())
        return;
    pointerDownTime.reset();  // a hidden button never hears of the release
    setEnabled(false);
}

void WidgetButtonMobileSupport::onUpdate() {
    if (!isLongPress())
        return;
    setEnabled(false);
    reportHover(true);
}

void WidgetButtonMobileSupport::reportHover(bool hovering) {
    if (myScope)
        myScope->getCallback(BinderProperty::longPressHoverCallback).dispatch(Handle<Component>(this), hovering);
}

}  // namespace ZuStage
