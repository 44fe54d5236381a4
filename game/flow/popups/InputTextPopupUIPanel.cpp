/*
 * Asks for a text and hands it back through a promise kept from `inquire` until the popup closes.
 * Confirm checks the length and resolves the promise, while `hidePanel` rejects whatever promise
 * it still finds. Both move it out of the member before they settle it, so one request cannot be
 * answered twice.
 */
#include "game/flow/popups/InputTextPopupUIPanel.h"

#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "zuengine/foundation/core/Utf8.h"

namespace Kestin::Orvale {

REGISTER_PANEL(InputTextPopupUIPanel, "UI/Popup/input_popup_panel");

InputTextPopupUIPanel& InputTextPopupUIPanel::instance() {
    static auto& panel = *new InputTextPopupUIPanel;
    return panel;
}

InputTextPopupUIPanel::InputTextPopupUIPanel() {
    attach<ButtonElement>("confirm", [this] { OnConfirmButtonClicked(); });
}

Future<std::string> InputTextPopupUIPanel::inquire(int minLength, int maxLength, const std::string& title,
                                                   const std::string& description, bool canCancel) {
    const Future<std::string> answer = promise.emplace().future();
    this->minLength = minLength;
    this->maxLength = maxLength;
    setProperty("title", title);
    setProperty("description", description);
    cancelButton.setEnabled(canCancel);
    showPanel();
    return answer;
}

void InputTextPopupUIPanel::hidePanel() {
    // On cancel the promise is still here and is rejected below. When confirm calls this method it
    // has already taken the promise, so the same steps only hide and clear the popup.
    const auto unanswered = std::exchange(promise, std::nullopt);
    SimplePopupPanel::hidePanel();
    nameInputField.setValue({});
    setProperty("description", std::string());
    if (unanswered)
        unanswered->reject(Exception("Force Clean Up"));
}

void InputTextPopupUIPanel::OnConfirmButtonClicked() {
    std::string text = Utf8::trim(nameInputField.currentValue());  // also the wide spaces of Asian keyboards
    // Both bounds are allowed: with 3 and 10, lengths 3 and 10 pass while 2 and 11 are refused.
    // Spaces alone are trimmed away and count as 0. A refused text leaves the promise and the
    // popup as they are, so the player can correct it.
    if (const int length = Utf8::length(text); length < minLength || length > maxLength) {
        ConfirmationPopupUIPanel::instance().inquire("Message_ErrorInvlidInputLength", "OK", ConfirmationType::Error);
        return;
    }
    // Hidden first, so that whoever gets the answer can ask again at once.
    const auto asked = std::exchange(promise, std::nullopt);
    hidePanel();
    if (asked)
        asked->resolve(std::move(text));
}

}  // namespace Kestin::Orvale
