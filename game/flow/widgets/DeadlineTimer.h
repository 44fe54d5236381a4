#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/ui/elements/CountdownTimer.h"

#include <optional>

namespace Kestin::Orvale {

/// A countdown to a moment of server time, shown only while it has one.
class DeadlineTimer : public CountdownTimer {
public:
    DeadlineTimer() { CountdownTimer::setEnabled(false); }

    void showUntil(DateTime end) {
        deadline = end;
        setEnabled(true);
        catchUp();
    }

    void hide() {
        deadline.reset();
        reset();
        setEnabled(false);
    }

    /// Call it when the timer comes into view: one that has never been seen has not been counting.
    void catchUp() {
        if (deadline)
            start(SynchronizedTime::timeUntil(*deadline).totalSeconds());
    }

private:
    std::optional<DateTime> deadline;
};

}  // namespace Kestin::Orvale
