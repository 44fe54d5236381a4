#include "zustage/ui/lists/staggered/AnimatedListBinders.h"

#include "platform/animation/clips/AnimationPlayer.h"
#include "platform/assets/ComponentRegistry.h"
#include "zustage/ui/animation/behaviours/ColorTweens.h"
#include "zustage/ui/animation/behaviours/TransformTweens.h"

using namespace Platform;

namespace ZuStage {

namespace {

void playUnlessAutomatic(const ZuScope& view) {
    auto* player = view.getComponent<AnimationPlayer>();
    if (player && player->defaultClip() && !player->playsAutomatically())
        player->play(player->defaultClip()->name());
}

}  // namespace

REGISTER_COMPONENT(WidgetAlphaTweenedListBinder);
REGISTER_COMPONENT(WidgetPositionTweenedListBinder);
REGISTER_COMPONENT(WidgetAnimationKeyedListBinder);
REGISTER_COMPONENT(WidgetAnimationDynamicFallbackStaticListBinder);
REGISTER_METHODS(WidgetActivationListBinder, ShowRemaining);

void WidgetAlphaTweenedListBinder::deactivate(ZuScope& view) {
    if (auto* tween = view.getComponent<AlphaTween>())
        tween->resetTween();
}

void WidgetAlphaTweenedListBinder::start(ZuScope& view, bool) {
    if (auto* tween = view.getComponent<AlphaTween>())
        tween->start(targetAlpha);
}

void WidgetAlphaTweenedListBinder::reset(ZuScope& view) {
    if (auto* tween = view.getComponent<AlphaTween>())
        tween->completeTween();
}

void WidgetPositionTweenedListBinder::monitorProperties() {
    WidgetActivationListBinder::monitorProperties();
    monitorProperty(BinderProperty::animationSkip, [this] { ShowRemaining(); });
}

void WidgetPositionTweenedListBinder::onSeqChanged(const ZuEngine::SeqPtr<PropertyMapPtr>& seq) {
    WidgetActivationListBinder::onSeqChanged(seq);
    // Its views may all be kept for the new entries, and so none be removed, which would re-arm the report.
    _isCalledCallback = false;
}

void WidgetPositionTweenedListBinder::onUpdate() {
    WidgetActivationListBinder::onUpdate();
    if (_isCalledCallback || !pending.empty() || !interval)
        return;
    if (intervalTimer > 0) {
        intervalTimer -= frameTime(useUnscaledTime);
    } else {
        _isCalledCallback = true;
        dispatch(BinderProperty::animationEndCallback, AnimationEndName);
    }
}

void WidgetPositionTweenedListBinder::removeSubUI(int index) {
    WidgetActivationListBinder::removeSubUI(index);
    _isCalledCallback = false;
}

void WidgetPositionTweenedListBinder::deactivate(ZuScope& view) {
    if (auto* tween = view.getComponent<PositionTween>())
        tween->target().sceneObject().setActive(false);
}

void WidgetPositionTweenedListBinder::start(ZuScope& view, bool activate) {
    auto* tween = view.getComponent<PositionTween>();
    if (!tween)
        return;
    if (activate)
        tween->target().sceneObject().setActive(true);
    tween->start(tweenPosition->position());
}

void WidgetPositionTweenedListBinder::reset(ZuScope& view) {
    if (auto* tween = view.getComponent<PositionTween>())
        tween->completeTween();
}

void WidgetAnimationKeyedListBinder::start(ZuScope& view, bool activate) {
    if (activate)
        playUnlessAutomatic(view);
}

void WidgetAnimationKeyedListBinder::reset(ZuScope& view) {
    if (const auto* player = view.getComponent<AnimationPlayer>(); player && player->defaultClip())
        player->defaultClip()->sample(view.sceneObject(), 0);
}

void WidgetAnimationDynamicFallbackStaticListBinder::onEnable() {
    for (int index = 0; index < viewCount(); ++index)
        reset(*viewAt(index));
    WidgetActivationDynamicFallbackStaticListBinder::onEnable();
}

void WidgetAnimationDynamicFallbackStaticListBinder::start(ZuScope& view, bool) {
    playUnlessAutomatic(view);
}

void WidgetAnimationDynamicFallbackStaticListBinder::reset(ZuScope& view) {
    if (auto* player = view.getComponent<AnimationPlayer>())
        player->sample();
}

}  // namespace ZuStage
