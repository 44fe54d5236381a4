/*
 * Keeps the remaining seconds and takes off the time between two clock readings: from frame to
 * frame while shown, and from disableTime on when shown again. Bound properties start, stop and
 * set the countdown.
 */
#include "zustage/ui/text/timers/TimerBase.h"

#include "platform/scene/Time.h"

#include <algorithm>

namespace ZuStage {

void TimerBase::monitorProperties() {
    WidgetBinder::monitorProperties();
    monitorProperty(BinderProperty::countdownEnable, [this](bool running) {
        enable = running;
        lastFrameTime = currentTime();
        // A countdown started while hidden is marked here, so that onEnable() can take off the
        // time until it is shown.
        updatePassiveTimer();
        showNow();
    });
    monitorProperty(BinderProperty::countdown, [this](double seconds) {
        duration = remainingTime = seconds;
        updatePassiveTimer();
        showNow();
    });
    monitorProperty(BinderProperty::remaining, [this](double seconds) {
        remainingTime = seconds;
        showNow();
    });
}

void TimerBase::onStart() {
    WidgetBinder::onStart();
    started = true;
    showNow();
}

void TimerBase::onEnable() {
    // Clearing the mark takes the hidden time off once: hidden from 100 to 130 with 50 seconds
    // left, it resumes at 20. Resetting lastFrameTime below keeps the next update from taking it
    // off again.
    if (enable && disableTime)
        countDownSince(*std::exchange(disableTime, std::nullopt));
    lastFrameTime = currentTime();
    showNow();
}

void TimerBase::onUpdate() {
    const double since = std::exchange(lastFrameTime, currentTime());
    if (!enable)
        return;
    countDownSince(since);
    setValue(remainingTime);
    if (remainingTime <= 0) {
        // Stopped before the callback, so a countdown that the callback starts again is not
        // switched off here.
        enable = false;
        dispatch(BinderProperty::timeUpCallback);
    }
}

double TimerBase::currentTime() const {
    return Platform::Time::unscaledTime();
}

void TimerBase::updatePassiveTimer() {
    disableTime = runsHidden() ? std::optional(currentTime()) : std::nullopt;
}

void TimerBase::showNow() {
    // Before its start a text binder has not yet read the prefix that it keeps, and would lose it.
    if (started && enable && counting() && sceneObject().activeInHierarchy())
        showText(remainingTime);
}

void TimerBase::countDownSince(double time) {
    remainingTime = std::max(0.0, remainingTime - (currentTime() - time));
}

}  // namespace ZuStage
