#include "zustage/ui/lists/staggered/WidgetDelayedListBinder.h"

#include "platform/assets/ComponentRegistry.h"

#include <algorithm>

using namespace Platform;

namespace ZuStage {

namespace {

PositionTween& tweenOf(const SceneObject& item) {
    if (auto* tween = item.getComponent<PositionTween>())
        return *tween;
    throw ZuEngine::NullReferenceException("The list item " + item.name() + " has no PositionTween.");
}

}  // namespace

REGISTER_COMPONENT(WidgetDelayedListBinder);
REGISTER_COMPONENT(WidgetPositionTweenedDeleyedListBinder);

ZuScope& WidgetDelayedListBinder::createSubUI(int index, const Entry& entry) {
    SceneObject& instance = getTemplateInstance(index, entry);
    instance.setActive(false);
    ZuScope& view = insertView(index, instance);
    if (pending.empty())
        timer = delay;
    pending.emplace_back(view);
    return view;
}

void WidgetDelayedListBinder::removeSubUI(int index) {
    std::erase(pending, viewAt(index));
    WidgetListBinder::removeSubUI(index);
}

void WidgetDelayedListBinder::releaseElements(bool) {
    WidgetListBinder::releaseElements(true);
}

void WidgetDelayedListBinder::setupSceneObj(int index, SceneObject& object) {
    adopt(object);
    object.transform().setSiblingIndex(startingIndex + index);
    object.setActive(true);
}

void WidgetDelayedListBinder::onUpdate() {
    for (std::size_t i = 0; i < pending.size(); ++i)
        whilePending(*pending[i]);
    if (pending.empty())
        return;
    timer -= frameTime(useUnscaledTime);
    if (timer < 0) {
        timer = delay;
        proceed();
    }
}

void WidgetDelayedListBinder::proceed() {
    const Handle<ZuScope> view = pending.front();
    pending.pop_front();
    const auto isShown = [this](const auto& other) { return std::ranges::find(pending, other) == pending.end(); };
    const auto shownBefore = std::count_if(subUIScope.begin(), std::ranges::find(subUIScope, view), isShown);
    setupSceneObj(static_cast<int>(shownBefore), view->sceneObject());
}

ZuScope& WidgetTweenedDelayedListBinder::createSubUI(int index, const Entry& entry) {
    ZuScope& view = WidgetDelayedListBinder::createSubUI(index, entry);
    startTween(view);
    return view;
}

void WidgetTweenedDelayedListBinder::removeSubUI(int index) {
    reset(*viewAt(index));
    WidgetDelayedListBinder::removeSubUI(index);
}

void WidgetPositionTweenedDeleyedListBinder::checkFields() const {
    WidgetListBinder::checkFields();
    tweenOf(subUITemplate->prototype());
}

void WidgetPositionTweenedDeleyedListBinder::startTween(ZuScope& view) {
    adopt(view.sceneObject());  // or it would set out from the pool
    tweenOf(view.sceneObject()).start(tweenPosition->position());
}

void WidgetPositionTweenedDeleyedListBinder::reset(ZuScope& view) {
    tweenOf(view.sceneObject()).resetTween();
}

void WidgetPositionTweenedDeleyedListBinder::whilePending(ZuScope& view) {
    tweenOf(view.sceneObject()).stepWhileHidden();
}

void WidgetPositionTweenedDeleyedListBinder::setupSceneObj(int index, SceneObject& object) {
    const Vector3 reached = object.transform().position();
    WidgetDelayedListBinder::setupSceneObj(index, object);
    object.transform().setPosition(reached);
}

}  // namespace ZuStage
