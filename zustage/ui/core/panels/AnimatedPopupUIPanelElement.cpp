#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"

namespace ZuStage {

void AnimatedPopupUIPanelElement::hidePanel() {
    if (canvasGroup.interactable())
        playHide();
}

void AnimatedPopupUIPanelElement::hidePanelImmediate() {
    if (!enabled())
        return;
    canvasGroup.setInteractable(false);
    onHideAnimationEnd();
    finishHide();
}

void AnimatedPopupUIPanelElement::onPanelShown(const StateParamPtr& param, int prevState) {
    SimplePopupPanel::onPanelShown(param, prevState);
    playShow();
}

}  // namespace ZuStage
