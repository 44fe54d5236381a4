/*
 * Turns pointer positions into a share of the handle's way and passes it to moveTo, which the
 * derived widget implements. In return, showValue places rectangles through span. Both directions
 * of travel use the same axis and reversal rules.
 */
#include "platform/canvas/widgets/TrackWidget.h"

namespace Platform {

void TrackWidget::setDirection(Direction direction) {
    direction_ = direction;
    showValue();
}

void TrackWidget::setHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    showValue();
}

void TrackWidget::onPointerDown(PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (event.button != PointerButton::Left)
        return;
    grip = 0;
    if (handleRect_) {
        const Vector2 onHandle = event.localPosition(*handleRect_);
        if (handleRect_->rect().contains(onHandle)) {
            // Remembers where the handle was grasped, so that it does not jump to centre itself
            // under the pointer.
            grip = (onHandle - handleRect_->rect().center())[axis()];
            return;
        }
    }
    // A press elsewhere has no grip, so the handle's middle goes to the pointer.
    onDrag(event);
}

void TrackWidget::onDrag(PointerEvent& event) {
    if (event.button != PointerButton::Left || !isInteractable())
        return;
    const Rect& area = track().rect();
    const float length = area.size()[axis()];
    const float way = length * (1 - handleSpan());
    // A handle that fills the track has no way to go, and the division below needs one.
    if (way <= 0)
        return;
    const float middle = (event.localPosition(track()) - area.min())[axis()] - grip;
    // With length 200 and span 0.2 the way is 160, so a middle at 100 gives (100 - 20) / 160 =
    // 0.5.
    const float share = std::clamp((middle - length * handleSpan() / 2) / way, 0.f, 1.f);
    moveTo(isReversed() ? 1 - share : share);
}

const RectTransform& TrackWidget::track() const {
    return handleRect_ && handleRect_->parent() ? handleRect_->parent()->rectTransform() : rectTransform();
}

void TrackWidget::span(const Handle<RectTransform>& rect, float from, float to) const {
    if (!rect)
        return;
    Vector2 min = rect->anchorMin(), max = rect->anchorMax();
    // Reversal also swaps the ends: 0.2 to 0.5 becomes 0.5 to 0.8.
    min[axis()] = isReversed() ? 1 - to : from;
    max[axis()] = isReversed() ? 1 - from : to;
    rect->setAnchors(min, max);
}

void TrackWidget::onEnable() {
    Selectable::onEnable();
    showValue();
}

Axis TrackWidget::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? Horizontal : Vertical;
}

bool TrackWidget::isReversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

}  // namespace Platform
