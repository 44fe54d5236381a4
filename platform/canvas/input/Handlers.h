#pragma once

#include "platform/scene/Scene.h"

#include <vector>

/// Finding and calling the enabled components that implement an event's interface.
namespace Platform::Handlers {

/// The nearest object, from `start` upward, with an enabled handler that `accepts`.
template <class Handler, class Accepts>
SceneObject* nearest(SceneObject* start, Accepts accepts) {
    for (SceneObject* object = start; object; object = object->parentObject())
        for (Component* component : object->components())
            if (auto* handler = dynamic_cast<Handler*>(component))
                if (component->isActiveAndEnabled() && accepts(*handler))
                    return object;
    return nullptr;
}

template <class Handler>
SceneObject* nearest(SceneObject* start) {
    return nearest<Handler>(start, [](const Handler&) { return true; });
}

/// Calls every enabled handler of the object, if there is an object. A handler may destroy anything.
template <class Handler, class... Args>
void send(const Handle<SceneObject>& object, void (Handler::*method)(Args&...), Args&... args) {
    if (!object)
        return;
    for (Component* component : std::vector(object->components()))
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->isActiveAndEnabled())
            guarded([&] { (handler->*method)(args...); });
}

}  // namespace Platform::Handlers
