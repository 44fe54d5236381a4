#pragma once

#include "platform/animation/particles/ParticleSystem.h"
#include "platform/canvas/Graphic.h"

namespace Platform {

/// A particle emitter on a canvas, at the rectangle's pivot. It takes no pointer hits unless told to.
class CanvasParticles : public Graphic, public ParticleSystem {
public:
    CanvasParticles() : Graphic(false) {}

    void draw(DrawList& list, const Matrix& localToWorld, Color inherited) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onAnimate() override { advance(); }
    Matrix emitterToWorld() const override { return transform().localToWorld(); }

    DESCRIBE_FIELDS(CanvasParticles, (Graphic, ParticleSystem))
};

}  // namespace Platform
