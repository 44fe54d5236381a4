#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

/// The passes of a frame that call components, in their order.
enum class UpdatePass : std::uint8_t { Fixed, Update, Animate, Late };

/// A piece of behaviour on a scene object. Subclasses override the hooks that they need; an exception that leaves a
/// hook is logged and ends only that call. A constructor runs before the component has an object: use onCreate.
class Component : public SceneEntity {
public:
    SceneObject& sceneObject() const { return *object; }
    Transform& transform() const { return object->transform(); }
    /// Throws InvalidCastException if the object has a plain transform.
    RectTransform& rectTransform() const { return object->rectTransform(); }
    const std::string& name() const { return object->name(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && !dying && object && object->activeInHierarchy(); }

    /// Removes the component at the end of the frame.
    void destroy();
    void destroyNow();

    template <class T>
    T* getComponent() const {
        return object->getComponent<T>();
    }
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        return object->getComponentInParent<T>(includeInactive);
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        return object->getComponentInChildren<T>(includeInactive);
    }

    /// Runs the first step at once. The routine ends when the object is deactivated or the component is destroyed,
    /// but not when the component is disabled. On an inactive object nothing starts and an error is logged.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

protected:
    Component() = default;

    /// Once, when the object is first active, also if the component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, while active and enabled, before the first update and before the component is first drawn.
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only if onCreate has run.
    virtual void onDestroy() {}

    /// The size or pivot of the object's rectangle changed. Reaches disabled components too.
    virtual void onRectChanged() {}
    /// A direct child came, went or changed its place among its siblings. Reaches disabled components too.
    virtual void onChildrenChanged() {}
    /// A direct child was activated or deactivated.
    virtual void onChildActiveChanged() {}
    /// The object, or one of its ancestors, has another parent.
    virtual void onParentChanged() {}

    /// These three reach every created component of an active object.
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Transform;
    friend class RectTransform;

    // A component that does not override one of these drops out of that pass at its first call and costs nothing
    // from then on. They are private so that no override calls them by mistake.
    virtual void onFixedUpdate() { leave(UpdatePass::Fixed); }
    virtual void onUpdate() { leave(UpdatePass::Update); }
    /// Between the routines and the late updates: for whatever poses objects from keyframes.
    virtual void onAnimate() { leave(UpdatePass::Animate); }
    virtual void onLateUpdate() { leave(UpdatePass::Late); }

    void leave(UpdatePass pass);
    void createIfDue();
    void refreshEnabled();
    void notifyDestroyed();

    SceneObject* object = nullptr;
    std::uint64_t serial = 0;      // creation order
    std::uint8_t passes = 0b1111;  // a bit per UpdatePass
    bool enabled_ = true;
    bool created = false;
    bool running = false;  // between onEnable and onDisable
    bool started = false;
    bool dying = false;
    bool hasRoutines = false;

    DESCRIBE_FIELDS(Component, (), enabled_)
};

}  // namespace Platform
