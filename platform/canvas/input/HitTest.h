#pragma once

#include "platform/scene/Geometry.h"

#include <optional>
#include <vector>

namespace Platform {

class Camera;
class SceneObject;

/// What the pointer would hit. Points are screen pixels, y up.
namespace HitTest {

struct Hit {
    SceneObject* object = nullptr;
    Camera* camera = nullptr;  // null on an overlay
};

/// The topmost graphic or collider that takes hits: overlays first, then what each camera sees, the last drawn first.
Hit at(Vector2 point);

/// The object whose handlers would receive a tap at this point, or null.
SceneObject* tapTargetAt(Vector2 point);

/// Where the middle of the object's rectangle or collider is, whether or not that is on the screen.
Vector2 centreOf(const SceneObject& object);

/// The object's rectangle or collider in screen pixels, whether or not that is on the screen.
Rect screenAreaOf(const SceneObject& object);

/// A point at which a tap reaches the object, a descendant, or the widget that it is part of; as near its middle as
/// can be. Nothing if it is off the screen or covered.
std::optional<Vector2> tapPointOf(SceneObject& object);

struct Tappable {
    SceneObject* object;
    Vector2 point;
};

/// Every object that a tap can reach and that would answer it, in the order of the hierarchy: not what is fading in
/// unseen, which only shields what lies beneath.
std::vector<Tappable> tappables();

}  // namespace HitTest
}  // namespace Platform
