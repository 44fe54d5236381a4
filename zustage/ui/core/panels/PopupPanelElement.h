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

    /// The open popups, the latest last. The back key hides that one.
    static const std::vector<PopupPanelElement*>& popupUIStack() { return stack(); }
    /// Takes every popup off the stack and asks it to hide, the latest first.
    static void clearPopupStacks();

    void hidePanel() override;

    /// Hides `beneath`, a button of the window under this popup that would stand where this popup's own close does,
    /// until this popup has really hidden. A button that is already hidden is left alone.
    void hideWhileShown(ButtonElement& beneath);

protected:
    PopupPanelElement() = default;

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void popSelf();
    /// Shows again what `hideWhileShown` hid.
    void showBeneath();

private:
    static std::vector<PopupPanelElement*>& stack();

    std::vector<ButtonElement*> hiddenBeneath;  // of screens, which live as long as the game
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
