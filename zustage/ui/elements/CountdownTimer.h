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
    void setTimeChangeCallback(std::function<void(float remaining)> callback) {
        setCallback(BinderProperty::timeChangeCallback, std::move(callback));
    }
    void setTimerFormatter(std::string format) { setProperty(BinderProperty::timeFormatter, std::move(format)); }

private:
    double duration_ = 0;
};

}  // namespace ZuStage
