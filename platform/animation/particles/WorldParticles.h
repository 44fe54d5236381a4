/*
 * Joins the renderer's callbacks to the shared particle code: onAnimate moves the particles on,
 * while bounds and drawing work from one and the same emitter matrix.
 */
#pragma once

#include "platform/animation/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Platform {

/// A particle emitter in the world, at the object's position.
class WorldParticles : public Renderer, public ParticleSystem {
public:
    // Without particles this is an empty rectangle, not an absent one.
    std::optional<Rect> worldBounds() const override { return worldReach(emitterToWorld()); }
    void draw(DrawList& list) override { drawParticles(list, emitterToWorld(), Color::white(), material.get()); }

private:
    void onEnable() override;
    void onDisable() override;
    void onAnimate() override { advance(); }
    Matrix emitterToWorld() const override;

    std::shared_ptr<Material> material;

    DESCRIBE_FIELDS(WorldParticles, (Renderer, ParticleSystem), material)
};

}  // namespace Platform
