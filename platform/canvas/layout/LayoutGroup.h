#pragma once

#include "platform/canvas/layout/LayoutComponent.h"
#include "platform/canvas/layout/Padding.h"

#include <array>
#include <optional>
#include <vector>

namespace Platform {

BOOST_DEFINE_ENUM_CLASS(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight)

/// The base of the components that place their object's children. Both passes, calculateLayoutInput and setLayout,
/// can be overridden, and can be called at any time: they work on the children as they are then.
class LayoutGroup : public LayoutComponent, public ILayoutElement, public ILayoutController {
public:
    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& padding) { change(padding_, padding); }
    ChildAlignment childAlignment() const { return childAlignment_; }
    void setChildAlignment(ChildAlignment alignment) { change(childAlignment_, alignment); }

    LayoutSizes layoutSizes(Axis axis) const override { return totals[axis]; }
    bool placesChildren() const final { return true; }

protected:
    /// The active children that do not ignore layout, in sibling order.
    std::vector<RectTransform*> layoutChildren() const;
    void setLayoutSizes(Axis axis, LayoutSizes sizes) { totals[axis] = sizes; }

    /// 0 at the left or top, 1 at the right or bottom.
    float alignmentFraction(Axis axis) const;
    /// Where something of this extent begins when it is aligned inside the padding.
    float startOffset(Axis axis, float extent) const;
    /// Anchors the child to the top left corner, `distance` from the leading edge. Without a size it keeps its own.
    static void placeChild(RectTransform& child, Axis axis, float distance, std::optional<float> size, float scale = 1);

    void onChildrenChanged() override;
    void onChildActiveChanged() override { markDirty(); }

private:
    Padding padding_;
    ChildAlignment childAlignment_ = ChildAlignment::UpperLeft;
    std::array<LayoutSizes, 2> totals;

    DESCRIBE_FIELDS(LayoutGroup, (LayoutComponent), padding_, childAlignment_)
};

}  // namespace Platform
