#pragma once

#include "platform/scene/Component.h"
#include "zuengine/foundation/core/Value.h"

namespace ZuStage {

/// The base of the game's scripted animations, which a binder sets off with whatever they need to know.
class TriggerBehaviour : public Platform::Component {
public:
    virtual void trigger(const ZuEngine::Value& parameter) = 0;
    /// Takes away whatever the animation has put on the screen.
    virtual void clear() = 0;
};

}  // namespace ZuStage
