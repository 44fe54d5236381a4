/*
 * Places a rectangle relative to its parent's. The setters change anchors, pivot, position or size
 * delta and then call followParent, which derives the local position and rect_ from them. When
 * rect_ changes, the children are placed anew, so a resize travels down the tree until rectangles
 * stop changing.
 */
#include "platform/scene/RectTransform.h"

namespace Platform {

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    followParent();
}

void RectTransform::setPivot(Vector2 pivot) {
    pivot_ = pivot;
    followParent();
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    followParent();
}

void RectTransform::setSizeDelta(Vector2 delta) {
    sizeDelta_ = delta;
    followParent();
}

void RectTransform::setOffsets(Vector2 min, Vector2 max) {
    // With a pivot of 0.5, offsets of 10 and -30 give a size delta of -40 and a position of 10 -
    // 20 = -10.
    sizeDelta_ = max - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    followParent();
}

void RectTransform::setSize(Axis axis, float size) {
    // Takes off the span between the anchors: in a parent 200 wide with anchors at 0.25 and 0.75,
    // a size of 150 leaves a delta of 50.
    sizeDelta_[axis] = size - parentRect().size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    followParent();
}

void RectTransform::setInsetAndSize(Edge edge, float inset, float size) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Horizontal : Vertical;
    const bool fromFarEdge = edge == Edge::Right || edge == Edge::Top;
    anchorMin_[axis] = anchorMax_[axis] = fromFarEdge ? 1 : 0;
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = fromFarEdge ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    followParent();
}

void RectTransform::stretchToParent() {
    anchorMin_ = Vector2(0);
    anchorMax_ = Vector2(1);
    setOffsets(Vector2(0), Vector2(0));
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Vector2 min = rect_.min(), max = rect_.max();
    return {transformPoint({min.x, min.y, 0}), transformPoint({min.x, max.y, 0}), transformPoint({max.x, max.y, 0}),
            transformPoint({max.x, min.y, 0})};
}

void RectTransform::setLocalPosition(Vector3 position) {
    // Worked back from the position, so that the next followParent arrives at the same place.
    anchoredPosition_ = Vector2(position) - anchorPoint();
    Transform::setLocalPosition(position);
}

void RectTransform::followParent() {
    Transform::setLocalPosition(Vector3(anchorPoint() + anchoredPosition_, localPosition().z));

    const Vector2 size = parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // Children are placed by rect_ alone, so a mere move ends here.
    if (std::exchange(rect_, rect) == rect)
        return;
    makeChildrenFollow();
    sceneObject().notify(&Component::onRectChanged, true);
}

Rect RectTransform::parentRect() const {
    const RectTransform* parentRect = parent() ? parent()->asRect() : nullptr;
    // Without a rectangular parent the area is empty at the origin, and the size is sizeDelta_
    // alone.
    return parentRect ? parentRect->rect_ : Rect{};
}

Vector2 RectTransform::anchorPoint() const {
    const Rect area = parentRect();
    return area.min() + area.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

}  // namespace Platform
