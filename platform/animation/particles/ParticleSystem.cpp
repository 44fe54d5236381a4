/*
 * Emits particles, ages them and turns them into one mesh. In a frame, advance() ages the living,
 * drops the expired and lets emitFor() cut the step at the ends of passes; emitBetween() fires the
 * bursts and the rate's share, and spawn() stores a particle at the age it has by now. Drawing and
 * bounds share the Flight formula, which gives the position for an age without stepping.
 */
#include "platform/animation/particles/ParticleSystem.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Time.h"

#include <cmath>
#include <random>

namespace Platform {
namespace {

constexpr float shortestDuration = 0.01f;
/// Seconds: bounds the work of one step, whatever the simulation speed.
constexpr float longestStep = 60;

/// In [0, 1).
float chance() {
    // Seeded alike on every run and shared by all the emitters. The shift leaves 24 bits, which a
    // float holds exactly, so the result cannot round up to 1.
    static std::mt19937 generator;
    return static_cast<float>(generator() >> 8) / (1 << 24);
}

float pick(ParticleRange range) {
    return glm::mix(range.min, range.max, chance());
}

float largest(ParticleRange range) {
    return std::max(std::abs(range.min), std::abs(range.max));
}

Vector2 towards(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float angleOf(Vector2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// What a unit of starting velocity and a unit of gravity have done to a particle of that age.
struct Flight {
    Flight(float age, float drag) {
        // Solves for a velocity that decays by drag and grows by gravity. Near zero drag the
        // divisions would lose their precision, so the plain age and half its square stand in.
        // With drag 1 and age 1, speedLeft is 0.37, coasted 0.63 and fallen 0.37.
        if (drag < 0.01f) {
            coasted = age;
            fallen = age * age / 2;
        } else {
            speedLeft = std::exp(-drag * age);
            coasted = (1 - speedLeft) / drag;
            fallen = (age - coasted) / drag;
        }
    }

    float speedLeft = 1;
    float coasted;
    float fallen;
};

}  // namespace

REGISTER_METHODS(ParticleSystem, play, stop, clear);

void ParticleSystem::play() {
    if (emitting)
        return;
    playing = emitting = true;
    time = -delay;
    owed = 0;
    // Long enough for the first particles to have died, so that the effect opens at its usual
    // density: a delay of 2 and lifetimes up to 3 run 5 seconds ahead.
    if (prewarm && loop)
        emitFor(std::min(delay + largest(lifetime), longestStep));
}

void ParticleSystem::checkFields() const {
    if (!(duration >= shortestDuration) || !(lifetime.min > 0 && lifetime.max > 0))
        throw ZuEngine::ArgumentOutOfRangeException("duration and lifetime must be above 0");
    if (std::ranges::any_of(bursts, [&](const ParticleBurst& burst) { return burst.time >= duration; }))
        throw ZuEngine::ArgumentOutOfRangeException("a burst must come before the duration is over");
}

void ParticleSystem::begin() {
    if (playOnEnable)
        play();
}

void ParticleSystem::end() {
    playing = emitting = false;
    clear();
}

void ParticleSystem::advance() {
    if (!playing)
        return;
    const float frame = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (const float seconds = std::min(frame * simulationSpeed_, longestStep); seconds > 0) {
        for (Particle& particle : particles)
            particle.age += seconds;
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
        emitFor(seconds);
    }
    if (!emitting && particles.empty()) {
        // Cleared before the report, so that a handler may call play() again.
        playing = false;
        onStopped_.invoke();
    }
}

void ParticleSystem::emitFor(float seconds) {
    while (emitting && seconds > 0) {
        // With a duration of 1, a time of 0.75 and a step of 0.5, the first round emits from 0.75
        // to 1 and the second from 0 to 0.25. What is left in seconds after each round is how long
        // ago its interval ended, which dates the particles.
        const bool reachesEnd = seconds >= duration - time;
        const float until = reachesEnd ? duration : time + seconds;
        seconds = reachesEnd ? seconds - (duration - time) : 0;
        if (until > 0)
            emitBetween(std::max(time, 0.f), until, seconds);
        time = reachesEnd ? 0 : until;
        emitting = loop || !reachesEnd;
    }
}

void ParticleSystem::emitBetween(float from, float to, float untilNow) {
    for (const ParticleBurst& burst : bursts) {
        // Half open, so that a burst on the seam between two steps fires once.
        if (burst.time >= from && burst.time < to) {
            for (int i = 0; i < std::min(burst.count, maxParticles); ++i)
                spawn(burst.time / duration, to - burst.time + untilNow);
        }
    }
    if (!(rate > 0))
        return;
    // Each is as old as it would be had it been born on time, so that a slow frame makes no clump.
    owed = std::min(owed + rate * (to - from), static_cast<float>(maxParticles));
    while (owed >= 1) {
        // At a rate of 10, an owed 2.5 gives births 0.15 and 0.05 seconds before the end, and 0.5
        // is carried over.
        const float late = --owed / rate;
        spawn((to - late) / duration, late + untilNow);
    }
}

void ParticleSystem::spawn(float phase, float age) {
    const float life = pick(lifetime);
    // A full system refuses the newcomer and keeps the old. One that would have died by now, as
    // happens in a prewarm, is not stored.
    if (age >= life || particleCount() >= maxParticles)
        return;
    const Vector2 origin = drawOrigin();
    // A particle at the very centre has no way outward and cannot be normalized, so it takes the
    // drawn direction.
    const Vector2 heading = outward && origin != Vector2(0) ? glm::normalize(origin) : towards(pick(direction));
    particles.push_back({.age = age,
                         .lifetime = life,
                         .origin = origin,
                         .velocity = heading * pick(speed),
                         .emitterPosition = trails ? Vector2(emitterToWorld()[3]) : Vector2(0),
                         .size = pick(size),
                         .rotation = pick(rotation),
                         .spin = pick(spin),
                         .color = startColor_.evaluate(phase, chance())});
}

Vector2 ParticleSystem::drawOrigin() const {
    const float first = chance();
    const float second = chance();
    if (shape == Shape::Box)
        return area * Vector2(first - 0.5f, second - 0.5f);
    // The root spreads the points evenly over the disc, where they would otherwise crowd in the
    // middle: a draw of 0.25 lands at half the radius.
    return area / 2.f * towards(360 * first) * (shape == Shape::Ring ? 1 : std::sqrt(second));
}

Rect ParticleSystem::worldReach(const Matrix& toWorld) const {
    if (particles.empty())
        return {};
    float growth = 0;
    for (const auto& key : sizeOverLife.keys())
        growth = std::max(growth, key.value);
    const float tallness = sprite ? std::max(1.f, sprite->size().y / sprite->size().x) : 1;
    // The bound comes from the longest life and the highest speed in the settings, not from the
    // living particles. An area of 100, a speed of 50 and a lifetime of 2 without drag reach 150
    // before the size is added.
    const Flight longest(largest(lifetime), drag);
    const Vector2 extent = area / 2.f + largest(speed) * longest.coasted + largest(size) * growth * tallness * 1.5f;
    const Vector2 fall = gravity * longest.fallen;
    const Rect here =
        Rect::fromCorners(glm::min(fall, 0.f) - extent, glm::max(fall, 0.f) + extent).transformed(toWorld);

    // Particles left behind by a moving emitter stretch the box by their distance from it.
    // Starting at zero keeps the emitter's own place inside.
    Vector2 behind(0), ahead(0);
    if (trails) {
        for (const Particle& particle : particles) {
            behind = glm::min(behind, particle.emitterPosition - Vector2(toWorld[3]));
            ahead = glm::max(ahead, particle.emitterPosition - Vector2(toWorld[3]));
        }
    }
    return Rect::fromCorners(here.min() + behind, here.max() + ahead);
}

void ParticleSystem::drawParticles(DrawList& list, const Matrix& toWorld, Color tint, const Material* material) const {
    const glm::mat2 axes(toWorld);
    if (particles.empty() || glm::determinant(axes) == 0)
        return;
    // The trail is a distance in the world, but the mesh is placed by toWorld, so the distance has
    // to be taken back first.
    const glm::mat2 worldToEmitter = glm::inverse(axes);
    const Vector2 proportions = sprite ? sprite->size() / sprite->size().x : Vector2(1);
    const Vector2 pivot = sprite ? sprite->pivot() : Vector2(0.5f);
    const Vector2 uvLow = sprite ? sprite->uvAt({0, 0}) : Vector2(0);
    const Vector2 uvHigh = sprite ? sprite->uvAt({1, 1}) : Vector2(0);

    static auto& mesh = *new Mesh;
    mesh.clear();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const Flight flight(particle.age, drag);
        Vector2 position = particle.origin + particle.velocity * flight.coasted + gravity * flight.fallen;
        if (trails)
            position += worldToEmitter * (particle.emitterPosition - Vector2(toWorld[3]));
        float angle = particle.rotation + particle.spin * particle.age;
        // The velocity at this age: coasted is also the speed that a unit of gravity has given.
        if (facesMotion)
            angle += angleOf(particle.velocity * flight.speedLeft + gravity * flight.coasted);
        Color color = particle.color * colorOverLife.evaluate(life);
        color.a *= alphaOverLife.evaluate(life);

        const Vector2 across = towards(angle) * particle.size * sizeOverLife.evaluate(life);
        const Vector2 up = Vector2(-across.y, across.x) * proportions.y;
        const Vector2 low = position - across * pivot.x - up * pivot.y;
        mesh.addQuad({low, uvLow, color}, {low + up, {uvLow.x, uvHigh.y}, color}, {low + up + across, uvHigh, color},
                     {low + across, {uvHigh.x, uvLow.y}, color});
    }
    list.add(mesh, toWorld, {sprite ? sprite->texture() : nullptr, tint, material, additive});
}

}  // namespace Platform
