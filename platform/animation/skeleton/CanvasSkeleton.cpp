/*
 * Draws the figure on its canvas, and skips the posing when the reach of the worn skin is out of
 * sight.
 */
#include "platform/animation/skeleton/CanvasSkeleton.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/render/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(CanvasSkeleton);

void CanvasSkeleton::draw(DrawList& list, const Matrix& localToWorld, Color inherited) {
    if (list.isVisible(reach(), localToWorld))
        drawFigure(list, localToWorld, color() * inherited, material().get());
}

}  // namespace Platform
