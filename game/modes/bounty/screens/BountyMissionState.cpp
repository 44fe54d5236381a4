/*
 * Connects the bounty board to the game's states and clears its notifier when the board is shown.
 */
#include "game/modes/bounty/screens/BountyMissionState.h"

#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/WorldMapState.h"
#include "game/modes/bounty/screens/BountyMissionUIPanel.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(BountyMissionState);

void BountyMissionState::physicalBackButton() {
    // The jump happens only while this state is the current one, so a second press during the
    // change does nothing. The board's own back button comes through here too.
    goToStateIfCurrentState(GameState::UI_WorldMap, std::make_shared<WorldMapState::Param>(true));
}

UIPanelElement* BountyMissionState::myPanel() const {
    return &BountyMissionUIPanel::instance();
}

void BountyMissionState::showPanel() {
    PanelState::showPanel();
    NotifyController::instance().setNotifier(NotifierID::BOUNTY_MISSION, false);
}

}  // namespace Kestin::Orvale
