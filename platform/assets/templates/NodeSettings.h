#pragma once

#include "platform/scene/Geometry.h"

#include <optional>
#include <string>

namespace Platform {

class Field;
class SceneObject;
class Transform;

/// What the attributes of a <node> say about its scene object and its transform.
struct NodeSettings {
    std::string name = "node";
    std::string tag;
    int layer = 0;
    bool active = true;

    std::optional<Vector3> position;
    Quaternion rotation = noRotation;
    Vector3 scale{1};

    bool hasRect = false;  // a node beneath a rectangle gets one in any case
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{100};

    static NodeSettings read(const Field& node, int parentLayer);

    SceneObject& create(const std::string& objectName, Transform* parent, bool startActive) const;
};

}  // namespace Platform
