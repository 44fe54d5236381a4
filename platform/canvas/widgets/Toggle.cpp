/*
 * A toggle shows one of two objects by its state and, while enabled, is listed in its group.
 * Clicks and submits pass through setIsOn, which may refuse; apply then changes the state,
 * switches the group's others off and announces it last.
 */
#include "platform/canvas/widgets/Toggle.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);
REGISTER_METHODS(Toggle, setIsOn);

Toggle* ToggleGroup::activeToggle() const {
    for (const auto& member : members)
        if (member && member->isOn())
            return member.get();
    return nullptr;
}

void Toggle::setIsOn(bool on) {
    // Only the group's active toggle is held, and only while the group is enabled and forbids
    // switching off.
    const bool isHeldOn = group_ && group_->enabled() && !group_->allowSwitchOff_ && group_->activeToggle() == this;
    if (on != isOn_ && !isHeldOn)
        apply(on);
}

void Toggle::setGroup(ToggleGroup* group) {
    // Must come before the new group is stored, as leaveGroup looks at group_.
    leaveGroup();
    group_ = group;
    if (isActiveAndEnabled())
        joinGroup();
}

void Toggle::setLooks(SceneObject* whileOn, SceneObject* whileOff) {
    whileOn_ = whileOn;
    whileOff_ = whileOff;
    showValue();
}

void Toggle::onPointerClick(PointerEvent& event) {
    if (event.button == PointerButton::Left)
        onSubmit();
}

void Toggle::onSubmit() {
    if (isInteractable())
        setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showValue();
    joinGroup();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    leaveGroup();
}

void Toggle::apply(bool on) {
    isOn_ = on;
    showValue();
    // The others announce that they are off before this one announces that it is on.
    switchOthersOff();
    valueChanged.fire(on);
}

void Toggle::showValue() {
    if (whileOn_)
        whileOn_->setActive(isOn_);
    if (whileOff_)
        whileOff_->setActive(!isOn_);
}

void Toggle::joinGroup() {
    if (!group_)
        return;
    group_->members.emplace_back(this);
    // A toggle that joins while on wins over those already there.
    switchOthersOff();
}

void Toggle::leaveGroup() {
    if (group_)
        std::erase(group_->members, Handle<Toggle>(this));
}

void Toggle::switchOthersOff() {
    if (!isOn_ || !group_ || !group_->enabled() || !isActiveAndEnabled())
        return;
    // Walks a copy, because handlers run by apply may change the membership. Calling apply
    // directly bypasses the hold in setIsOn.
    for (const auto& other : std::vector(group_->members))
        if (other && other.get() != this && other->isOn_)
            other->apply(false);
}

}  // namespace Platform
