/*
 * Switches scene objects off after a delay, or on at creation.
 */
#include "zustage/ui/animation/behaviours/ActivationBehaviours.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "platform/scene/Time.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(AutoDisable);
REGISTER_COMPONENT(EnableDisableEvent);
REGISTER_COMPONENT(EnableOnAwake);

void AutoDisable::onUpdate() {
    timer += Time::deltaTime();
    // onEnable resets the timer, so each activation gets the full delay; with a delay of 0, the
    // first update with a positive frame time deactivates the object.
    if (timer > delay)
        sceneObject().setActive(false);
}

void EnableOnAwake::onCreate() {
    for (const auto& object : objectsToEnable) {
        // An empty entry is only logged, and the loop goes on to the rest.
        if (object)
            object->setActive(true);
        else
            EngineLog::logError("EnableOnAwake NULL: " + name(), sceneObject().path());
    }
}

}  // namespace ZuStage
