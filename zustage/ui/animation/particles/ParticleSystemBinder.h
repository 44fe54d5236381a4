#pragma once

#include "zustage/ui/core/WidgetBinder.h"

namespace Platform {
class ParticleSystem;
}

namespace ZuStage {

/// Sets an emitter's speed and rate, and starts its emission afresh.
class ParticleSystemBinder : public WidgetBinder {
    void onCreate() override;
    void monitorProperties() override;

    void emitParticle();

    Platform::Handle<Platform::ParticleSystem> myParticleSystem;
    bool canChangeSimulationSpeed = false;
    bool canChangeEmissionRate = false;
    bool canTriggerEmit = true;

    DESCRIBE_FIELDS(ParticleSystemBinder, (WidgetBinder), myParticleSystem, canChangeSimulationSpeed,
                    canChangeEmissionRate, canTriggerEmit)
};

}  // namespace ZuStage
