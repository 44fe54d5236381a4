/*
 * Turns pointer and selection events into the look of a widget. The handlers only set flags;
 * state() derives one state from them, showState() starts a fade towards its look, and onAnimate()
 * carries the fade on each frame through showFade(). A fade starts from what is shown at that
 * moment, so a change in the middle of one does not jump.
 */
#include "platform/canvas/Selectable.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/canvas/text/InputField.h"
#include "platform/scene/Time.h"

namespace Platform {
namespace {

bool fieldBeingTypedIn() {
    const SceneObject* selected = EventSystem::instance().selectedObject();
    const auto* field = selected ? selected->getComponent<InputField>() : nullptr;
    return field && field->isEditing();
}

}  // namespace

REGISTER_COMPONENT(Selectable);
REGISTER_METHODS(Selectable, setInteractable, select);

void Selectable::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable)
        return;
    // The flag is already off here, so the onDeselect() that this causes shows the disabled look.
    if (!interactable && isSelected())
        EventSystem::instance().setSelectedObject(nullptr);
    showState();
}

bool Selectable::isInteractable() const {
    // Unlike state(), this also takes in the groups above, so a widget can refuse input and still
    // look normal.
    return interactable_ && isActiveAndEnabled() && CanvasGroup::effectOn(&sceneObject()).interactable;
}

void Selectable::select() {
    // A widget that the player cannot work, such as one on a screen that is not shown, or one beneath the popup that
    // holds the field being typed in, must not take the keyboard from that field: code goes on turning such widgets
    // on, as when a login finishes, and a press could not select them either.
    if (!isInteractable() || (fieldBeingTypedIn() && !HitTest::tapPointOf(sceneObject())))
        return;
    EventSystem::instance().setSelectedObject(&sceneObject());
}

bool Selectable::isSelected() const {
    return EventSystem::instance().selectedObject() == &sceneObject();
}

// The first match wins: a widget that is both selected and pressed shows as pressed, and hover
// shows only when nothing else applies.
Selectable::State Selectable::state() const {
    if (!interactable_)
        return State::Disabled;
    if (pressed)
        return State::Pressed;
    if (isSelected())
        return State::Selected;
    return hovered ? State::Highlighted : State::Normal;
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    showState(true);
}

void Selectable::setTransition(Transition transition) {
    transition_ = transition;
    showState(true);
}

void Selectable::onPointerEnter(PointerEvent&) {
    hovered = true;
    showState();
}

void Selectable::onPointerExit(PointerEvent&) {
    hovered = false;
    showState();
}

void Selectable::onPointerDown(PointerEvent& event) {
    if (event.button != PointerButton::Left || !isInteractable())
        return;
    pressed = true;
    showState(true);  // so that the briefest tap is seen
}

void Selectable::onPointerUp(PointerEvent& event) {
    // Does not ask isInteractable(): a widget switched off while it is held must still drop its
    // pressed flag.
    if (event.button == PointerButton::Left && std::exchange(pressed, false))
        showState();
}

void Selectable::onSelect() {
    showState();
}

void Selectable::onDeselect() {
    showState();
}

void Selectable::onCreate() {
    if (!targetGraphic_)
        targetGraphic_ = getComponent<Graphic>();
}

void Selectable::onEnable() {
    showState(true);
}

void Selectable::onDisable() {
    // The matching exit or release may find the widget disabled, so both flags are dropped here;
    // otherwise it could come back looking pressed.
    hovered = pressed = false;
    showState(true);
}

void Selectable::onAnimate() {
    if (fade == 1)
        return;
    // With 0.08 seconds and frames of 0.02, the fade goes 0.25, 0.5, 0.75, 1. A duration of zero
    // never gets here, as showState() then sets the fade to 1 directly.
    fade = std::min(fade + Time::unscaledDeltaTime() / fadeDuration_, 1.f);
    showFade();
}

void Selectable::showState(bool atOnce) {
    if (auto* image = dynamic_cast<Image*>(targetGraphic()); image && transition_ == Transition::SpriteSwap) {
        // Indexed by State, so the order must match that enum; so must the colours in showFade().
        // The normal state has no override.
        const std::array<std::shared_ptr<Sprite>, 5> sprites{nullptr, highlightedSprite_, pressedSprite_,
                                                             selectedSprite_, disabledSprite_};
        image->setOverrideSprite(sprites[static_cast<std::size_t>(state())]);
    }
    // A fade of 1 shows the final look in the showFade() below and leaves onAnimate() nothing to
    // do.
    fade = atOnce || fadeDuration_ <= 0 || !isActiveAndEnabled() ? 1 : 0;
    fadeStartTint = targetGraphic_ ? targetGraphic_->tint() : Color::white();
    fadeStartScale = shownScale;
    showFade();
}

void Selectable::showFade() {
    const State shown = state();
    // Only the pressed state shrinks. From a scale of 1 to a press scale of 0.9, half the fade
    // shows 0.95.
    shownScale = std::lerp(fadeStartScale, shown == State::Pressed ? pressScale_ : 1.f, fade);
    if (targetGraphic_ && transition_ == Transition::Tint) {
        const std::array colors{normalColor_, highlightedColor_, pressedColor_, selectedColor_, disabledColor_};
        targetGraphic_->setTint(lerp(fadeStartTint, colors[static_cast<std::size_t>(shown)], fade));
    }
}

}  // namespace Platform
