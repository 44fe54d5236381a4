/*
 * Listens from its creation for the particle system on the same object to stop, and then calls
 * recycle; without a particle system, onCreate throws.
 */
#include "zustage/services/assets/pools/ParticleSystemCallbackRecyclable.h"

#include "platform/animation/particles/ParticleSystem.h"
#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_COMPONENT(ParticleSystemCallbackRecyclable);

void ParticleSystemCallbackRecyclable::onCreate() {
    const auto* particles = getComponent<Platform::ParticleSystem>();
    if (!particles)
        throw ZuEngine::NullReferenceException(name() + " has no particle system.");
    stopped = particles->onStopped().addListener([this] { recycle(); });
}

}  // namespace ZuStage
