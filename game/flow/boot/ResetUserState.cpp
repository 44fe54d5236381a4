#include "game/flow/boot/BootState.h"
#include "game/flow/boot/LocalSaveCheck.h"
#include "game/flow/loading/LoadingUIPanel.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/tower/OrvaleController.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

namespace Kestin::Orvale {
namespace {

/// Wipes the running game and builds it again from the save file, which has just been replaced or deleted. The
/// controllers empty themselves right after `run`.
class ResetUserState final : public BootState<ResetUserState, GameState::ResetUser> {
    void run() override {
        LoadingUIPanel::instance().showPanel(false, "Loading_Reset");
        OrvaleController::instance().clear();
        IdleCashController::instance().terminate();
        if (TutorialController::isActive())
            TutorialController::instance()->goToStep(TutorialStateID::CleanUp);
        PopupPanelElement::clearPopupStacks();
        SaveLoadHandler::ClearSaveQueue();
        wait.dispatch();
        wait = FrameTimeScheduler::Shared().addTask(
            1, [this] { goToStateAfter(LocalSaveCheck::run(), GameState::TutorialCheck); });
    }

    void onExit(GameState /*nextState*/) override { AutoSaveController::instance().resetTimer(); }

    TaskCancelAction wait;
};

REGISTER_GAME_STATE(ResetUserState);

}  // namespace
}  // namespace Kestin::Orvale
