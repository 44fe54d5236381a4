#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>

namespace Platform {

/// What scene objects and components have in common: the scene owns them, and handles learn when they are gone.
/// Their memory lasts to the end of the frame, so a plain pointer is safe within a call. Store only handles.
class SceneEntity {
public:
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;
    virtual ~SceneEntity() { markDestroyed(); }

    bool isAlive() const { return *alive; }

protected:
    SceneEntity() = default;
    void markDestroyed() { *alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void throwMissingEntity();

/// Refers to a scene object, a component or an interface of a component, and reads as null once that is destroyed.
/// Going through a null handle throws NullReferenceException.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* entity) : entity(entity), alive(entity ? lifeOf(*entity) : nullptr) {}
    Handle(T& entity) : Handle(&entity) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : entity(other.get()), alive(other.alive) {}

    T* get() const { return alive && *alive ? entity : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (!*this)
            throwMissingEntity();
        return *entity;
    }
    T* operator->() const { return &**this; }

    /// Handles keep their identity after the entity has gone, so they can be keys.
    bool operator==(const Handle& other) const { return alive == other.alive; }
    bool operator==(std::nullptr_t) const { return !*this; }
    std::size_t hash() const { return std::hash<const void*>{}(alive.get()); }

private:
    template <class>
    friend class Handle;

    static const std::shared_ptr<bool>& lifeOf(T& entity) { return dynamic_cast<const SceneEntity&>(entity).alive; }

    T* entity = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Platform

template <class T>
struct std::hash<Platform::Handle<T>> {
    std::size_t operator()(const Platform::Handle<T>& handle) const { return handle.hash(); }
};
