#pragma once

#include "platform/scene/Geometry.h"

#include <algorithm>
#include <bit>
#include <cstdint>

/// Roots and lengths that give up accuracy for speed.
namespace ZuStage::Approximate {

inline constexpr float alpha = 0.947543f;
inline constexpr float beta = 0.392485f;

/// Halves the exponent; up to 6% too large.
constexpr float Sqrt(float z) {
    if (z == 0)
        return 0;
    const auto lowered = static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(z) - (1u << 23));
    return std::bit_cast<float>((lowered >> 1) + (1 << 29));
}

/// One Newton step on an estimate of the inverse root; within 0.2%.
constexpr float Sqrt2(float z) {
    if (z == 0)
        return 0;
    const auto half = static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(z) >> 1);
    const auto inverse = std::bit_cast<float>(1597463174u - half);
    return inverse * (1.5f - 0.5f * z * inverse * inverse) * z;
}

inline float ApproxMagnitude(Platform::Vector3 vector) {
    const Platform::Vector3 v = glm::abs(vector);
    return alpha * std::max({v.x, v.y, v.z}) + beta * (std::min(v.x, v.y) + std::min(v.y, v.z));
}

}  // namespace ZuStage::Approximate
