/*
 * Registers the component, which has no behaviour or settings here.
 */
#include "platform/canvas/graphics/RectMask.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(RectMask);

}  // namespace Platform
