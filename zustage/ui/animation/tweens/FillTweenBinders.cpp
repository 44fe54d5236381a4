/*
 * Moves a bar's fill frame by frame towards a bound target, in one binder at a fixed rate and in
 * the other along a timed curve. A new target sets isFilling, and onUpdate then writes the next
 * fill and dispatches the update callback. The step that arrives clears isFilling and also
 * dispatches the end callback. In the timed binder a fill set directly becomes the new starting
 * value.
 */
#include "zustage/ui/animation/tweens/FillTweenBinders.h"

#include "platform/assets/ComponentRegistry.h"
#include "zustage/ui/animation/TweenSupport.h"

#include <algorithm>

namespace ZuStage {

REGISTER_COMPONENT(WidgetImageFillTweenedBinder);
REGISTER_COMPONENT(WidgetSlicedFillImageTweenBinder);
REGISTER_METHODS(WidgetSlicedFillImageTweenBinder, setPaused);

void WidgetImageFillTweenedBinder::monitorProperties() {
    WidgetImageFillBinder::monitorProperties();
    monitorProperty(BinderProperty::fillTarget, &WidgetImageFillTweenedBinder::changeFillTarget);
    monitorProperty(BinderProperty::fillRate, [this](float rate) { fillRate = rate; });
}

void WidgetImageFillTweenedBinder::changeFillTarget(float fill) {
    target = std::clamp(fill, 0.f, 1.f);  // the image could never reach any other
    isFilling = true;
}

void WidgetImageFillTweenedBinder::onUpdate() {
    if (!isFilling)
        return;
    Platform::Image& image = drivenBy(*this, myImage);
    const float before = image.fillAmount();
    if (before == target)
        return;
    const float step = fillRate * frameTime(useUnscaledTime);
    // min and max stop the step at the target itself, so the exact comparison below holds: from
    // 0.95 towards 1 with a step of 0.1, min(1.05, 1) gives 1.
    const float fill = before < target ? std::min(before + step, target) : std::max(before - step, target);
    const bool arrived = fill == target;
    isFilling = !arrived;  // first, since a callback may set the next target
    image.setFillAmount(fill);
    dispatch(BinderProperty::fillUpdateCallback, fill);
    if (arrived)
        dispatch(BinderProperty::fillEndCallback);
}

void WidgetSlicedFillImageTweenBinder::changeFill(float fill) {
    WidgetSlicedFilledImageBinder::changeFill(fill);
    // A running tween starts over from this fill, delay included, and still heads for endValue.
    startValue = fill;
    timer = 0;
}

void WidgetSlicedFillImageTweenBinder::monitorProperties() {
    WidgetSlicedFilledImageBinder::monitorProperties();
    if (tweenDuration)
        monitorProperty(BinderProperty::fillTarget, &WidgetSlicedFillImageTweenBinder::changeFillTarget);
}

void WidgetSlicedFillImageTweenBinder::changeFillTarget(float fill) {
    timer = 0;
    startValue = drivenBy(*this, myImage).fillAmount();
    endValue = fill;
    isFilling = true;
}

void WidgetSlicedFillImageTweenBinder::onUpdate() {
    if (paused_ || !isFilling || !tweenDuration)
        return;
    timer += frameTime(useUnscaledTime);
    // With a delay of 0.5 and a duration of 1.5, a timer of 1.25 gives 0.75, which is half the way
    // along the curve.
    const float moving = timer - delay.value_or(0);
    if (moving < 0)
        return;
    // A duration of 0 arrives on the first step past the delay, so the division below is never
    // made with it.
    const bool arrived = moving >= *tweenDuration;
    const float value = glm::mix(startValue, endValue, clampedAt(lerpCurve, arrived ? 1 : moving / *tweenDuration));
    isFilling = !arrived;  // first, since a callback may set the next target
    drivenBy(*this, myImage).setFillAmount(value);
    dispatch(BinderProperty::fillUpdateCallback, value);
    if (arrived)
        dispatch(BinderProperty::fillEndCallback);
}

}  // namespace ZuStage
