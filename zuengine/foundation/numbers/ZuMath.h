#pragma once

#include "zuengine/foundation/core/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// Small helpers on plain numbers.
namespace ZuEngine {

namespace ZuMath {

/// (a + b - 1) / b, which rounds up for positive operands; 0 if b is 0.
int roundUpDivide(int a, int b);
/// a wrapped into [0, b); 0 if b is 0. A negative b throws ArgumentException.
int ensurePositiveMod(int a, int b);

/// t is not clamped.
constexpr float lerp(float a, float b, float t) {
    return (b - a) * t + a;
}

/// Carries v1's position in [a1, b1] over to [a2, b2].
constexpr float remap(float v1, float a1, float b1, float a2, float b2) {
    return lerp(a2, b2, (v1 - a1) / (b1 - a1));
}

}  // namespace ZuMath

namespace MathExtension {

bool isWholeNumber(float value);

/// The floor, except that a value a rounding error short of a whole number counts as that number. They throw
/// OverflowException if it does not fit.
int floorToInt(double value);
std::int64_t floorToLong(double value);

/// As formatNumber, with "+" in front unless the value is negative.
template <class T>
std::string toSignString(T value, std::string_view pattern = {}) {
    return (value < 0 ? "" : "+") + formatNumber(value, pattern);
}

}  // namespace MathExtension

namespace IntExtension {

constexpr std::uint8_t toByteSafe(std::int64_t value) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, 255));
}

}  // namespace IntExtension

}  // namespace ZuEngine
