#pragma once

#include "platform/canvas/layout/LayoutComponent.h"

namespace Platform {

/// Overrules the sizes that the object's other components ask of a layout, or takes the object out of its parent's.
/// A negative size is left to them.
class LayoutElement : public LayoutComponent, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool ignore) { change(ignoreLayout_, ignore); }

    void setMin(Axis axis, float size) { change(axis == Horizontal ? minWidth_ : minHeight_, size); }
    void setPreferred(Axis axis, float size) { change(axis == Horizontal ? preferredWidth_ : preferredHeight_, size); }
    void setFlexible(Axis axis, float weight) { change(axis == Horizontal ? flexibleWidth_ : flexibleHeight_, weight); }

    LayoutSizes layoutSizes(Axis axis) const override;
    int layoutPriority() const override { return 1; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;

    DESCRIBE_FIELDS(LayoutElement, (LayoutComponent), ignoreLayout_, minWidth_, preferredWidth_, flexibleWidth_,
                    minHeight_, preferredHeight_, flexibleHeight_)
};

}  // namespace Platform
