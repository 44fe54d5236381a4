/*
 * Left clicks and submits both end in onSubmit, which invokes the event only while the button is
 * interactable.
 */
#include "platform/canvas/widgets/Button.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(Button);

void Button::onPointerClick(PointerEvent& event) {
    if (event.button == PointerButton::Left)
        onSubmit();
}

void Button::onSubmit() {
    if (isInteractable())
        onClick_.invoke();
}

}  // namespace Platform
