#pragma once

#include "zuengine/concurrent/TaskCancelAction.h"
#include "zustage/ui/elements/CanvasGroupElement.h"
#include "zustage/ui/elements/TweenElement.h"

#include <string>
#include <string_view>

namespace ZuStage {

/// The show and hide tweens of a panel, as a second base of the animated panels. Its properties are the panel's own, so
/// their binders sit directly under the template's scope.
class PanelAnimation {
public:
    static constexpr std::string_view TWEEN_SHOW_PANEL = "show_panel";
    static constexpr std::string_view TWEEN_HIDE_PANEL = "hide_panel";

protected:
    explicit PanelAnimation(UIElement& panel);
    virtual ~PanelAnimation() = default;

    /// Hears the end of every tween of `tween`. Overrides pass on the two ids above.
    virtual void onPanelTweenFinish(const std::string& tweenId);
    virtual void onShowAnimationEnd() {}
    /// True for the length of a show tween: a popup that comes up by itself is withheld so, as
    /// PopupPanelElement::withholdUnlessAsked says. Screens are never withheld.
    virtual void withhold(bool /*showing*/) {}
    /// Just before the panel is really hidden.
    virtual void onHideAnimationEnd() {}

    bool isShowing() const { return currentTween == TWEEN_SHOW_PANEL; }
    /// Switches the input on, and starts the show tween unless it is running.
    void playShow();
    /// Switches the input off and starts the hide tween, anew if it is running.
    void playHide();
    /// Switches the input off at once, and hides after that many seconds of game time.
    void playHideAfter(float delay);
    /// Runs the action after that many seconds of game time, if the panel still exists.
    ZuEngine::TaskCancelAction schedule(float delay, UIElement::Action action) const;

    TweenElement& tween;
    CanvasGroupElement& canvasGroup;

private:
    /// What the end of the hide tween is for.
    virtual void finishHide() = 0;
    void startTween(std::string_view tweenId);

    std::string_view currentTween;           // one of the two ids, or empty
    ZuEngine::TaskCancelAction delayedHide;  // a hide that waits for its delay to pass
};

}  // namespace ZuStage
