/*
 * Supplies what concrete groups share: choosing the children that count, aligning an extent inside
 * the padding and writing a child's rectangle.
 */
#include "platform/canvas/layout/LayoutGroup.h"

#include "platform/canvas/layout/LayoutElement.h"

namespace Platform {

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        if (!child->asRect() || !child->sceneObject().activeInHierarchy())
            continue;
        const auto* element = child->getComponent<LayoutElement>();
        // A disabled LayoutElement has no say, so its child takes part even with ignoreLayout set.
        if (!element || !element->enabled() || !element->ignoreLayout())
            children.push_back(child->asRect());
    }
    return children;
}

float LayoutGroup::alignmentFraction(Axis axis) const {
    // The enumerators run row by row, three to a row: LowerCenter is 7, which gives 7 % 3 = 1 or
    // 0.5 across, and 7 / 3 = 2 or 1 down.
    const int place = static_cast<int>(childAlignment_);
    return 0.5f * static_cast<float>(axis == Horizontal ? place % 3 : place / 3);
}

float LayoutGroup::startOffset(Axis axis, float extent) const {
    const float spare = rectTransform().rect().size()[axis] - extent - padding_.along(axis);
    return padding_.leading(axis) + spare * alignmentFraction(axis);
}

void LayoutGroup::placeChild(RectTransform& child, Axis axis, float distance, std::optional<float> size, float scale) {
    // A stretched child must keep the size that it has when its anchors come together.
    const bool stretched = child.anchorMin() != child.anchorMax();
    Vector2 newSize = stretched ? child.rect().size() : child.sizeDelta();
    newSize[axis] = size.value_or(newSize[axis]);

    Vector2 position = child.anchoredPosition();
    // The position is that of the pivot, and y grows upward. At distance 10 with a centred pivot
    // and scale 1, a width of 100 gives x = 60 and a height of 40 gives y = -30.
    position[axis] = axis == Horizontal ? distance + newSize.x * child.pivot().x * scale
                                        : -(distance + newSize.y * (1 - child.pivot().y) * scale);
    child.setAnchors({0, 1}, {0, 1});
    child.setSizeDelta(newSize);
    child.setAnchoredPosition(position);
}

void LayoutGroup::onChildrenChanged() {
    if (enabled())
        markDirty();
}

}  // namespace Platform
