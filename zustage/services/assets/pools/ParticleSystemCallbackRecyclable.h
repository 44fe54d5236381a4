#pragma once

#include "zuengine/events/Registration.h"
#include "zustage/services/assets/pools/Recyclable.h"

namespace ZuStage {

/// Goes back to its pool when the particle system on its object has played out.
class ParticleSystemCallbackRecyclable : public SimpleRecyclable {
protected:
    void onCreate() override;

private:
    ZuEngine::Registration stopped;
};

}  // namespace ZuStage
