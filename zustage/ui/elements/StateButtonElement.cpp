/*
 * Derives the button's state, its input and its focus from whether it is selected.
 */
#include "zustage/ui/elements/StateButtonElement.h"

namespace ZuStage {

SelectToggleButtonElement::SelectToggleButtonElement(ToggleInteracterableMode toggleMode) : toggleMode(toggleMode) {
    SelectToggleButtonElement::setIsSelected(false);
}

void SelectToggleButtonElement::setIsSelected(bool selected) {
    setCurrentState(selected ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    // With Inverse the right side is false, so selecting turns input off and deselecting turns it
    // on.
    if (toggleMode != ToggleInteracterableMode::Disabled)
        setInteractable(selected == (toggleMode == ToggleInteracterableMode::Enable));
    if (selected)
        selectElement();
}

}  // namespace ZuStage
