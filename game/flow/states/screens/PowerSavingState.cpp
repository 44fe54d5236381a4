/*
 * Holds cloud saving off while the dark screen shows. Entering swaps the setting for false and
 * keeps the old value in an optional; leaving puts it back and then saves.
 */
#include "game/flow/states/screens/PowerSavingState.h"

#include "game/flow/idle/PowerSavingUIPanel.h"
#include "game/persistence/save/AutoSaveController.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

#include <utility>

namespace Kestin::Orvale {

REGISTER_GAME_STATE(PowerSavingState);

UIPanelElement* PowerSavingState::myPanel() const {
    return &PowerSavingUIPanel::instance();
}

void PowerSavingState::showPanel() {
    PanelState::showPanel();
    PopupPanelElement::clearPopupStacks();
    suspendedCloudSaving = std::exchange(AutoSaveController::instance().cloudsavePref, false);
}

void PowerSavingState::onExit(GameState nextState) {
    AutoSaveController& autoSave = AutoSaveController::instance();
    // Emptying the optional limits the restore to one per showing; an exit with nothing suspended
    // leaves the setting as it is.
    if (const std::optional<bool> before = std::exchange(suspendedCloudSaving, std::nullopt))
        autoSave.cloudsavePref = *before;
    autoSave.Save().onFailure([](const std::exception_ptr& failure) { Logging::logError(describe(failure)); });
    PanelState::onExit(nextState);
}

}  // namespace Kestin::Orvale
