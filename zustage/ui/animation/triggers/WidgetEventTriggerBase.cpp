/*
 * Reduces the pointer, selection and interactable flags to one state and announces a change
 * through triggerState. The handlers that move a flag go through change, and updateState then
 * compares wantedState with current_. A submit goes straight to triggerState and leaves current_
 * alone.
 */
#include "zustage/ui/animation/triggers/WidgetEventTriggerBase.h"

#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Selectable.h"

using namespace Platform;

namespace ZuStage {

void WidgetEventTriggerBase::onSubmit() {
    if (isInteractable)
        triggerState(State::Submitted);
}

void WidgetEventTriggerBase::onStart() {
    const auto* control = getComponent<Selectable>();
    isInteractable = !control || control->interactable();
    // Flags that change during the base's start announce nothing. The updateState at the end still
    // announces a difference: a widget that is already selected goes from Normal to Selected.
    hasState = false;
    WidgetBinder::onStart();
    current_ = isInteractable ? State::Normal : State::Disabled;
    hasState = true;
    updateState();
}

void WidgetEventTriggerBase::onEnable() {
    if (selectType == SelectType::EventSystem)
        isSelected = EventSystem::instance().selectedObject() == &sceneObject();
    updateState();
}

void WidgetEventTriggerBase::onDisable() {
    if (selectType == SelectType::EventSystem)
        isSelected = false;
    // current_ keeps the old state, so onEnable can announce the way back: a widget disabled while
    // Pressed triggers Normal when enabled again, unless another flag has changed.
    isPressed = isHighlighting = false;
}

void WidgetEventTriggerBase::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (monitorInteractable)
        monitorProperty(BinderProperty::interactable, [this](bool value) { change(isInteractable, value); });
    if (selectType == SelectType::Binder)
        monitorProperty(BinderProperty::selectElement, [this](bool value) { change(isSelected, value); });
}

void WidgetEventTriggerBase::change(bool& flag, bool value) {
    flag = value;
    updateState();
}

void WidgetEventTriggerBase::changePressed(const PointerEvent& event, bool pressed) {
    if (event.button == PointerButton::Left)
        change(isPressed, pressed);
}

void WidgetEventTriggerBase::followSelection(bool selected) {
    if (selectType == SelectType::EventSystem)
        change(isSelected, selected);
}

WidgetEventTriggerBase::State WidgetEventTriggerBase::wantedState() const {
    // The order of the tests is the priority. A selection by the binder outranks Disabled, one by
    // the event system does not.
    if (isSelected && (isInteractable || selectType == SelectType::Binder))
        return State::Selected;
    if (!isInteractable)
        return State::Disabled;
    if (isPressed)
        return State::Pressed;
    return isHighlighting ? State::Highlighted : State::Normal;
}

void WidgetEventTriggerBase::updateState() {
    const State wanted = wantedState();
    if (!hasState || !isActiveAndEnabled() || wanted == current_)
        return;
    triggerState(wanted);
    current_ = wanted;
}

}  // namespace ZuStage
