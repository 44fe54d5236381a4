#pragma once

#include "platform/assets/EventList.h"
#include "platform/scene/Component.h"

#include <vector>

// Small components that let a template switch its objects on and off by itself.
namespace ZuStage {

/// Deactivates its object a while after each time that it is enabled, in game time.
class AutoDisable : public Platform::Component {
    void onEnable() override { timer = 0; }
    void onUpdate() override;

    float delay = 0;
    float timer = 0;

    DESCRIBE_FIELDS(AutoDisable, (Platform::Component), delay)
};

class EnableDisableEvent : public Platform::Component {
public:
    Platform::EventList enableEvent;
    Platform::EventList disableEvent;

private:
    void onEnable() override { enableEvent.invoke(); }
    void onDisable() override { disableEvent.invoke(); }

    DESCRIBE_FIELDS(EnableDisableEvent, (Platform::Component), enableEvent, disableEvent)
};

class EnableOnAwake : public Platform::Component {
    void onCreate() override;

    std::vector<Platform::Handle<Platform::SceneObject>> objectsToEnable;

    DESCRIBE_FIELDS(EnableOnAwake, (Platform::Component), objectsToEnable)
};

}  // namespace ZuStage
