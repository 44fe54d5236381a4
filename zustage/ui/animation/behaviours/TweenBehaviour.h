#pragma once

#include "platform/assets/EventList.h"
#include "zustage/ui/animation/TweenSupport.h"

namespace ZuStage {

/// A tween that code or an event list starts directly, with no element behind it. It is enabled only while it runs.
class TweenBehaviour : public Platform::Component {
public:
    void startTween();
    /// Shows the start pose and tells nobody.
    void resetTween();
    /// Tells the finish listeners, running or not, and leaves the pose as it is.
    void completeTween();
    /// Runs one frame of it, for an object that is switched off and so gets no frames itself.
    void stepWhileHidden();

    Platform::EventList onTweenStartEvent;
    Platform::EventList onTweenFinishEvent;
    bool useUnscaledTime = true;

protected:
    void onStart() override;

    virtual float getDuration() const = 0;
    virtual void onStartTween() { onTweenStartEvent.invoke(); }
    virtual void onResetTween() { doTween(0); }
    virtual void doTween(float time) = 0;
    /// Whether there is work for the coming frames.
    virtual bool isBusy() const { return started; }

private:
    void onUpdate() override;

    float duration = 0;
    float timer = 0;
    bool started = false;

    DESCRIBE_FIELDS(TweenBehaviour, (Platform::Component), onTweenStartEvent, onTweenFinishEvent, useUnscaledTime)
};

/// A component tween that blends between two values along one curve.
class BlendTween : public TweenBehaviour {
public:
    Platform::AnimationCurve lerpCurve = standardTweenCurve();

protected:
    float getDuration() const override { return lerpCurve.duration(); }

    template <class T>
    T blended(const T& from, const T& to, float time) const {
        return glm::mix(from, to, clampedAt(lerpCurve, time));
    }

    DESCRIBE_FIELDS(BlendTween, (TweenBehaviour), lerpCurve)
};

/// Only waits, for the sake of its finish event.
class DelayBehaviour : public TweenBehaviour {
    float getDuration() const override { return delay; }
    void doTween(float) override {}

    float delay = 0;

    DESCRIBE_FIELDS(DelayBehaviour, (TweenBehaviour), delay)
};

/// Waits the longer the later its object stands among its siblings, which staggers a row of them.
class DelayChildIndexBehaviour : public TweenBehaviour {
    float getDuration() const override;
    void doTween(float) override {}

    float delayPerIdx = 0;

    DESCRIBE_FIELDS(DelayChildIndexBehaviour, (TweenBehaviour), delayPerIdx)
};

}  // namespace ZuStage
