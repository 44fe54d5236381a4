#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"

namespace ZuStage {

void AnimatedPopupUIPanelElement::hidePanel() {
    // A popup that is not up has nothing to tween out, and is on no stack to leave; nor is one whose template has yet
    // to arrive, and its show must not come after all.
    if (!enabled())
        return;
    if (!templateLoaded())
        UIPanelElement::hidePanel();
    else if (canvasGroup.interactable())
        playHide();
}

void AnimatedPopupUIPanelElement::hidePanelImmediate() {
    if (!enabled())
        return;
    if (!templateLoaded())
        return UIPanelElement::hidePanel();
    canvasGroup.setInteractable(false);
    onHideAnimationEnd();
    finishHide();
}

void AnimatedPopupUIPanelElement::onPanelShown(const StateParamPtr& param, int prevState) {
    SimplePopupPanel::onPanelShown(param, prevState);
    playShow();
}

}  // namespace ZuStage
