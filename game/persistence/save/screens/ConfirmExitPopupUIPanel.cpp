/*
 * Stands between the back key and the end of the game: yes brings up the busy popup and saves
 * before quitting, no just hides the panel.
 */
#include "game/persistence/save/screens/ConfirmExitPopupUIPanel.h"

#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/world/progress/UserProfileController.h"
#include "platform/device/Application.h"

namespace Kestin::Orvale {

REGISTER_PANEL(ConfirmExitPopupUIPanel, "UI/Popup/confirmation_exit_popup_panel");

ConfirmExitPopupUIPanel& ConfirmExitPopupUIPanel::instance() {
    static auto& panel = *new ConfirmExitPopupUIPanel;
    return panel;
}

ConfirmExitPopupUIPanel::ConfirmExitPopupUIPanel() {
    attach<ButtonElement>("yesButton", [] { saveAndQuit(); });
    attach<ButtonElement>("noButton", [this] { hidePanel(); });
    setEnabled(false);
}

void ConfirmExitPopupUIPanel::saveAndQuit() {
    UserProfileController& profile = UserProfileController::instance();
    profile.startAccumulateIdleCash(profile.mapID());
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Saving", true);
    // The quit waits in the completion, as the save may still be running when `Save` returns. The
    // handler takes no result, so a failed save does not hold the game open.
    AutoSaveController::instance().Save(true).onComplete([] { Platform::Application::quit(); });
}

}  // namespace Kestin::Orvale
