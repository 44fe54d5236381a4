#pragma once

#include "platform/animation/curves/Curve.h"

#include <span>
#include <string_view>

namespace Platform {

/// Something about a node that a clip can have keys for. Every value travels as up to four numbers.
struct AnimatedProperty {
    std::string_view name;
    Curve<Vector4> (*readKeys)(const Field& field, Easing easing);
    /// The component that has the property; null if the node has none.
    Component* (*owner)(const SceneObject& node);
    Vector4 (*get)(Component& owner);
    void (*set)(Component& owner, Vector4 value);
    /// What a cross-fade shows on the way between two values.
    Vector4 (*blend)(Vector4 from, Vector4 to, float share);

    static std::span<const AnimatedProperty> all();
};

}  // namespace Platform
