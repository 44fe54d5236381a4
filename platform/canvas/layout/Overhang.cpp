/*
 * Stores the four distances exactly as given, with no range check and without marking a layout
 * dirty.
 */
#include "platform/canvas/layout/Overhang.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(Overhang);

void Overhang::setReach(float left, float right, float top, float bottom) {
    left_ = left;
    right_ = right;
    top_ = top;
    bottom_ = bottom;
}

}  // namespace Platform
