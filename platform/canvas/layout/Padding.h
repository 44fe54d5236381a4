#pragma once

#include "platform/scene/RectTransform.h"

namespace Platform {

class Field;

/// Margins inside a rectangle, in canvas units.
struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    float along(Axis axis) const { return static_cast<float>(axis == Horizontal ? horizontal() : vertical()); }
    /// Layouts count from the left and from the top.
    float leading(Axis axis) const { return static_cast<float>(axis == Horizontal ? left : top); }

    bool operator==(const Padding&) const = default;
};

/// Written as "all", "horizontal vertical" or "left top right bottom".
void readField(const Field& field, Padding& padding);

}  // namespace Platform
