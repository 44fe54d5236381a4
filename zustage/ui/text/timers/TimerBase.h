#pragma once

#include "zustage/ui/core/WidgetBinder.h"

#include <optional>

namespace ZuStage {

/// Counts a CountdownTimer down, frame by frame, and tells it when the time is up. Time spent hidden is made up for
/// when the timer is shown again.
class TimerBase : public WidgetBinder {
protected:
    void monitorProperties() override;
    void onEnable() override;
    void onDisable() override { updatePassiveTimer(); }
    void onUpdate() override;

    /// Shows the time; called only while the countdown runs.
    virtual void setValue(double remainingSeconds) = 0;
    /// In seconds from any origin. Unscaled time unless overridden.
    virtual double currentTime() const;
    /// Notes from when on the timer runs unseen.
    virtual void updatePassiveTimer();

    bool runsHidden() const { return enable && !sceneObject().activeInHierarchy(); }

    double duration = 0;
    std::optional<double> disableTime;

private:
    void countDownSince(double time);

    double remainingTime = 0;
    bool enable = false;
    double lastFrameTime = 0;
};

}  // namespace ZuStage
