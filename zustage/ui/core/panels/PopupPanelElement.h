#pragma once

#include "zustage/ui/core/panels/UIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"

#include <vector>

namespace ZuStage {

/// A panel that opens above the screen, outside the game flow. It is on the popup stack from its show until it is
/// really hidden.
class PopupPanelElement : public UIPanelElement {
public:
    ~PopupPanelElement() override;

    /// The open popups, the latest last. The back key goes to that one.
    static const std::vector<PopupPanelElement*>& popupUIStack() { return stack(); }
    /// Takes every popup off the stack and asks it to hide, the latest first, and then those whose template is still
    /// on its way.
    static void clearPopupStacks();

    /// Gives the back key to the popup on top, unless that one is busy. While a popup is opening the key is dropped,
    /// since it was meant for what the player saw, and a popup is answered only by a player who has seen it. False when
    /// no popup is open, and the key is the game flow's.
    static bool takeBackKey();
    /// A popup that the player has yet to see: one on the stack that has not been drawn with anything to see, or one
    /// asked for in this frame whose template is still on its way.
    static bool isOpening();
    /// A popup asked for in this frame whose template is still on its way takes the rest of the frame's taps, as it
    /// would if it were up. In a later frame the player still sees what lies beneath, and taps it.
    static bool isArriving();
    /// The popup on top waits for the player over a busy one, as a sign-in's question does over the popup that waits
    /// for the sign-in. The back key that the busy one holds back from the screen is the top one's.
    static bool isOverBusy();

    void hidePanel() override;
    /// Its template's instance is up, and was drawn with something to see at the end of the last frame.
    bool seen() const;

protected:
    PopupPanelElement();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    /// What the back key does to the popup on top.
    virtual void onBackKey() { hidePanel(); }
    /// A popup that works for the player while it is up, and keeps the back key from itself and from what lies beneath
    /// it, but not from a popup that opens over it.
    virtual bool busy() const { return false; }
    /// Before a clear hides it: what it would show after the one that is up goes, so that nothing of it comes back.
    virtual void dropWaiting() {}
    void popSelf();
    /// While withheld, the window is drawn but counts as unseen: it takes no tap and no back key, and shields what
    /// lies beneath it. An animated popup that comes up by itself, and was not asked for by the player's input, is
    /// withheld while it comes in, so that a tap meant for what was there before it falls on neither.
    void withholdUnlessAsked(bool comingIn);

private:
    static std::vector<PopupPanelElement*>& stack();
    /// Shown but not yet seen, or arriving. A popup whose instance is gone or switched off will never be seen, and
    /// holds nothing back.
    bool opening() const;
    bool arriving() const { return enabled() && awaitingTemplate() && shownInThisFrame(); }
};

/// A popup whose "closeButton" hides it.
class SimplePopupPanel : public PopupPanelElement {
protected:
    SimplePopupPanel() = default;

    /// For a popup whose window has no close button of this name, because another of its buttons closes it or none
    /// does. The back key still hides it.
    void dropCloseButton() { closeButton.setLeftClick(nullptr); }

    ButtonElement& closeButton = attach<ButtonElement>("closeButton", [this] { hidePanel(); });
};

}  // namespace ZuStage
