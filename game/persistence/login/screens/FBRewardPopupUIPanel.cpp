/*
 * Supplies the popup's single shared instance and the action its button runs after a successful
 * link. That action looks the popup up again when it runs and captures nothing, so it does not
 * depend on the button still existing.
 */
#include "game/persistence/login/screens/FBRewardPopupUIPanel.h"

#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/states/Registry.h"

#include <algorithm>

namespace Kestin::Orvale {

REGISTER_PANEL(FBRewardPopupUIPanel, "UI/Popup/FBReward/fb_reward_popup_panel");

UIElement::Action FBRewardPopupUIPanel::PlatformButtonElement::linkedAction() const {
    return [] {
        // A link that took another account's progress has restarted the game, which closed every popup.
        FBRewardPopupUIPanel& popup = FBRewardPopupUIPanel::instance();
        if (std::ranges::find(popupUIStack(), &popup) != popupUIStack().end())
            popup.hidePanel();
        // Shown whether or not the popup was still open, and after it has been closed.
        ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
    };
}

FBRewardPopupUIPanel& FBRewardPopupUIPanel::instance() {
    static auto& panel = *new FBRewardPopupUIPanel;
    return panel;
}

FBRewardPopupUIPanel::FBRewardPopupUIPanel() {
    setEnabled(false);
}

}  // namespace Kestin::Orvale
