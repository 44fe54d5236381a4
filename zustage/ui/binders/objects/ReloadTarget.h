#pragma once

#include "platform/scene/Component.h"

namespace ZuStage {

/// Lets an event list restart whatever plays on an object when it is switched on.
class ReloadTarget : public Platform::Component {
public:
    void reload();
};

}  // namespace ZuStage
