#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"
#include "zustage/ui/elements/InputElements.h"

#include <optional>
#include <string>

namespace Kestin::Orvale {

/// Asks the player to type a text of a bounded length.
class InputTextPopupUIPanel final : public SimplePopupPanel {
public:
    static InputTextPopupUIPanel& instance();

    /// Gives the trimmed text, or fails if the popup is closed without one.
    Future<std::string> inquire(int minLength, int maxLength, const std::string& title, const std::string& description,
                                bool canCancel);
    void hidePanel() override;

private:
    InputTextPopupUIPanel();

    void OnConfirmButtonClicked();

    ButtonElement& cancelButton = attach<ButtonElement>("cancel", [this] { hidePanel(); });
    ValueInputElement& nameInputField = attach<ValueInputElement>("InputField", "");
    std::optional<Promise<std::string>> promise;
    int minLength = 0;
    int maxLength = 0;
};

}  // namespace Kestin::Orvale
