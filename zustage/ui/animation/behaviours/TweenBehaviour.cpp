/*
 * Counts a started tween's time up frame by frame, hands that time to doTween and, once it reaches
 * the duration, switches the component off and invokes the finish event.
 */
#include "zustage/ui/animation/behaviours/TweenBehaviour.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace ZuStage {

REGISTER_COMPONENT(DelayBehaviour);
REGISTER_COMPONENT(DelayChildIndexBehaviour);
REGISTER_METHODS(TweenBehaviour, startTween, resetTween, completeTween);

void TweenBehaviour::startTween() {
    timer = 0;
    started = true;
    doTween(0);
    setEnabled(true);
    onStartTween();
}

void TweenBehaviour::resetTween() {
    started = false;
    timer = 0;
    setEnabled(false);
    onResetTween();
}

void TweenBehaviour::completeTween() {
    started = false;
    setEnabled(false);
    onTweenFinishEvent.invoke();
}

void TweenBehaviour::stepWhileHidden() {
    duration = getDuration();
    onUpdate();
}

void TweenBehaviour::onStart() {
    setEnabled(isBusy());
    duration = getDuration();
}

void TweenBehaviour::onUpdate() {
    if (!started)
        return;
    // The pose is drawn before time moves on, so with a duration of 0.5 and frames of 0.2 it is
    // drawn at 0, 0.2, 0.4 and 0.6, past the end, before the tween completes.
    doTween(timer);
    if (timer >= duration)
        completeTween();
    else
        timer += frameTime(useUnscaledTime);
}

float DelayChildIndexBehaviour::getDuration() const {
    return delayPerIdx * static_cast<float>(transform().siblingIndex() + 1);
}

}  // namespace ZuStage
