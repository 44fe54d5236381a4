/*
 * Writes bound values into the transform of the binder's own object. The flags decide which
 * properties are monitored when monitoring starts; the anchor flags are read again at each value,
 * to keep a locked axis as it is. Scale factors apply to the scale remembered in onCreate.
 */
#include "zustage/ui/binders/objects/TransformBinders.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetRectBinder);
REGISTER_COMPONENT(TransformScaleBinder);

void WidgetRectBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    RectTransform& rect = rectTransform();
    if (canChangeLocalPosition)
        monitorProperty(BinderProperty::posXY, [&rect](Vector2 position) { rect.setAnchoredPosition(position); });
    if (canChangeWorldPosition)
        monitorProperty(BinderProperty::worldPosition, [&rect](Vector3 position) { rect.setPosition(position); });
    // Sets all three angles, so a tilt about x or y is lost.
    if (canChangeRotation)
        monitorProperty(BinderProperty::rotZ, [&rect](float degrees) { rect.setEulerAngles({0, 0, degrees}); });
    // One free axis is enough to listen, since an anchor arrives as a pair; mergeAnchor then holds
    // back the locked half.
    if (canChangeAnchorX || canChangeAnchorY) {
        monitorProperty(BinderProperty::anchorMin,
                        [this, &rect](Vector2 anchor) { rect.setAnchorMin(mergeAnchor(rect.anchorMin(), anchor)); });
        monitorProperty(BinderProperty::anchorMax,
                        [this, &rect](Vector2 anchor) { rect.setAnchorMax(mergeAnchor(rect.anchorMax(), anchor)); });
    }
}

Vector2 WidgetRectBinder::mergeAnchor(Vector2 current, Vector2 wanted) const {
    // With only X free, a current (0.5, 0.5) and a wanted (0, 1) give (0, 0.5).
    return {canChangeAnchorX ? wanted.x : current.x, canChangeAnchorY ? wanted.y : current.y};
}

void TransformScaleBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canChangeScaleHorizontal)
        monitorProperty(BinderProperty::scaleX, [this](float factor) { changeScale(Horizontal, factor); });
    if (canChangeScaleVertical)
        monitorProperty(BinderProperty::scaleY, [this](float factor) { changeScale(Vertical, factor); });
}

void TransformScaleBinder::changeScale(Axis axis, float factor) {
    Vector3 scale(Vector2(transform().localScale()), 0);
    // Starts from the default, so factors do not pile up: a default of 2 with factor 1.5 gives 3,
    // however often it arrives.
    scale[axis] = defaultScale[axis] * factor;
    transform().setLocalScale(scale);
}

}  // namespace ZuStage
