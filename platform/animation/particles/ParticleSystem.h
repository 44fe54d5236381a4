#pragma once

#include "platform/animation/particles/ParticleSettings.h"
#include "platform/assets/EventList.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"

#include <memory>
#include <vector>

namespace Platform {

class DrawList;
class Material;

/// What the particle emitters have in common, in the world and on a canvas: getComponent<ParticleSystem>() finds
/// either. Lengths are in canvas units and angles in degrees, anticlockwise from the right.
///
/// A frame only ages the particles; where they are is worked out from their age when they are drawn. Their chance is
/// their own, so that no effect changes what the game draws from its seed.
class ParticleSystem {
public:
    enum class Shape { Box, Disc, Ring };
    BOOST_DESCRIBE_NESTED_ENUM(Shape, Box, Disc, Ring)

    /// Starts the emission from its beginning, unless it is under way.
    void play();
    /// Ends the emission. The living particles play out.
    void stop() { emitting = false; }
    void clear() { particles.clear(); }

    /// From play until the emission is over and the last particle has gone.
    bool isPlaying() const { return playing; }
    int particleCount() const { return static_cast<int>(particles.size()); }
    /// When isPlaying ends by itself. Disabling the component drops the particles and reports nothing.
    const EventList& onStopped() const { return onStopped_; }

    float simulationSpeed() const { return simulationSpeed_; }
    void setSimulationSpeed(float speed) { simulationSpeed_ = speed; }
    /// Particles a second.
    float emissionRate() const { return rate; }
    void setEmissionRate(float perSecond) { rate = perSecond; }
    const MinMaxGradient& startColor() const { return startColor_; }
    void setStartColor(MinMaxGradient color) { startColor_ = std::move(color); }

    void checkFields() const;

protected:
    ParticleSystem() = default;
    ~ParticleSystem() = default;

    void begin();
    void end();
    void advance();

    virtual Matrix emitterToWorld() const = 0;
    /// Around wherever a particle can be, in world units.
    Rect worldReach(const Matrix& toWorld) const;
    void drawParticles(DrawList& list, const Matrix& toWorld, Color tint, const Material* material) const;

private:
    struct Particle {
        float age;
        float lifetime;
        Vector2 origin;
        Vector2 velocity;
        Vector2 emitterPosition;  // in the world, at its birth
        float size;
        float rotation;
        float spin;
        Color color;
    };

    void emitFor(float seconds);
    void emitBetween(float from, float to, float untilNow);
    void spawn(float phase, float age);
    Vector2 drawOrigin() const;

    // The emission.
    bool playOnEnable = true;
    bool loop = true;
    bool prewarm = false;
    bool useUnscaledTime = false;
    float simulationSpeed_ = 1;
    float delay = 0;
    float duration = 1;
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    Shape shape = Shape::Box;
    Vector2 area{0};
    EventList onStopped_;

    // Each particle.
    std::shared_ptr<Sprite> sprite;
    bool additive = false;
    bool trails = false;
    bool outward = false;
    bool facesMotion = false;
    ParticleRange lifetime{1, 1};
    ParticleRange speed;
    ParticleRange direction{0, 360};
    ParticleRange size{10, 10};
    ParticleRange rotation;
    ParticleRange spin;
    Vector2 gravity{0};
    float drag = 0;
    MinMaxGradient startColor_;
    AnimationCurve sizeOverLife = AnimationCurve::constant(1);
    AnimationCurve alphaOverLife = AnimationCurve::constant(1);
    Gradient colorOverLife;

    std::vector<Particle> particles;  // oldest first
    bool playing = false;
    bool emitting = false;
    float time = 0;  // into the present pass; negative during the delay
    float owed = 0;  // the fraction of a particle that the rate has earned

    DESCRIBE_FIELDS(ParticleSystem, (), playOnEnable, loop, prewarm, useUnscaledTime, simulationSpeed_, delay, duration,
                    rate, bursts, maxParticles, shape, area, onStopped_, sprite, additive, trails, outward, facesMotion,
                    lifetime, speed, direction, size, rotation, spin, gravity, drag, startColor_, sizeOverLife,
                    alphaOverLife, colorOverLife)
};

}  // namespace Platform
