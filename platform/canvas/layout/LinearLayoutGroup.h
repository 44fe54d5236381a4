#pragma once

#include "platform/canvas/layout/LayoutGroup.h"

#include <span>

namespace Platform {

/// Places the children one after another along an axis. They get their minimum sizes first, then their preferred
/// sizes, and what is left is shared by their flexible weights.
class LinearLayoutGroup : public LayoutGroup {
public:
    Axis mainAxis() const { return mainAxis_; }

    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { change(spacing_, spacing); }

    /// Whether the group sizes the children as they ask; otherwise they keep the sizes that they have.
    void setControlChildSize(Axis axis, bool control);
    /// Gives every child a flexible weight of at least 1.
    void setForceExpand(Axis axis, bool expand);
    void setUseChildScale(Axis axis, bool use);
    void setReverseArrangement(bool reverse) { change(reverseArrangement_, reverse); }

    void calculateLayoutInput(Axis axis) override;
    void setLayout(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis mainAxis) : mainAxis_(mainAxis) {}

    /// Moves a child across the line from where it would be.
    virtual float crossShift(const RectTransform& /*child*/) const { return 0; }

private:
    struct Slot {
        RectTransform* child;
        LayoutSizes sizes;
        float scale;
    };

    bool controls(Axis axis) const { return axis == Horizontal ? controlChildWidth_ : controlChildHeight_; }
    std::vector<Slot> slotsAlong(Axis axis) const;
    LayoutSizes totalOf(std::span<const Slot> slots, Axis axis) const;
    void placeInLine(std::span<const Slot> slots, Axis axis) const;
    void placeAcross(std::span<const Slot> slots, Axis axis) const;
    void fill(const Slot& slot, Axis axis, float start, float room) const;

    const Axis mainAxis_;
    float spacing_ = 0;
    bool controlChildWidth_ = false, controlChildHeight_ = false;
    bool forceExpandWidth_ = false, forceExpandHeight_ = false;
    bool useChildScaleWidth_ = false, useChildScaleHeight_ = false;
    bool reverseArrangement_ = false;

    DESCRIBE_FIELDS(LinearLayoutGroup, (LayoutGroup), spacing_, controlChildWidth_, controlChildHeight_,
                    forceExpandWidth_, forceExpandHeight_, useChildScaleWidth_, useChildScaleHeight_,
                    reverseArrangement_)
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Horizontal) {}

    DESCRIBE_FIELDS(HorizontalLayoutGroup, (LinearLayoutGroup))
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Vertical) {}

    DESCRIBE_FIELDS(VerticalLayoutGroup, (LinearLayoutGroup))
};

}  // namespace Platform
