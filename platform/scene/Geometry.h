#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string_view>

namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Quaternion noRotation{1, 0, 0, 0};

/// Angles are in degrees and are applied about z, then x, then y.
Quaternion rotationFromEuler(Vector3 degrees);
/// Each angle is in [0, 360).
Vector3 eulerOf(Quaternion rotation);

inline Vector3 transformPoint(const Matrix& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1));
}

/// An axis-aligned rectangle, given by its lower left corner: the y axis points up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect fromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    bool contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    Rect intersection(const Rect& other) const {
        return fromCorners(glm::max(min(), other.min()), glm::min(max(), other.max()));
    }
    Rect united(const Rect& other) const {
        return fromCorners(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    /// The smallest rectangle around this one's transformed corners.
    Rect transformed(const Matrix& matrix) const;

    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) colour, each channel from 0 to 1. White by default, which tints nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; false, with `color` untouched, for anything else.
    static bool tryParse(std::string_view text, Color& color);

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// Not clamped: a fraction outside 0 to 1 overshoots.
inline Color lerp(const Color& from, const Color& to, float fraction) {
    return {glm::mix(from.r, to.r, fraction), glm::mix(from.g, to.g, fraction), glm::mix(from.b, to.b, fraction),
            glm::mix(from.a, to.a, fraction)};
}

}  // namespace Platform
