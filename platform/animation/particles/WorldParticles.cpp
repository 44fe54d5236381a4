/*
 * Ties the emission to the renderer's life: enabling begins it, disabling ends it, and the
 * object's transform places it through artToWorld.
 */
#include "platform/animation/particles/WorldParticles.h"

#include "platform/animation/ArtSpace.h"
#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(WorldParticles);

void WorldParticles::onEnable() {
    Renderer::onEnable();
    begin();
}

void WorldParticles::onDisable() {
    Renderer::onDisable();
    end();
}

Matrix WorldParticles::emitterToWorld() const {
    return artToWorld(transform());
}

}  // namespace Platform
