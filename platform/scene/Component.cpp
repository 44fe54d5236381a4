/*
 * Takes a component through creation, enabling, disabling and destruction, and tells the scene
 * when to schedule it. The flags created, running and dying are set before the matching callback,
 * so a nested call finds the new state. createIfDue does not enable: refreshEnabled must run after
 * it before onEnable can.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace Platform {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshEnabled();
}

void Component::destroy() {
    // The handle is tested later because the component may already be gone by then.
    Scene::instance().destroyLater([self = Handle<Component>(this)] {
        if (self)
            self->destroyNow();
    });
}

void Component::destroyNow() {
    if (dying)
        return;
    if (this == &transform())
        throw ZuEngine::InvalidOperationException("The transform of " + name() + " goes only with its object.");
    // The callbacks run while the object still holds the component; removal comes last.
    notifyDestroyed();
    markDestroyed();
    object->remove(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (dying || !object->activeInHierarchy()) {
        ZuEngine::LogUtil::logError("A routine cannot start on the inactive object " + object->path());
        return {};
    }
    hasRoutines = true;
    return Scene::instance().startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    // Skips the scene when no routine was started since the last stop.
    if (std::exchange(hasRoutines, false))
        Scene::instance().stopRoutines(*this);
}

void Component::leave(UpdatePass pass) {
    Scene::instance().leave(*this, pass);
}

void Component::createIfDue() {
    if (created || dying || !object->activeInHierarchy())
        return;
    created = true;
    guarded([this] { onCreate(); });
}

void Component::refreshEnabled() {
    const bool shouldRun = created && isActiveAndEnabled();
    // Acts only on a change, so repeated calls do not repeat onEnable or onDisable.
    if (running == shouldRun)
        return;
    running = shouldRun;
    if (running) {
        Scene::instance().schedule(*this);
        guarded([this] { onEnable(); });
    } else {
        Scene::instance().unschedule(*this);
        guarded([this] { onDisable(); });
    }
}

void Component::notifyDestroyed() {
    if (std::exchange(dying, true))
        return;
    refreshEnabled();
    stopAllRoutines();
    // A component whose onCreate was never called gets no onDestroy either.
    if (created)
        guarded([this] { onDestroy(); });
}

}  // namespace Platform
