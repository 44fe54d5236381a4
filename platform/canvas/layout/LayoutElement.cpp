/*
 * Hands over the three figures stored for one axis unchanged, negative ones included, which
 * sizesOf then passes over.
 */
#include "platform/canvas/layout/LayoutElement.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(LayoutElement);

LayoutSizes LayoutElement::layoutSizes(Axis axis) const {
    return axis == Horizontal ? LayoutSizes{minWidth_, preferredWidth_, flexibleWidth_}
                              : LayoutSizes{minHeight_, preferredHeight_, flexibleHeight_};
}

}  // namespace Platform
