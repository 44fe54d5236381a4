/*
 * Passes bound properties on to a scroll view, most of them only if their flag is set on the
 * template. The position, child and axis handlers act on the view in myScrollRect and do nothing
 * when there is none. The pinchable binder adds zoom handlers to the base ones, working on the
 * same view through its derived type. Scale changes go the other way, as a dispatched callback
 * whose registration is held until unmonitorAllProperties.
 */
#include "zustage/ui/binders/scroll/WidgetScrollRectBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "zuengine/foundation/logging/LogUtil.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetScrollRectBinder);
REGISTER_COMPONENT(WidgetPinchableScrollRectBinder);

void WidgetScrollRectBinder::changeHorizontalPosition(float position) {
    if (myScrollRect)
        myScrollRect->setNormalizedPosition(Horizontal, position);
}

void WidgetScrollRectBinder::changeVerticalPosition(float position) {
    if (myScrollRect)
        myScrollRect->setNormalizedPosition(Vertical, position);
}

void WidgetScrollRectBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canChangeHorizontalPosition)
        monitorProperty(BinderProperty::posX, &WidgetScrollRectBinder::changeHorizontalPosition);
    if (canChangeVerticalPosition)
        monitorProperty(BinderProperty::posY, &WidgetScrollRectBinder::changeVerticalPosition);
    // Either position flag is enough, and showChild does not ask which of the two it was.
    if (canChangeHorizontalPosition || canChangeVerticalPosition)
        monitorProperty(BinderProperty::scrollShowChild, &WidgetScrollRectBinder::showChild);
    if (canChangeHorizontalScroll)
        monitorProperty(BinderProperty::scrollHorizontal, [this](bool scrolls) { changeScroll(Horizontal, scrolls); });
    if (canChangeVerticalScroll)
        monitorProperty(BinderProperty::scrollVertical, [this](bool scrolls) { changeScroll(Vertical, scrolls); });
    if (canScrollBack)
        monitorProperty(BinderProperty::scrollValue, [this](bool back) {
            // Only true acts; writing false leaves the position alone.
            if (back)
                scrollBack();
        });
}

void WidgetScrollRectBinder::scrollBack() {
    if (!myScrollRect)
        return;
    // The axes start at opposite ends: 0 is the left edge, but 1 is the top.
    myScrollRect->setNormalizedPosition(Horizontal, 0);
    myScrollRect->setNormalizedPosition(Vertical, 1);
}

void WidgetScrollRectBinder::showChild(const std::string& path) {
    if (!myScrollRect || !myScrollRect->content())
        return;
    // The cast gives null both when nothing is found and when the node has no RectTransform, so
    // either case ends in the logged error.
    if (const auto* child = dynamic_cast<const RectTransform*>(myScrollRect->content()->find(path)))
        myScrollRect->showChild(*child);
    else
        LogUtil::logError(formatText("No child {0} in the scrolled content of {1}", path, sceneObject().path()));
}

void WidgetScrollRectBinder::changeScroll(Axis axis, bool scrolls) {
    if (myScrollRect)
        myScrollRect->setScrolls(axis, scrolls);
}

void WidgetPinchableScrollRectBinder::monitorProperties() {
    WidgetScrollRectBinder::monitorProperties();
    // myScrollRect has to be resolved by now, which onCreate does. For a plain scroll view, or
    // none, the cast yields null and only the base properties are bound.
    const Handle<PinchScrollView> view = dynamic_cast<PinchScrollView*>(myScrollRect.get());
    if (!view)
        return;
    if (canSetScale)
        monitorProperty(BinderProperty::scale, [view](float share) { view->setNormalizedScale(share); });
    if (canReset)
        monitorProperty(BinderProperty::scrollReset, [view](bool reset) {
            if (reset)
                view->resetContent();
        });
    if (canChangePinchable)
        monitorProperty(BinderProperty::pinchable, [view](bool pinchable) { view->setEnabled(pinchable); });
    // The callback carries the new scale with the view's bounds as they are at that moment.
    scaleChanges = view->onScaleChanged().register_([this, view](Vector3 scale) {
        dispatch(BinderProperty::scaleCallback, scale, view->lowerScale(), view->upperScale());
    });
}

void WidgetPinchableScrollRectBinder::unmonitorAllProperties() {
    WidgetScrollRectBinder::unmonitorAllProperties();
    scaleChanges = nullptr;
}

}  // namespace ZuStage
