#include "game/flow/popups/InputTextPopupUIPanel.h"

#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "zuengine/foundation/core/Utf8.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

/// Also of the wide spaces that an Asian keyboard types.
std::string withoutOuterSpaces(std::string_view text) {
    std::u32string letters = Utf8::decode(text);
    while (!letters.empty() && Utf8::isWhiteSpace(letters.back()))
        letters.pop_back();
    letters.erase(letters.begin(), std::ranges::find_if_not(letters, Utf8::isWhiteSpace));
    return Utf8::encode(letters);
}

}  // namespace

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
    const auto unanswered = std::exchange(promise, std::nullopt);
    SimplePopupPanel::hidePanel();
    nameInputField.setValue({});
    setProperty("description", std::string());
    if (unanswered)
        unanswered->reject(Exception("Force Clean Up"));
}

void InputTextPopupUIPanel::OnConfirmButtonClicked() {
    std::string text = withoutOuterSpaces(nameInputField.currentValue());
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
