#pragma once

#include "platform/canvas/layout/LayoutComponent.h"

namespace Platform {

/// Gives the rectangle the size that its own content asks for: a list grows with its rows, a label with its text.
class SizeFitter : public LayoutComponent, public ILayoutElement, public ILayoutController {
public:
    enum class Fit { Unconstrained, Min, Preferred };
    BOOST_DESCRIBE_NESTED_ENUM(Fit, Unconstrained, Min, Preferred)

    void setFit(Axis axis, Fit fit) { change(axis == Horizontal ? horizontal_ : vertical_, fit); }

    /// Fits as soon as it is measured too, so that a group above makes room for the new size.
    void calculateLayoutInput(Axis axis) override { setLayout(axis); }
    LayoutSizes layoutSizes(Axis) const override { return {}; }
    void setLayout(Axis axis) override;

private:
    Fit horizontal_ = Fit::Unconstrained;
    Fit vertical_ = Fit::Unconstrained;

    DESCRIBE_FIELDS(SizeFitter, (LayoutComponent), horizontal_, vertical_)
};

}  // namespace Platform
