/*
 * Resets a projectile's rotation for reuse, and recycles it when its particle system reports that
 * it has stopped.
 */
#include "game/world/combat/ProjectileController.h"

#include "platform/animation/particles/ParticleSystem.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(ProjectileController);
REGISTER_COMPONENT(ProjectileCallback);

void ProjectileController::clear() {
    transform().setLocalRotation(noRotation);
}

void ProjectileCallback::onCreate() {
    // A projectile set in the component's fields wins; the search through the parents is only the
    // fallback.
    if (!projectileController)
        projectileController = getComponentInParent<ProjectileController>();
    const Handle<ParticleSystem> particles = getComponent<ParticleSystem>();
    stopped = particles->onStopped().addListener([this] { projectileController->recycle(); });
}

}  // namespace Kestin::Orvale
