/*
 * Drives a timeline director from the timelinePlay property, and sends its pauses and cue keys
 * back through callbacks, each direction under a flag of its own.
 */
#include "zustage/ui/animation/players/WidgetTimelineBinder.h"

#include "platform/animation/clips/TimelineDirector.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"

namespace ZuStage {

REGISTER_COMPONENT(WidgetTimelineBinder);
REGISTER_METHODS(WidgetTimelineBinder, Trigger);

void WidgetTimelineBinder::Trigger(const std::string& key) {
    if (!monitorTrigger)
        return;
    getCallback(BinderProperty::timelineTrigger).dispatch(key);
    Platform::EngineLog::log("Triggering with key " + key);
}

void WidgetTimelineBinder::onCreate() {
    resolve(myDirector);
}

void WidgetTimelineBinder::onEnable() {
    // The listener belongs to the enabled period, since onDisable replaces the registration with
    // an empty one. The flag is read here, so a change to it counts from the next enable.
    if (monitorPause)
        pauseListener = myDirector->onPaused().register_([this] { dispatch(BinderProperty::timelinePauseCallback); });
}

void WidgetTimelineBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canSetPlay)
        monitorProperty(BinderProperty::timelinePlay, &WidgetTimelineBinder::setPlay);
}

void WidgetTimelineBinder::setPlay(bool playing) {
    if (!myDirector)
        return;
    if (playing)
        myDirector->play();
    else
        myDirector->pause();
}

}  // namespace ZuStage
