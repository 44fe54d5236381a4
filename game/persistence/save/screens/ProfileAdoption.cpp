/*
 * Hands an adopted profile to the save handler and, by the way that save ended, restarts the game
 * or shows the error.
 */
#include "game/persistence/save/screens/ProfileAdoption.h"

#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale::ProfileAdoption {

bool restartsAfter(const Validation<bool>& saved) {
    if (!saved.hasException())
        return true;
    const auto* told = exceptionAs<LocalizedException>(saved.exception());
    // Two keys alone prevent the restart: `Exception_DiskFull` gives false, while an error with
    // another key, or one that is no `LocalizedException`, gives true.
    return !told || (told->key() != "Exception_DiskFull" && told->key() != "Exception_FailedToSave");
}

void adopt(const ProfileData& profile, bool toCloud) {
    // Done before the request, so that no waiting save of the former progress can follow the
    // adopted one.
    SaveLoadHandler::ClearSaveQueue();
    if (toCloud)
        LoadingPopupUIPanel::instance().inquire("LoadingLabel_Saving", true);
    SaveLoadHandler::requestSaveGame(profile, toCloud).onComplete([toCloud](const Validation<bool>& saved) {
        if (toCloud)
            LoadingPopupUIPanel::instance().hidePanel();
        if (restartsAfter(saved))
            GameStateMachine::instance().goToState(GameState::ResetUser);
        else
            ConfirmationPopupUIPanel::instance().showException(saved.exception());
    });
}

}  // namespace Kestin::Orvale::ProfileAdoption
