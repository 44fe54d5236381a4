#pragma once

#include "zustage/ui/core/panels/PanelAnimation.h"
#include "zustage/ui/core/panels/UIPanelElement.h"

namespace ZuStage {

/// A screen that tweens in when it is entered from a game state, and stays enabled until its hide tween has ended.
class AnimatedUIPanelElement : public UIPanelElement, public PanelAnimation {
public:
    void hidePanel() override {
        // Before its template has arrived there is nothing to tween out, and the show that waits must not come after
        // all: the player has left the screen already.
        if (templateLoaded())
            playHide();
        else
            UIPanelElement::hidePanel();
    }

protected:
    AnimatedUIPanelElement() : PanelAnimation(static_cast<UIElement&>(*this)) {}

    void onPanelShown(const StateParamPtr& /*param*/, int prevState) override {
        if (prevState >= 0)
            playShow();
    }
    /// One whose template has yet to arrive hides at once, as it would without a delay.
    void delayedHidePanel(float delay) {
        if (templateLoaded())
            playHideAfter(delay);
        else
            UIPanelElement::hidePanel();
    }

private:
    void finishHide() override { UIPanelElement::hidePanel(); }
};

}  // namespace ZuStage
