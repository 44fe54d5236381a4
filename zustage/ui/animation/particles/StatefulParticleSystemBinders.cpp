/*
 * Keeps the emitter's start colour as the default, read after the base's onCreate because that
 * resolves the emitter.
 */
#include "zustage/ui/animation/particles/StatefulParticleSystemBinders.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_COMPONENT(StatefulParticleSystemStartColorBinder);

void StatefulParticleSystemStartColorBinder::onCreate() {
    StatefulParticleSystemBinderBase::onCreate();
    defaultValue = myParticleSystem->startColor();
}

}  // namespace ZuStage
