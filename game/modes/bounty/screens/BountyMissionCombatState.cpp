/*
 * Ties the bounty fight to the game's states: it names the panel to show, passes a loss on to the
 * fight controller, and tidies up the fight and the camera on leaving.
 */
#include "game/modes/bounty/screens/BountyMissionCombatState.h"

#include "game/flow/camera/BountyCameraController.h"
#include "game/flow/states/Registry.h"
#include "game/modes/bounty/combat/BountyCombatController.h"
#include "game/modes/bounty/screens/BountyMissionCombatUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(BountyMissionCombatState);

void BountyMissionCombatState::BountyMissionLose() {
    BountyCombatController::instance().handleGameOver();
}

UIPanelElement* BountyMissionCombatState::myPanel() const {
    return &BountyMissionCombatUIPanel::instance();
}

void BountyMissionCombatState::onExit(GameState nextState) {
    // Leaving must also work with no fight there, hence the lookup that may give null.
    if (BountyCombatController* fight = BountyCombatController::tryGetInstance())
        fight->cleanUp();
    BountyCameraController::instance().ResetCameraPosition();
    BountyCameraController::instance().SetCameraControl(false);
    PanelState::onExit(nextState);
}

}  // namespace Kestin::Orvale
