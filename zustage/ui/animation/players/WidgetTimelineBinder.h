#pragma once

#include "zuengine/events/Registration.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <string>

namespace Platform {
class TimelineDirector;
}

namespace ZuStage {

/// Plays and pauses a timeline, and passes its pauses and signals on to the element.
class WidgetTimelineBinder : public WidgetBinder {
public:
    /// For the timeline's cues: signal="Trigger(end)".
    void Trigger(const std::string& key);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { pauseListener = {}; }
    void monitorProperties() override;

    void setPlay(bool playing);

    Platform::Handle<Platform::TimelineDirector> myDirector;
    bool canSetPlay = true;
    bool monitorTrigger = false;
    bool monitorPause = false;

    ZuEngine::Registration pauseListener;

    DESCRIBE_FIELDS(WidgetTimelineBinder, (WidgetBinder), myDirector, canSetPlay, monitorTrigger, monitorPause)
};

}  // namespace ZuStage
