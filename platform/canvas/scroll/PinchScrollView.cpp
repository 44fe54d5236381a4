/*
 * Turns wheel notches and outside requests into a share between two scales and applies it in zoom,
 * the one place where a share becomes a scale. The pose that resetContent restores is recorded
 * once, before the first zoom at the latest. Listeners hear of a scale only when it really
 * changes.
 */
#include "platform/canvas/scroll/PinchScrollView.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"

namespace Platform {

REGISTER_COMPONENT(PinchScrollView);
REGISTER_METHODS(PinchScrollView, setNormalizedScale, resetContent);

float PinchScrollView::normalizedScale() const {
    // Only x is compared: between 1 and 2, a scale of 1.5 gives 0.5. Equal bounds give 0 instead
    // of a division by zero.
    const float range = upperScale_.x - lowerScale_.x;
    return content() && range != 0 ? (content()->localScale().x - lowerScale_.x) / range : 0;
}

void PinchScrollView::setNormalizedScale(float share) {
    if (!content() || !content()->parent())
        return;
    const Vector3 middle = viewport().transformPoint(Vector3(viewport().rect().center(), 0));
    zoom(share, Vector2(content()->parent()->inverseTransformPoint(middle)));
}

void PinchScrollView::resetContent() {
    if (!content() || !initialPose)
        return;
    stopMovement();
    // Compared before the scale is written, since afterwards the two would be equal and the event
    // would not fire.
    const bool rescales = content()->localScale() != initialPose->scale;
    content()->setPivot(initialPose->pivot);
    content()->setAnchoredPosition(initialPose->position);
    content()->setLocalScale(initialPose->scale);
    if (rescales)
        scaleChanged.fire(initialPose->scale);
}

void PinchScrollView::onWheel(PointerEvent& event) {
    if (content() && content()->parent() && !isDragging())
        zoom(normalizedScale() + event.wheel.y * zoomStep_, event.localPosition(*content()->parent()));
}

void PinchScrollView::onPointerDown(PointerEvent& event) {
    if (event.button == PointerButton::Left)
        pressTime = Time::unscaledTime();
}

void PinchScrollView::onPointerUp(PointerEvent& event) {
    if (event.button == PointerButton::Left)
        released.fire(static_cast<float>(Time::unscaledTime() - pressTime));
}

void PinchScrollView::onCreate() {
    rememberPose();
}

void PinchScrollView::zoom(float share, Vector2 focus) {
    // Content that was assigned after onCreate is remembered here, before its scale changes for
    // the first time.
    rememberPose();
    const Vector3 before = content()->localScale();
    const Vector3 scale = lowerScale_ + (upperScale_ - lowerScale_) * std::clamp(share, 0.f, 1.f);
    // A slider that mirrors the scale writes it back with a rounding error, which is no change.
    if (glm::distance(scale, before) < 1e-5f)
        return;
    content()->setLocalScale(scale);
    // Keeps the focus still: with the content at 100, the focus at 40 and the scale going from 1
    // to 2, it moves by 60 * (2 / 1 - 1) = 60 to 160. A point 60 before the origin is then 120
    // before it, again at 40. A zero scale has no ratio, so the step is left out.
    if (before.x != 0 && before.y != 0)
        moveContent((Vector2(content()->localPosition()) - focus) * (Vector2(scale) / Vector2(before) - 1.f));
    moveContent(wayBack());
    stopMovement();
    scaleChanged.fire(scale);
}

void PinchScrollView::rememberPose() {
    if (content() && !initialPose)
        initialPose = {content()->pivot(), content()->anchoredPosition(), content()->localScale()};
}

}  // namespace Platform
