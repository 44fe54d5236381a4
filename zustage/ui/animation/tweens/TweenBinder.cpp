/*
 * Starts, steps and resets a tween by its id. startTween enables the binder, onUpdate shows the
 * pose and advances the timer, and the step that reaches the duration disables the binder and
 * reports the end.
 */
#include "zustage/ui/animation/tweens/TweenBinder.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_METHODS(TweenBinder, startTween, resetTween);

void TweenBinder::startTween(const std::string& id) {
    if (id != tweenId)
        return;
    timer = 0;
    setEnabled(true);
    onStartTween();
}

void TweenBinder::resetTween(const std::string& id) {
    if (id != tweenId)
        return;
    timer = 0;
    setEnabled(false);
    onResetTween();
    onTweenReset.invoke();
}

void TweenBinder::onStart() {
    // Comes before the base's start, which may already start the tween: disabling afterwards would
    // stop it, and duration_ has to be known by then.
    setEnabled(false);
    duration_ = getDuration();
    WidgetBinder::onStart();
}

void TweenBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    monitorProperty(BinderProperty::playTween, &TweenBinder::startTween);
    monitorProperty(BinderProperty::playTweenReset, &TweenBinder::resetTween);
}

void TweenBinder::onStartTween() {
    doTween(0);
    onTweenStart.invoke();
}

void TweenBinder::onUpdate() {
    // A duration of 1 with frames of 0.4 shows the poses at 0, 0.4, 0.8 and 1.2, then ends.
    doTween(timer);
    if (timer < duration_) {
        timer += frameTime(useUnscaledTime);
        return;
    }
    // First, since a listener may start the tween again.
    setEnabled(false);
    onTweenFinish();
}

void TweenBinder::onTweenFinish() {
    if (triggerFinishCallback)
        dispatch(BinderProperty::tweenEndCallback, tweenId);
    onTweenEnd.invoke();
}

}  // namespace ZuStage
