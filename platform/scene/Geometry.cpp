/*
 * Converts between Euler angles and quaternions, bounds transformed rectangles and parses hex
 * colours; the functions share no state.
 */
#include "platform/scene/Geometry.h"

#include <glm/gtx/euler_angles.hpp>

#include <charconv>

namespace Platform {

Quaternion rotationFromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    // The rightmost factor acts first. eulerOf extracts in the same YXZ order, so the two must
    // change together.
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 eulerOf(Quaternion rotation) {
    Vector3 angles;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
    // Adding 360 first lifts negative angles: -90 becomes 270, while 90 becomes 450 and then 90
    // again.
    return glm::mod(glm::degrees(angles) + 360.f, 360.f);
}

Rect Rect::transformed(const Matrix& matrix) const {
    const Vector2 middle = transformPoint(matrix, Vector3(center(), 0));
    // Half the new extent on each axis: a 4 by 2 rectangle turned by 90 degrees has a reach of (1,
    // 2).
    const Vector2 reach = (glm::abs(Vector2(matrix[0]) * width) + glm::abs(Vector2(matrix[1]) * height)) / 2.f;
    return fromCorners(middle - reach, middle + reach);
}

bool Color::tryParse(std::string_view text, Color& color) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return false;

    const std::size_t digits = text.size() == 4 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t channel = 0; 1 + channel * digits < text.size(); ++channel) {
        const char* first = text.data() + 1 + channel * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return false;
        channels[channel] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace Platform
