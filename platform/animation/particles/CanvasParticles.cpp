/*
 * Joins a particle emitter to a canvas graphic, so that enabling, animating and disabling the
 * graphic begin, advance and end the emitter.
 */
#include "platform/animation/particles/CanvasParticles.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/render/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(CanvasParticles);

void CanvasParticles::draw(DrawList& list, const Matrix& localToWorld, Color inherited) {
    // The reach is worked out with localToWorld already, hence the identity matrix beside it.
    if (list.isVisible(worldReach(localToWorld), Matrix(1)))
        drawParticles(list, localToWorld, color() * inherited, material().get());
}

void CanvasParticles::onEnable() {
    Graphic::onEnable();
    begin();
}

void CanvasParticles::onDisable() {
    Graphic::onDisable();
    end();
}

}  // namespace Platform
