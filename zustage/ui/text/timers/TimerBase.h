#pragma once

#include "zustage/ui/core/WidgetBinder.h"

#include <optional>

namespace ZuStage {

/// Counts a CountdownTimer down, frame by frame, and tells it when the time is up. Time spent hidden is made up for
/// when the timer is shown again.
class TimerBase : public WidgetBinder {
protected:
    void monitorProperties() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override { updatePassiveTimer(); }
    void onUpdate() override;

    /// Shows the time; called only while the countdown runs.
    virtual void setValue(double remainingSeconds) = 0;
    /// In seconds from any origin. Unscaled time unless overridden.
    virtual double currentTime() const;
    /// Notes from when on the timer runs unseen.
    virtual void updatePassiveTimer();
    /// Whether its clock can tell the time yet.
    virtual bool counting() const { return true; }
    /// Shows the time and nothing more: no callback. Used where the countdown must not wait for the next frame.
    virtual void showText(double /*remainingSeconds*/) {}
    /// Shows a running countdown at once, so that one just started or just come into view is never blank for a frame.
    void showNow();

    bool runsHidden() const { return enable && !sceneObject().activeInHierarchy(); }

    double duration = 0;
    std::optional<double> disableTime;

private:
    void countDownSince(double time);

    double remainingTime = 0;
    bool enable = false;
    bool started = false;
    double lastFrameTime = 0;
};

}  // namespace ZuStage
