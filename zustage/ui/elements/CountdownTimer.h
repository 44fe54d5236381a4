#pragma once

#include "zustage/ui/core/UIElement.h"

#include <functional>
#include <string>
#include <utility>

namespace ZuStage {

/// A countdown. Its binder does the counting, so `active` stays true after the time is up.
class CountdownTimer : public UIElement {
public:
    CountdownTimer() { setActive(false); }
    explicit CountdownTimer(double seconds) : CountdownTimer() { setDuration(seconds); }

    bool active() const { return getProperty(BinderProperty::countdownEnable, false); }
    void setActive(bool active) { setProperty(BinderProperty::countdownEnable, active); }

    double duration() const { return duration_; }
    /// Also makes it the remaining time.
    void setDuration(double seconds);
    void setTimer(double seconds) { setDuration(seconds); }
    void updateRemaining(double seconds) { setProperty(BinderProperty::remaining, seconds); }

    virtual void start() { setActive(true); }
    void start(double seconds);
    void pause() { setActive(false); }
    /// Pauses at the full duration.
    void reset();

    void setTimeUpCallback(Action callback) { setCallback(BinderProperty::timeUpCallback, std::move(callback)); }
    /// Hears the remaining time at each tick, after `correctRemaining` has had its say.
    void setTimeChangeCallback(std::function<void(float remaining)> callback) {
        onTimeChange = std::move(callback);
        listenToTicks();
    }
    void setTimerFormatter(std::string format) { setProperty(BinderProperty::timeFormatter, std::move(format)); }

protected:
    /// A countdown that keeps itself right against another clock puts the shown time right here. The listener's slot
    /// cannot replace it, since the listener is called from it.
    virtual float correctRemaining(float shown) { return shown; }
    /// Ticks reach `correctRemaining` from then on, with a listener or without.
    void listenToTicks();

private:
    double duration_ = 0;
    std::function<void(float remaining)> onTimeChange;
    bool listening = false;
};

}  // namespace ZuStage
