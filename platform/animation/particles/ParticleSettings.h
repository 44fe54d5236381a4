#pragma once

#include "platform/animation/curves/Curve.h"
#include "platform/assets/Field.h"

#include <optional>

namespace Platform {

/// A number that each particle draws for itself. Written "10..20", or as one number.
struct ParticleRange {
    float min = 0;
    float max = 0;
};

/// The colour that a particle is born with: a constant, a gradient over the emission's duration (0 to 1), or a random
/// blend of two of either. Written "#FC6", "0:#FC6 1:#F60" or "#FC6 .. #F60".
struct MinMaxGradient {
    std::optional<Gradient> min;
    Gradient max = Gradient::constant(Color::white());

    Color evaluate(float phase, float blend) const;
    /// Red, green and blue are kept.
    void setMaxAlpha(float alpha);
};

/// Particles that are born together, at a time within each pass of the emission. Written "0:20", or as a count alone.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

void readField(const Field& field, ParticleRange& range);
void readField(const Field& field, MinMaxGradient& gradient);
void readField(const Field& field, ParticleBurst& burst);

}  // namespace Platform
