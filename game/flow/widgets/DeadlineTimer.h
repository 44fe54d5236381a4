#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/ui/elements/CountdownTimer.h"

#include <cmath>
#include <optional>
#include <utility>

namespace Kestin::Orvale {

/// A countdown to a moment of server time, shown only while it has one. Every view of one deadline reads it from the
/// server's clock, so two of them agree to the second however long either was hidden or the clock was resynchronised.
class DeadlineTimer : public CountdownTimer {
public:
    DeadlineTimer() : DeadlineTimer(false) {}
    /// For a timer that stays in view without a deadline, such as a line of a list that is a timer itself.
    struct AlwaysShown {};
    explicit DeadlineTimer(AlwaysShown) : DeadlineTimer(true) {}

    void showUntil(DateTime end) {
        deadline = end;
        if (!alwaysShown)
            setEnabled(true);
        catchUp();
    }

    void hide() {
        deadline.reset();
        reset();
        if (!alwaysShown)
            setEnabled(false);
    }

    /// Call it when the timer comes into view: one that has never been seen has not been counting.
    void catchUp() {
        if (deadline)
            start(SynchronizedTime::timeUntil(*deadline).totalSeconds());
    }

protected:
    /// Put right against the deadline when the binder's own count has drifted from it.
    float correctRemaining(float shown) override {
        if (!deadline)
            return shown;
        const double left = SynchronizedTime::timeUntil(*deadline).totalSeconds();
        if (std::abs(left - shown) <= toleratedDrift)
            return shown;
        shown = static_cast<float>(left > 0 ? left : 0);
        updateRemaining(shown);
        return shown;
    }

private:
    static constexpr double toleratedDrift = 0.5;  // seconds; less than any format shows

    explicit DeadlineTimer(bool alwaysShown) : alwaysShown(alwaysShown) {
        if (!alwaysShown)
            CountdownTimer::setEnabled(false);
        // A binder counts on its own clock from when it is first seen; what it shows is checked against the deadline
        // at each tick.
        listenToTicks();
    }

    std::optional<DateTime> deadline;
    bool alwaysShown;
};

}  // namespace Kestin::Orvale
