#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <string_view>
#include <vector>

/// Searches below a scene object, and copying between objects. Descendants come depth first, inactive ones included.
namespace ZuStage::SceneObjectExtension {

/// A destroyed object counts as missing.
inline bool isNotNull(const Platform::SceneEntity* entity) {
    return entity && entity->isAlive();
}
inline bool isNull(const Platform::SceneEntity* entity) {
    return !isNotNull(entity);
}

std::vector<Platform::SceneObject*> getChildren(const Platform::SceneObject& object);
std::vector<Platform::SceneObject*> getAllDescendants(const Platform::SceneObject& object);
std::vector<Platform::Transform*> getAllDescendants(const Platform::Transform& transform);
std::vector<Platform::Transform*> getChildWithTag(const Platform::Transform& transform, std::string_view tag);

/// Nothing is its own descendant.
bool isDescendantOf(const Platform::Transform& descendant, const Platform::Transform& ancestor);

void setLayerRecursive(Platform::SceneObject& object, int layer);

/// Gives the target the source's local pose; between two rectangles, also its anchors, pivot and size. Does nothing if
/// either is missing.
void copyPasteTransform(Platform::Handle<Platform::Transform> source, Platform::Handle<Platform::Transform> target,
                        bool setParent, bool copyLayer);
void copyPasteTransform(Platform::Handle<Platform::SceneObject> source, Platform::Handle<Platform::SceneObject> target,
                        bool setParent, bool copyLayer);

template <class T>
T& addOrGetComponent(Platform::SceneObject& object) {
    T* present = object.getComponent<T>();
    return present ? *present : object.addComponent<T>();
}

/// Looks one level up only.
template <class T>
T* getComponentInSelfOrParent(const Platform::SceneObject& object) {
    if (T* own = object.getComponent<T>())
        return own;
    return object.parentObject() ? object.parentObject()->getComponent<T>() : nullptr;
}

/// The topmost T of each branch below the object.
template <class T>
std::vector<T*> getFirstGenDescendantComponents(const Platform::SceneObject& object) {
    std::vector<T*> found;
    for (const Platform::Transform* child : object.transform().children()) {
        if (T* component = child->getComponent<T>()) {
            found.push_back(component);
        } else {
            const std::vector<T*> deeper = getFirstGenDescendantComponents<T>(child->sceneObject());
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
    }
    return found;
}

}  // namespace ZuStage::SceneObjectExtension
