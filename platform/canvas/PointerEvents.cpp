/*
 * Converts screen points to local space through the event's own camera, if any.
 */
#include "platform/canvas/PointerEvents.h"

#include "platform/canvas/Canvas.h"

namespace Platform {

Vector2 PointerEvent::toLocal(Vector2 screenPoint, const Transform& space) const {
    return screenToLocal(screenPoint, space, camera.get());
}

}  // namespace Platform
