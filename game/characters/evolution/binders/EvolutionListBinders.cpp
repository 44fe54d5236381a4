/*
 * Plays the two shows of the evolution screen and reports their end through
 * BinderProperty::triggerCallback. In the awakening, the list binder turns indexes into world
 * positions, and AwakenAnimationTrigger flies a pooled spark from each to one goal, counting the
 * arrivals down until its relay fires. In the transformation the slots themselves fly, started one
 * by one from onUpdate() and counted down in the same way. A clear stops either show without
 * reporting an end.
 */
#include "game/characters/evolution/binders/EvolutionListBinders.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "zustage/ui/animation/TweenSupport.h"
#include "zustage/ui/core/ZuScope.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(AwakenAnimationTrigger);
REGISTER_COMPONENT(EvolutionUIAwakenListBinder);
REGISTER_COMPONENT(EvolutionUITransformationStaticListBinder);

// The sparks of an awakening

void AwakenAnimationTrigger::onStart() {
    auto& pools = UIResourceManager::instance();
    for (const TemplatePtr& effect : {flyingAnimation, stayAnimation})
        if (effect)
            pools.register_(effect, *this);
    registered = true;
}

void AwakenAnimationTrigger::onDestroy() {
    // Once onApplicationQuit() has set isTerminating, the pools are left alone.
    if (!registered || isTerminating)
        return;
    // Instances go back while their templates are still registered.
    clear();
    auto& pools = UIResourceManager::instance();
    for (const TemplatePtr& effect : {flyingAnimation, stayAnimation})
        pools.unregister(effect, *this);
}

void AwakenAnimationTrigger::trigger(const Value& parameter) {
    trigger(parameter.as<std::vector<Vector3>>());
}

// Cuts short a show that is still running, without telling its listeners, then sends one spark per
// position. An empty vector leaves the count at 0 and dispatches nothing.
void AwakenAnimationTrigger::trigger(const std::vector<Vector3>& positions) {
    clear();
    // take() draws from the pools, so the effects are registered here if a trigger comes before
    // onStart().
    if (!registered)
        onStart();
    // A bound that is not set becomes the widest float, so that side clamps nothing.
    const float top = upperBound ? upperBound->position().y : std::numeric_limits<float>::max();
    const float bottom = lowerBound ? lowerBound->position().y : std::numeric_limits<float>::lowest();
    // The full count has to stand before the loop, because a spark without a tween arrives inside
    // it. Counting up along the way would dispatch after the first such spark.
    effectsCount_ = static_cast<int>(positions.size());
    if (positions.empty())
        return;

    const Vector3 goal = destination ? destination->position() : transform().position();
    // With a band from -100 to 300, a start at y = 420 flies from 300 and one at -150 from -100,
    // both without a glow. A start at 50 stays there and leaves one.
    for (Vector3 start : positions) {
        if (start.y > top) {
            start.y = top;
        } else if (start.y < bottom) {
            start.y = bottom;
        } else if (stayAnimation) {
            stayGoList.push_back(take(stayAnimation, start));
        }
        const Handle<SceneObject> flying = flyingAnimation ? take(flyingAnimation, start) : Handle<SceneObject>();
        auto* tween = flying ? flying->getComponent<PositionTween>() : nullptr;
        if (!tween) {
            // Nothing to fly: the spark has arrived at once.
            if (flying)
                flyingGoList.push_back(flying);
            onArrived();
            continue;
        }
        flyingGoList.push_back(flying);
        // Listening comes before start(), so that a tween that ends at once is counted too.
        arrivals.push_back(tween->onTweenFinishEvent.addListener([this] { onArrived(); }));
        tween->start(goal);
    }
}

Handle<SceneObject> AwakenAnimationTrigger::take(const TemplatePtr& effect, Vector3 position) {
    SceneObject& instance = UIResourceManager::instance().getInstance(effect);
    instance.transform().setParent(&transform(), false);
    // The position is set after the parent, so that the change of parent cannot shift it.
    instance.transform().setPosition(position);
    return Handle<SceneObject>(&instance);
}

// Three sparks count 3, 2, 1, 0, and only the step to 0 dispatches. After clear() the count is 0
// already, so a late arrival is ignored.
void AwakenAnimationTrigger::onArrived() {
    if (effectsCount_ <= 0)
        return;
    if (--effectsCount_ == 0)
        relay.dispatch();
}

void AwakenAnimationTrigger::clear() {
    // The listeners go first, so that nothing done to the tweens below can count as an arrival.
    arrivals.clear();
    auto& pools = UIResourceManager::instance();
    for (const Handle<SceneObject>& flying : flyingGoList)
        if (flying)
            pools.returnInstance(flyingAnimation, flying);
    for (const Handle<SceneObject>& stay : stayGoList)
        if (stay)
            pools.returnInstance(stayAnimation, stay);
    flyingGoList.clear();
    stayGoList.clear();
    effectsCount_ = 0;
}

// The list of candidates

void EvolutionUIAwakenListBinder::onCreate() {
    WidgetAlphaTweenedListBinder::onCreate();
    resolve(trigger);
    // The relay's signal is passed on as this binder's own property.
    if (trigger)
        finishToken = trigger->addCallback([this] { dispatch(BinderProperty::triggerCallback); });
}

void EvolutionUIAwakenListBinder::onDestroy() {
    if (trigger)
        trigger->removeCallback(finishToken);
    WidgetAlphaTweenedListBinder::onDestroy();
}

void EvolutionUIAwakenListBinder::monitorProperties() {
    WidgetAlphaTweenedListBinder::monitorProperties();
    monitorProperty(BinderProperty::clear, [this] {
        if (trigger)
            trigger->clear();
    });
    monitorProperty(BinderProperty::trigger, [this](const Value& indexes) { onTrigger(indexes); });
}

void EvolutionUIAwakenListBinder::onTrigger(const Value& value) {
    if (!trigger)
        return logMissing("AwakenAnimationTrigger");
    const auto indexes = value.as<std::vector<int>>();
    std::vector<Vector3> positions(indexes.size(), transform().position());
    // One position for each consumed copy; a copy that has no view here starts from the list itself.
    for (std::size_t i = 0; i < indexes.size(); ++i)
        if (indexes[i] >= 0 && indexes[i] < viewCount())
            if (const auto& view = viewAt(indexes[i]))
                positions[i] = view->transform().position();
    trigger->trigger(positions);
}

// The souls of a transformation

void EvolutionUITransformationStaticListBinder::onCreate() {
    tweens.clear();
    resolve(myGridLayoutGroup);
    WidgetStaticListBinder::onCreate();
}

// Keeps the tweens in slot order, because onUpdate() uses one index for entry and tween. The old
// listeners are dropped first, or a second registration would count each finish twice.
void EvolutionUITransformationStaticListBinder::registerTemplates() {
    WidgetStaticListBinder::registerTemplates();
    tweens.clear();
    finishes.clear();
    for (const Handle<ZuScope>& slot : registeredScope) {
        auto* tween = slot->getComponent<PositionTween>();
        if (!tween)
            throw InvalidOperationException(
                "PositionActivationListBinder Template is missing an PositionTween component");
        finishes.push_back(tween->onTweenFinishEvent.addListener([this] { onTweenFinished(); }));
        tweens.emplace_back(tween);
    }
}

void EvolutionUITransformationStaticListBinder::monitorProperties() {
    WidgetStaticListBinder::monitorProperties();
    monitorProperty(BinderProperty::clear, [this] { onClear(); });
    monitorProperty(BinderProperty::trigger, [this](const Value&) { onTrigger(); });
}

// Only arms the show; onUpdate() starts the tweens. With the timer at 0, the first soul leaves on
// the next update.
void EvolutionUITransformationStaticListBinder::onTrigger() {
    index = 0;
    tweening = true;
    timer = 0;
    finishCount = entryCount();
    // An enabled grid could lay the slots out again while they fly.
    if (myGridLayoutGroup)
        myGridLayoutGroup->setEnabled(false);
}

void EvolutionUITransformationStaticListBinder::onUpdate() {
    if (!tweening || index >= entryCount())
        return;
    timer -= frameTime(useUnscaledTime);
    if (timer > 0)
        return;
    // An entry without a live tween counts as finished at once, so that finishCount can still
    // reach 0.
    if (index < static_cast<int>(tweens.size()) && tweens[index])
        tweens[index]->start(targetPos ? targetPos->position() : transform().position());
    else
        onTweenFinished();
    // With an interval of 0.2, souls leave at about 0, 0.2 and 0.4 seconds. At most one leaves per
    // update, even after a long frame.
    timer = interval;
    ++index;
}

void EvolutionUITransformationStaticListBinder::onTweenFinished() {
    if (!tweening)
        return;
    if (--finishCount <= 0) {
        tweening = false;
        dispatch(BinderProperty::triggerCallback);
    }
}

void EvolutionUITransformationStaticListBinder::onClear() {
    if (myGridLayoutGroup)
        myGridLayoutGroup->setEnabled(true);
    // Lowered before the resets, so that a finish event raised by one of them is ignored by
    // onTweenFinished().
    tweening = false;
    for (const Handle<PositionTween>& tween : tweens)
        if (tween && tween->sceneObject().activeInHierarchy())
            tween->resetTween();
    finishCount = 0;
}

}  // namespace Kestin::Orvale
