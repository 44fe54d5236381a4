/*
 * Registers the main mission screen as a game state and ties it to the shared panel that shows it.
 */
#include "game/progression/missions/screens/MainMissionState.h"

#include "game/flow/states/Registry.h"
#include "game/progression/missions/screens/MainMissionUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(MainMissionState);

UIPanelElement* MainMissionState::myPanel() const {
    return &MainMissionUIPanel::instance();
}

}  // namespace Kestin::Orvale
