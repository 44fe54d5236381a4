#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace ZuStage {

/// Searches by name, and placing one transform by another. A search that finds nothing gives null.
namespace TransformExtension {

/// The descendant of that name that is fewest levels down.
Platform::Transform* findChildDepthFirst(const Platform::Transform& parent, std::string_view name);
/// The children, then the same within each child in turn, `depth` levels down at most.
Platform::Transform* findChildSiblingFirst(const Platform::Transform& parent, std::string_view name, int depth);
/// Level by level, beginning with the transform itself.
Platform::Transform* findChildContainsName(Platform::Transform& transform, std::string_view name);

/// A copy, so the walk may move or destroy the children.
std::vector<Platform::Transform*> getAllChildren(const Platform::Transform& transform);
std::vector<Platform::SceneObject*> getAllChildren(const Platform::SceneObject& object);
/// Counts only the children that are switched on.
Platform::Transform* getActiveChild(const Platform::Transform& transform, int index);

/// The names from the root down, joined by backslashes.
std::string fullPath(const Platform::Transform& transform);

/// Puts the child at the parent's origin, unrotated, with the size that it had in the world.
Platform::SceneObject& addChild(Platform::Transform& parent, Platform::SceneObject& child);

/// Lays `self` exactly over the target, wherever the two are in the hierarchy.
void fitRectTransform(Platform::RectTransform& self, const Platform::RectTransform* target);

/// Begins with the object itself.
template <class T>
T* FindInParents(const Platform::SceneObject* object) {
    return object ? object->getComponentInParent<T>() : nullptr;
}
template <class T>
T* FindInParents(const Platform::Transform* transform, bool includeInactive = false) {
    return transform ? transform->getComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace TransformExtension

/// Remembers a transform's place in the world and its own scale.
class TransformHolder {
public:
    explicit TransformHolder(const Platform::Transform& transform)
        : _position(transform.position()), _rotation(transform.rotation()), _localScale(transform.localScale()) {}

    Platform::Vector3 position() const { return _position; }
    Platform::Quaternion rotation() const { return _rotation; }
    Platform::Vector3 localScale() const { return _localScale; }

    void pasteTo(Platform::Transform& transform) const;

private:
    Platform::Vector3 _position;
    Platform::Quaternion _rotation;
    Platform::Vector3 _localScale;
};

}  // namespace ZuStage
