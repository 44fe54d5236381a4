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

void CountdownTimer::reset() {
    const Pins alive = pin();
    setDuration(duration_);
    setActive(false);
}

}  // namespace ZuStage
