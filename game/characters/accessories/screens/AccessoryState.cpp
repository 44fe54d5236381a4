/*
 * Registers the accessory screen as a game state that shows the single AccessoryUIPanel and whose
 * back button asks for the world map.
 */
#include "game/characters/accessories/screens/AccessoryState.h"

#include "game/characters/accessories/screens/AccessoryUIPanel.h"
#include "game/flow/states/screens/WorldMapState.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(AccessoryState);

void AccessoryState::physicalBackButton() {
    goToStateIfCurrentState(GameState::UI_WorldMap, std::make_shared<WorldMapState::Param>(true));
}

UIPanelElement* AccessoryState::myPanel() const {
    return &AccessoryUIPanel::instance();
}

}  // namespace Kestin::Orvale
