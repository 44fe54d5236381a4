/*
 * Selecting a sub-page opens its canvas group to input and starts the show tween; deselecting
 * closes it before the hide tween starts.
 */
#include "zustage/ui/elements/PageElements.h"

namespace ZuStage {

void SubPageElement::setIsSelected(bool selected) {
    isSelected_ = selected;
    if (selected)
        start();
    else
        reset();
}

void SubPageElement::start() {
    canvasGroup.setInteractable(true);
    startTween(TWEEN_SHOW);
}

void SubPageElement::reset() {
    canvasGroup.setInteractable(false);
    startTween(TWEEN_HIDE);
}

}  // namespace ZuStage
