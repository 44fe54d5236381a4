/*
 * Computes the easing curves, most of them from a few In forms: the Out form is the In form turned
 * about the middle, and the InOut form joins both at half size. The helpers call back into ease
 * with the In form.
 */
#include "platform/animation/curves/Easing.h"

#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float mirrored(Easing in, float time) {
    return 1 - ease(in, 1 - time);
}

float inThenOut(Easing in, float time) {
    // With InQuad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return time < 0.5f ? ease(in, 2 * time) / 2 : 1 - ease(in, 2 - 2 * time) / 2;
}

/// A fall and three hops, each half as long as the last.
float bounce(float time) {
    // The fall takes 1 unit and the hops 1, 0.5 and 0.25, together 2.75.
    const float x = time * 2.75f;
    const float peak = x < 1 ? 0 : x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float reach = x < 1 ? 1 : x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    // The value is 1 at the ends of a hop and lowest at its peak: at x = 1.5 it is 1 - 0.25 =
    // 0.75.
    return 1 - reach * reach + (x - peak) * (x - peak);
}

}  // namespace

float ease(Easing easing, float time) {
    constexpr float overshoot = 1.70158f;  // a tenth of the way
    switch (easing) {
    case Easing::Linear: return time;
    case Easing::Step: return time < 1 ? 0 : 1;
    case Easing::Smooth: return time * time * (3 - 2 * time);
    case Easing::InSine: return 1 - std::cos(time * pi / 2);
    case Easing::OutSine: return mirrored(Easing::InSine, time);
    case Easing::InOutSine: return inThenOut(Easing::InSine, time);
    case Easing::InQuad: return time * time;
    case Easing::OutQuad: return mirrored(Easing::InQuad, time);
    case Easing::InOutQuad: return inThenOut(Easing::InQuad, time);
    case Easing::InCubic: return time * time * time;
    case Easing::OutCubic: return mirrored(Easing::InCubic, time);
    case Easing::InOutCubic: return inThenOut(Easing::InCubic, time);
    // It first goes below 0, to about -0.088 at time 0.5.
    case Easing::InBack: return time * time * ((overshoot + 1) * time - overshoot);
    case Easing::OutBack: return mirrored(Easing::InBack, time);
    case Easing::InOutBack: return inThenOut(Easing::InBack, time);
    // The formula would end at about 1.0005, so the end is set to exactly 1.
    case Easing::OutElastic: return time < 1 ? 1 - std::exp2(-10 * time) * std::cos(time * 20 * pi / 3) : 1;
    case Easing::OutBounce: return bounce(time);
    }
    return time;
}

}  // namespace Platform
