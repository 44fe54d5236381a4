/*
 * Turns element properties into calls on an animator and watches for the end of a state it was
 * sent to. changeState remembers the state, and onUpdate reports the end once the animator is in a
 * different one. Parameters that arrive while the object is inactive wait in a map until onEnable.
 */
#include "zustage/ui/animation/players/WidgetAnimatorBinder.h"

#include "platform/animation/clips/Animator.h"
#include "platform/assets/ComponentRegistry.h"

#include <utility>

namespace ZuStage {

REGISTER_COMPONENT(WidgetAnimatorBinder);

void WidgetAnimatorBinder::onCreate() {
    resolve(myAnimator);
}

void WidgetAnimatorBinder::onEnable() {
    // The map is emptied before the loop, so held values are not applied again at the next enable.
    for (const auto& [name, value] : std::exchange(parameters, {}))
        applyParameter(name, value);
}

void WidgetAnimatorBinder::onUpdate() {
    if (!callbackOnFinish || !managedState || myAnimator->currentState() == *managedState)
        return;
    managedState.reset();
    dispatch(BinderProperty::animationEndCallback);
}

void WidgetAnimatorBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canChangeState)
        monitorProperty(BinderProperty::animatorState, &WidgetAnimatorBinder::changeState);
    if (canChangeParameter)
        monitorProperty(BinderProperty::animatorParam, &WidgetAnimatorBinder::changeParameter);
    if (canChangeSpeed)
        monitorProperty(BinderProperty::animatorSpeed, [this](float speed) { myAnimator->setSpeed(speed); });
    if (canSetTrigger)
        monitorProperty(BinderProperty::animatorTrigger, &WidgetAnimatorBinder::setTrigger);
}

void WidgetAnimatorBinder::changeState(const std::string& state) {
    myAnimator->crossFade(state, crossFade.value_or(0));
    managedState = state;
}

void WidgetAnimatorBinder::changeParameter(const Named<Value>& parameter) {
    // A held name keeps its latest value: 1 and then 2 for the same name leave only 2 to apply.
    if (sceneObject().activeInHierarchy())
        applyParameter(parameter.a(), parameter.b());
    else
        parameters[parameter.a()] = parameter.b();
}

void WidgetAnimatorBinder::applyParameter(const std::string& name, const Value& value) {
    // The type held by the value picks the setter, and a value of none of these three types
    // changes nothing.
    if (const auto* number = value.tryAs<float>())
        myAnimator->setFloat(name, *number);
    else if (const auto* whole = value.tryAs<int>())
        myAnimator->setInteger(name, *whole);
    else if (const auto* flag = value.tryAs<bool>())
        myAnimator->setBool(name, *flag);
}

void WidgetAnimatorBinder::setTrigger(const std::string& trigger) {
    // The trigger may take the animator out of the remembered state, so that state is forgotten
    // first and its end is not reported.
    managedState.reset();
    myAnimator->setTrigger(trigger);
}

}  // namespace ZuStage
