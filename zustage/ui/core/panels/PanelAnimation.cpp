#include "zustage/ui/core/panels/PanelAnimation.h"

#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/concurrent/scheduler/Schedulers.h"

using namespace ZuEngine;

namespace ZuStage {

PanelAnimation::PanelAnimation(UIElement& panel)
    : tween(panel.attach<TweenElement>()), canvasGroup(panel.attach<CanvasGroupElement>()) {
    tween.setTweenFinishCallback([this](const std::string& tweenId) { onPanelTweenFinish(tweenId); });
}

void PanelAnimation::onPanelTweenFinish(const std::string& tweenId) {
    if (tweenId == currentTween)
        currentTween = {};
    else
        LogUtil::logWarning(formatText("Tween End is not current Tween: {0} Current: {1}", tweenId, currentTween));

    if (tweenId == TWEEN_SHOW_PANEL)
        withhold(false);
    if (tweenId == TWEEN_HIDE_PANEL) {
        onHideAnimationEnd();
        finishHide();
    } else if (tweenId == TWEEN_SHOW_PANEL) {
        onShowAnimationEnd();
    }
}

void PanelAnimation::playShow() {
    // A show that comes back before a delayed hide has begun keeps the panel up.
    delayedHide.dispatch();
    canvasGroup.setInteractable(true);
    if (!isShowing())
        startTween(TWEEN_SHOW_PANEL);
}

void PanelAnimation::playHide() {
    canvasGroup.setInteractable(false);
    startTween(TWEEN_HIDE_PANEL);
}

void PanelAnimation::playHideAfter(float delay) {
    canvasGroup.setInteractable(false);
    // One hide at a time, so that the show that cancels it leaves none behind.
    delayedHide.dispatch();
    delayedHide = schedule(delay, [this] {
        delayedHide.clear();
        startTween(TWEEN_HIDE_PANEL);
    });
}

TaskCancelAction PanelAnimation::schedule(float delay, UIElement::Action action) const {
    return FrameTimeScheduler::Shared().addTask(delay, tween.whileAlive(std::move(action)));
}

void PanelAnimation::startTween(std::string_view tweenId) {
    if (!currentTween.empty())
        tween.resetTween(currentTween);
    currentTween = tweenId;  // first, because a tween without length ends inside its start
    withhold(tweenId == TWEEN_SHOW_PANEL);
    tween.startTween(tweenId);
}

}  // namespace ZuStage
