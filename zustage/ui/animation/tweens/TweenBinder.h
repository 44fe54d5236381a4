#pragma once

#include "platform/assets/EventList.h"
#include "zustage/ui/animation/TweenSupport.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <string>

namespace ZuStage {

/// Plays a tween set on the template when the element names its id, and hands the id back at the end. It is enabled
/// only while the tween runs.
class TweenBinder : public WidgetBinder {
public:
    /// These two do nothing for another binder's id.
    void startTween(const std::string& id);
    void resetTween(const std::string& id);

    float duration() const { return duration_; }

    std::string tweenId;
    bool triggerFinishCallback = true;
    bool useUnscaledTime = true;
    Platform::EventList onTweenStart;
    Platform::EventList onTweenEnd;
    Platform::EventList onTweenReset;

protected:
    void onStart() override;
    void monitorProperties() override;

    virtual float getDuration() const = 0;
    virtual void onStartTween();
    virtual void onResetTween() { doTween(0); }
    /// Shows the pose of that moment, which at the end can be up to a frame past the duration.
    virtual void doTween(float time) = 0;

private:
    void onUpdate() override;
    void onTweenFinish();

    float duration_ = 0;
    float timer = 0;

    DESCRIBE_FIELDS(TweenBinder, (WidgetBinder), tweenId, triggerFinishCallback, useUnscaledTime, onTweenStart,
                    onTweenEnd, onTweenReset)
};

/// A tween that blends between two poses along one curve.
class BlendTweenBinder : public TweenBinder {
public:
    Platform::AnimationCurve lerpCurve = standardTweenCurve();

protected:
    float getDuration() const final { return lerpCurve.duration(); }
    void doTween(float time) final { blend(clampedAt(lerpCurve, time)); }
    virtual void blend(float share) = 0;

    DESCRIBE_FIELDS(BlendTweenBinder, (TweenBinder), lerpCurve)
};

}  // namespace ZuStage
