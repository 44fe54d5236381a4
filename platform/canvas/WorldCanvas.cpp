/*
 * Scales a canvas from canvas units down to world units, and gives its transformed rectangle as
 * its world bounds.
 */
#include "platform/canvas/WorldCanvas.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/render/Sprite.h"

namespace Platform {

REGISTER_COMPONENT(WorldCanvas);

void WorldCanvas::onCreate() {
    transform().setLocalScale({1 / canvasUnitsPerWorldUnit, 1 / canvasUnitsPerWorldUnit, 1});
    Canvas::onCreate();
}

std::optional<Rect> WorldCanvas::worldBounds() const {
    return rectTransform().rect().transformed(transform().localToWorld());
}

}  // namespace Platform
