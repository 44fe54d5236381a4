/*
 * Derives one side of the rectangle from the other, or both from the parent, by the ratio of width
 * to height. Measuring and layout run the same setLayout, so the new size is in place before
 * layoutSizes is read. The rectangle's own current size is the input in the two led modes.
 */
#include "platform/canvas/layout/AspectFitter.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(AspectFitter);

LayoutSizes AspectFitter::layoutSizes(Axis axis) const {
    const float size = ledSize(axis).value_or(-1);
    return {.min = size, .preferred = size};
}

void AspectFitter::setLayout(Axis axis) {
    if (mode_ == Mode::FitInParent || mode_ == Mode::EnvelopeParent)
        fitParent();
    // The height may be settled only in the vertical pass, so the width follows it in both.
    else if (const auto width = ledSize(Horizontal))
        rectTransform().setSize(Horizontal, *width);
    else if (const auto height = ledSize(axis))
        rectTransform().setSize(Vertical, *height);
}

std::optional<float> AspectFitter::ledSize(Axis axis) const {
    const Rect& area = rectTransform().rect();
    if (axis == Horizontal && mode_ == Mode::HeightControlsWidth)
        return area.height * usableRatio();
    if (axis == Vertical && mode_ == Mode::WidthControlsHeight)
        return area.width / usableRatio();
    return std::nullopt;
}

// A ratio of zero or below counts as 1, and the clamp keeps the divisions by it within bounds.
float AspectFitter::usableRatio() const {
    return aspectRatio_ > 0 ? std::clamp(aspectRatio_, 0.001f, 1000.f) : 1;
}

void AspectFitter::fitParent() {
    const RectTransform* parent = transform().parent() ? transform().parent()->asRect() : nullptr;
    if (!parent)
        return;
    const Vector2 room = parent->rect().size();
    const float fullHeightWidth = room.y * usableRatio();
    // In a parent of 400 by 200 with ratio 1, FitInParent takes the width 200 and EnvelopeParent
    // 400.
    const float width =
        mode_ == Mode::FitInParent ? std::min(room.x, fullHeightWidth) : std::max(room.x, fullHeightWidth);

    // Stretched anchors make the rectangle hear of every change of the parent's.
    RectTransform& rect = rectTransform();
    rect.setAnchors(Vector2(0), Vector2(1));
    rect.setAnchoredPosition(Vector2(0));
    // With stretched anchors the size delta is added to the parent's size, hence the subtraction:
    // 200 by 200 in that parent needs (-200, 0).
    rect.setSizeDelta(Vector2(width, width / usableRatio()) - room);
}

}  // namespace Platform
