/*
 * Converts fixed-point vectors to floats and maps the plane's second coordinate to Z and back.
 */
#pragma once

#include "platform/scene/Geometry.h"
#include "zuengine/foundation/numbers/VectorFixed.h"

/// From fixed-point vectors to the engine's, and between the ground plane (XZ) and space.
namespace ZuStage::FixedPointExtension {

inline Platform::Vector2 toVector2(const ZuEngine::Vector2Fixed& v) {
    return {v.x().toFloat(), v.y().toFloat()};
}
inline Platform::Vector3 toVector3(const ZuEngine::Vector3Fixed& v) {
    return {v.x().toFloat(), v.y().toFloat(), v.z().toFloat()};
}
// The plane's y becomes z: (3, 4) gives (3, 0, 4).
inline Platform::Vector3 toVector3XZ(const ZuEngine::Vector2Fixed& v) {
    return {v.x().toFloat(), 0, v.y().toFloat()};
}
// Stays in fixed point throughout, so nothing is rounded.
inline ZuEngine::Vector3Fixed toVector3FixedXZ(const ZuEngine::Vector2Fixed& v) {
    return {v.x(), ZuEngine::FixedPoint::Zero(), v.y()};
}
// Drops the height, so going there and back loses it: (3, 7, 4) becomes (3, 4) and then (3, 0, 4).
inline ZuEngine::Vector2Fixed toVector2FixedXZ(const ZuEngine::Vector3Fixed& v) {
    return {v.x(), v.z()};
}

}  // namespace ZuStage::FixedPointExtension
