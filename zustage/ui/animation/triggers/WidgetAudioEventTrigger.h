#pragma once

#include "zustage/ui/animation/triggers/WidgetEventTriggerBase.h"

#include <string>
#include <vector>

namespace ZuStage {

/// Plays a sound for each state of a widget.
class WidgetAudioEventTrigger : public WidgetEventTriggerBase {
public:
    struct Settings {
        State state = State::Normal;
        std::string eventName;

        DESCRIBE_FIELDS(Settings, (), state, eventName)
    };

private:
    void onCreate() override;
    void triggerState(State state) override;

    std::vector<Settings> settings;  // a later entry replaces an earlier one

    DESCRIBE_FIELDS(WidgetAudioEventTrigger, (WidgetEventTriggerBase), settings)
};

}  // namespace ZuStage
