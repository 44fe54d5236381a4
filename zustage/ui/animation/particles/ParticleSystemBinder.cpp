/*
 * Applies element properties to an emitter, listening for each one only if its flag is set.
 */
#include "zustage/ui/animation/particles/ParticleSystemBinder.h"

#include "platform/animation/particles/ParticleSystem.h"
#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_COMPONENT(ParticleSystemBinder);

void ParticleSystemBinder::onCreate() {
    resolve(myParticleSystem);
}

void ParticleSystemBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    // The flag is tested at registration and not in the callback, so setting it later does not by
    // itself start the listening.
    if (canChangeSimulationSpeed)
        monitorProperty(BinderProperty::simulationSpeed,
                        [this](float speed) { myParticleSystem->setSimulationSpeed(speed); });
    if (canChangeEmissionRate)
        monitorProperty(BinderProperty::emissionRate, [this](float rate) { myParticleSystem->setEmissionRate(rate); });
    if (canTriggerEmit)
        monitorProperty(BinderProperty::emit, &ParticleSystemBinder::emitParticle);
}

void ParticleSystemBinder::emitParticle() {
    // Stopped first, so that an emitter already playing starts over.
    myParticleSystem->stop();
    myParticleSystem->play();
}

}  // namespace ZuStage
