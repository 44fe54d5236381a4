#include "game/persistence/login/screens/FBRewardPopupUIPanel.h"

#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/states/Registry.h"

namespace Kestin::Orvale {

REGISTER_PANEL(FBRewardPopupUIPanel, "UI/Popup/FBReward/fb_reward_popup_panel");

void FBRewardPopupUIPanel::PlatformButtonElement::onLinked() {
    FBRewardPopupUIPanel::instance().hidePanel();
    ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
}

FBRewardPopupUIPanel& FBRewardPopupUIPanel::instance() {
    static auto& panel = *new FBRewardPopupUIPanel;
    return panel;
}

FBRewardPopupUIPanel::FBRewardPopupUIPanel() {
    setEnabled(false);
}

}  // namespace Kestin::Orvale
