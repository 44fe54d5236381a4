#pragma once

#include "platform/scene/Geometry.h"

#include <limits>

// Small formulas over vectors. The XZ plane is the ground.
namespace ZuStage {

namespace VectorExtension {

inline float magnitudeFast(Platform::Vector2 v) {
    return glm::length(v);
}
inline float magnitudeFast(Platform::Vector3 v) {
    return glm::length(v);
}
inline Platform::Vector3 withZeroY(Platform::Vector3 v) {
    return {v.x, 0, v.z};
}
inline Platform::Vector3 withZeroZ(Platform::Vector3 v) {
    return {v.x, v.y, 0};
}
inline float sqrMagnitudeWithZeroY(Platform::Vector3 v) {
    return v.x * v.x + v.z * v.z;
}
inline bool isZero(Platform::Vector3 v) {
    return glm::dot(v, v) < 0.00001f;
}

inline Platform::Vector3 RotateAroundPivot(Platform::Vector3 point, Platform::Vector3 pivot,
                                           Platform::Quaternion rotation) {
    return pivot + rotation * (point - pivot);
}
inline Platform::Vector3 RotateAroundPivot(Platform::Vector3 point, Platform::Vector3 pivot,
                                           Platform::Vector3 eulerDegrees) {
    return RotateAroundPivot(point, pivot, Platform::rotationFromEuler(eulerDegrees));
}

}  // namespace VectorExtension

namespace StageMathExtension {

/// Near enough for something that walks or rides to have arrived.
inline bool isApproximatelyEqual(Platform::Vector3 a, Platform::Vector3 b) {
    return glm::dot(a - b, a - b) < 0.001f;
}

}  // namespace StageMathExtension

// Values that stand for "none". The underscore keeps them clear of the macro.

namespace Vector3Util {
inline constexpr Platform::Vector3 NULL_{std::numeric_limits<float>::lowest()};
}

namespace QuaternionUtil {
inline constexpr Platform::Quaternion NULL_{Vector3Util::NULL_.x, Vector3Util::NULL_};
}

}  // namespace ZuStage
