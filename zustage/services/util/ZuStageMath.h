#pragma once

#include "platform/scene/Geometry.h"

namespace Platform {
template <class T>
class Curve;
}

/// Scaling and blending of vectors of any size, and the area under a curve.
namespace ZuStage::ZuStageMath {

/// The result is an offset from `toA`, which is not added: 5 from 0..10 to 100..200 gives 50.
template <glm::length_t N>
glm::vec<N, float> remap(glm::vec<N, float> value, glm::vec<N, float> fromA, glm::vec<N, float> fromB,
                         glm::vec<N, float> toA, glm::vec<N, float> toB) {
    return (value - fromA) / (fromB - fromA) * (toB - toA);
}

/// Not clamped: a `t` outside 0 to 1 overshoots.
template <glm::length_t N>
glm::vec<N, float> lerp(glm::vec<N, float> a, glm::vec<N, float> b, float t) {
    return a + (b - a) * t;
}

/// From the first key to the last, by the midpoint rule. 0 without keys or without steps.
float approxIntegrate(const Platform::Curve<float>& curve, int stepCount);

}  // namespace ZuStage::ZuStageMath
