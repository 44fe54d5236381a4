#include "zustage/ui/elements/CountdownTimer.h"

namespace ZuStage {

void CountdownTimer::setDuration(double seconds) {
    duration_ = seconds;
    setProperty(BinderProperty::countdown, seconds);
}

void CountdownTimer::start(double seconds) {
    const Pins alive = pin();  // the binder reports the new time at once, and its handler may drop the row
    setDuration(seconds);
    start();
}

void CountdownTimer::listenToTicks() {
    if (listening)
        return;
    listening = true;
    setCallback(BinderProperty::timeChangeCallback, [this](float shown) {
        shown = correctRemaining(shown);
        if (onTimeChange)
            onTimeChange(shown);
    });
}

void CountdownTimer::reset() {
    const Pins alive = pin();
    setDuration(duration_);
    setActive(false);
}

}  // namespace ZuStage
