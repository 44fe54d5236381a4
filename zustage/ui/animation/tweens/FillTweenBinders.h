#pragma once

#include "platform/animation/curves/Curve.h"
#include "zustage/services/util/ZuNullable.h"
#include "zustage/ui/binders/graphics/WidgetImageBinder.h"

// The bars that travel to "fillTarget", and report each step and their arrival.
namespace ZuStage {

/// Travels at a steady rate. A target that equals the fill reports nothing.
class WidgetImageFillTweenedBinder : public WidgetImageFillBinder {
    void monitorProperties() override;
    void onUpdate() override;

    void changeFillTarget(float fill);

    float fillRate = 1;  // whole bars a second
    bool useUnscaledTime = false;

    float target = 0;
    bool isFilling = false;

    DESCRIBE_FIELDS(WidgetImageFillTweenedBinder, (WidgetImageFillBinder), fillRate, useUnscaledTime)
};

/// Travels along a curve, in the same time however far it has to go.
class WidgetSlicedFillImageTweenBinder : public WidgetSlicedFilledImageBinder {
public:
    void changeFill(float fill) override;

    /// Disabling the binder ends a pause.
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    ZuNullable<float> tweenDuration = 1.5f;  // without one the binder ignores targets

private:
    void monitorProperties() override;
    void onDisable() override { paused_ = false; }
    void onUpdate() override;

    void changeFillTarget(float fill);

    ZuNullable<float> delay;
    Platform::AnimationCurve lerpCurve = Platform::AnimationCurve::between(0, 1, 1, Platform::Easing::Smooth);
    bool useUnscaledTime = true;

    float startValue = 0;
    float endValue = 0;
    float timer = 0;
    bool isFilling = false;
    bool paused_ = false;

    DESCRIBE_FIELDS(WidgetSlicedFillImageTweenBinder, (WidgetSlicedFilledImageBinder), tweenDuration, delay, lerpCurve,
                    useUnscaledTime)
};

}  // namespace ZuStage
