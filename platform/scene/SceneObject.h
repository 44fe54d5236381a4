#pragma once

#include "platform/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Component;
class RectTransform;
class Transform;

/// A named node of the scene with a transform and any number of components. The scene owns it: keep a Handle.
class SceneObject final : public SceneEntity {
public:
    /// An object made inactive runs no hook until it is activated, so it can be put together at leisure.
    static SceneObject& create(std::string name, Transform* parent = nullptr, bool active = true);
    /// The same with a RectTransform, for canvases.
    static SceneObject& createRect(std::string name, Transform* parent = nullptr, bool active = true);
    ~SceneObject() override;

    /// The objects without a parent, oldest first.
    static std::vector<SceneObject*> roots();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string path() const;
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// From 0 to 31; cameras choose what they see by layer.
    int layer() const { return layer_; }
    void setLayer(int layer);

    Transform& transform() const { return *transform_; }
    /// Throws InvalidCastException if the object has a plain transform.
    RectTransform& rectTransform() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs the hooks of the whole subtree before it returns: all creations, then all enablings, parents first.
    void setActive(bool active);

    /// Destroys the object and its descendants at the end of the frame.
    void destroy();
    void destroyNow();

    // An object belongs to the scene of its root, and goes when that scene is unloaded.

    /// Empty for an object that is kept across scenes.
    const std::string& sceneName() const;
    /// Moves this object's root to another scene.
    void setSceneName(std::string name);
    void keepAcrossScenes() { setSceneName({}); }
    /// The scene that new roots join.
    static const std::string& activeSceneName();
    static void setActiveSceneName(std::string name);

    /// On an active object, the component is created and enabled before this returns.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    Component& attach(std::unique_ptr<Component> component);
    /// The transform first, then in the order of their adding. Walk a copy if the walk runs other code.
    const std::vector<Component*>& components() const { return components_; }

    // Lookups are by class, base class or interface, and give null or nothing on a miss. Those that go up or down
    // begin with this object and pass over the other objects that are inactive, unless told otherwise.

    template <class T>
    T* getComponent() const {
        for (Component* component : components_)
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* object = this; object; object = object->parentObject())
            if (object == this || includeInactive || object->activeInHierarchy_)
                if (T* match = object->getComponent<T>())
                    return match;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        for (const SceneObject* object : subtree(includeInactive))
            if (T* match = object->getComponent<T>())
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const SceneObject* object : subtree(includeInactive))
            object->collect(found);
        return found;
    }

    SceneObject* parentObject() const;
    /// This object and its descendants, depth first, leaving out the branches that are switched off unless told.
    std::vector<SceneObject*> subtree(bool includeInactive = true) const;
    /// Changes whenever the subtree changes its objects, their order, their active flags or their components, so that
    /// what is gathered from it can be kept.
    std::uint32_t subtreeVersion() const { return subtreeVersion_; }

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;
    friend class Transform;

    SceneObject(std::string name, bool active);
    static SceneObject& create(std::string name, std::unique_ptr<Transform> transform, Transform* parent, bool active);

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (Component* component : components_)
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
    }

    SceneObject& root() const;
    void remove(Component& component);
    void markSubtreeChanged();
    void refreshActive();
    void spreadActive(bool parentActive, std::vector<Component*>& affected);
    void notifyDestroyed();
    /// Calls a hook of the created components, if the object is active.
    void notify(void (Component::*hook)(), bool includeDisabled);

    std::string name_;
    std::string tag_;
    std::string sceneName_;  // read on roots only
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<Component>> ownedComponents;
    Transform* transform_ = nullptr;
    std::uint32_t subtreeVersion_ = 0;
    int layer_ = 0;
    bool activeSelf_;
    bool activeInHierarchy_ = false;
    bool dying = false;
};

}  // namespace Platform
