/*
 * Gives vectors of two or three fixed-point numbers their arithmetic, length and equality.
 * Components are set while a vector is built and change only when the whole vector is assigned,
 * which is what lets the length be cached. The operators build their results through one private
 * helper, and the named methods forward to the operators to satisfy the concept checked at the
 * end.
 */
#pragma once

#include "zuengine/foundation/numbers/FixedPoint.h"

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <optional>

namespace ZuEngine {

template <class T>
concept IVectorFixed = requires(const T& vector, FixedPoint factor) {
    { vector.magnitude() } -> std::same_as<FixedPoint>;
    { vector.Add(vector) } -> std::same_as<T>;
    { vector.Multiply(factor) } -> std::same_as<T>;
};

/// A vector of fixed-point numbers. It remembers its length once asked, so two threads must not ask one value at once.
template <std::size_t Size>
class VectorFixed {
public:
    VectorFixed() = default;
    // Accepts only what converts implicitly, so a double or a 64-bit integer is refused here and
    // has to go through Create.
    template <std::convertible_to<FixedPoint>... Parts>
    requires(sizeof...(Parts) == Size) VectorFixed(Parts... parts) : components{FixedPoint(parts)...} {}

    /// Takes doubles as well.
    template <class... Parts>
    static VectorFixed Create(Parts... parts) {
        return VectorFixed(FixedPoint(parts)...);
    }

    static VectorFixed Zero() { return {}; }
    static VectorFixed One() {
        return generate([](std::size_t) { return FixedPoint::One(); });
    }
    static VectorFixed Forward() requires(Size == 2) { return {0, 1}; }
    static VectorFixed Right() requires(Size == 2) { return {1, 0}; }

    /// The unit vector that many degrees clockwise from Forward; zero outside (-90, 360).
    static VectorFixed CreateFromUnitAngle(double angle) requires(Size == 2) {
        // Written as a negation so that NaN, which fails both comparisons, ends up here too.
        if (!(angle > -90 && angle < 360))
            return Zero();
        // The degree factor is a truncated fraction, so its error grows with the angle. Reducing
        // to one quarter first keeps that error small; the turns below are exact.
        const FixedPoint radians = FixedPoint(std::fmod(angle, 90)) * FixedPoint::PIOver180F();
        VectorFixed vector(FixedPoint::Sin(radians), FixedPoint::Cos(radians));
        // Each pass is a quarter turn clockwise. An angle of 200 starts from 20 with two turns:
        // (sin 20, cos 20), then (cos 20, -sin 20), then (-sin 20, -cos 20). Negative angles
        // truncate to no turns.
        for (int quarters = static_cast<int>(angle / 90); quarters > 0; --quarters)
            vector = {vector.y(), -vector.x()};
        return vector;
    }

    FixedPoint x() const { return components[0]; }
    FixedPoint y() const { return components[1]; }
    FixedPoint z() const requires(Size == 3) { return components[2]; }

    FixedPoint magnitude() const {
        if (!length) {
            FixedPoint squares;
            // A component below 1/64 in size squares to zero, because the product drops its lowest
            // 12 bits.
            for (FixedPoint component : components)
                squares = squares + component * component;
            // If Sqrt throws, the length stays empty and the next call computes it again.
            length = FixedPoint::Sqrt(squares);
        }
        return *length;
    }

    VectorFixed operator+(const VectorFixed& other) const {
        return generate([&](std::size_t axis) { return components[axis] + other.components[axis]; });
    }
    VectorFixed operator-(const VectorFixed& other) const {
        return generate([&](std::size_t axis) { return components[axis] - other.components[axis]; });
    }
    VectorFixed operator*(FixedPoint factor) const {
        return generate([&](std::size_t axis) { return components[axis] * factor; });
    }
    // A zero divisor gives the zero vector, as FixedPoint division by zero does.
    VectorFixed operator/(FixedPoint divisor) const {
        return generate([&](std::size_t axis) { return components[axis] / divisor; });
    }
    VectorFixed Add(const VectorFixed& other) const { return *this + other; }
    VectorFixed Multiply(FixedPoint factor) const { return *this * factor; }

    // Equality and hash leave the cached length out, since equal vectors may differ in whether it
    // has been asked for.
    bool operator==(const VectorFixed& other) const { return components == other.components; }
    std::size_t hash() const {
        std::size_t combined = 0;
        for (FixedPoint component : components)
            combined ^= component.hash();
        return combined;
    }

private:
    // Starts from a fresh vector, so no result inherits the length of its operand.
    static VectorFixed generate(auto componentAt) {
        VectorFixed vector;
        for (std::size_t axis = 0; axis < Size; ++axis)
            vector.components[axis] = componentAt(axis);
        return vector;
    }

    std::array<FixedPoint, Size> components;
    mutable std::optional<FixedPoint> length;
};

using Vector2Fixed = VectorFixed<2>;
using Vector3Fixed = VectorFixed<3>;

static_assert(IVectorFixed<Vector2Fixed> && IVectorFixed<Vector3Fixed>);

}  // namespace ZuEngine
