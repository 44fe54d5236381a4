/*
 * Sets the rectangle to what sizesOf reports for it. The fitter's own figures are negative, so its
 * result does not feed back into that answer.
 */
#include "platform/canvas/layout/SizeFitter.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(SizeFitter);

void SizeFitter::setLayout(Axis axis) {
    const Fit fit = axis == Horizontal ? horizontal_ : vertical_;
    if (fit == Fit::Unconstrained)
        return;
    const LayoutSizes sizes = Layout::sizesOf(rectTransform(), axis);
    rectTransform().setSize(axis, fit == Fit::Min ? sizes.min : sizes.preferred);
}

}  // namespace Platform
