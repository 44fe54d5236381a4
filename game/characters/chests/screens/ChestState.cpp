/*
 * Registers the chest screen as a game state that shows the single ChestUIPanel and whose back
 * button asks for the world map.
 */
#include "game/characters/chests/screens/ChestState.h"

#include "game/characters/chests/screens/ChestUIPanel.h"
#include "game/flow/states/screens/WorldMapState.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(ChestState);

void ChestState::physicalBackButton() {
    goToStateIfCurrentState(GameState::UI_WorldMap, std::make_shared<WorldMapState::Param>(true));
}

UIPanelElement* ChestState::myPanel() const {
    return &ChestUIPanel::instance();
}

}  // namespace Kestin::Orvale
