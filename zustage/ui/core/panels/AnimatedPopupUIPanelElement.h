#pragma once

#include "zustage/ui/core/panels/PanelAnimation.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

namespace ZuStage {

/// A popup that tweens in at every show, and stays on the stack until its hide tween has ended.
class AnimatedPopupUIPanelElement : public SimplePopupPanel, public PanelAnimation {
public:
    /// Ignored while the popup takes no input, as when it is already hiding.
    void hidePanel() override;
    void hidePanelImmediate();

protected:
    AnimatedPopupUIPanelElement() : PanelAnimation(static_cast<UIElement&>(*this)) {}

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    /// One whose template has yet to arrive hides at once, as it would without a delay: with this class's own hide,
    /// since a popup's override may come back here.
    void delayedHidePanel(float delay) {
        if (templateLoaded())
            playHideAfter(delay);
        else
            AnimatedPopupUIPanelElement::hidePanel();
    }

private:
    void finishHide() override { PopupPanelElement::hidePanel(); }
    void withhold(bool showing) override { withholdUnlessAsked(showing); }
};

}  // namespace ZuStage
