/*
 * Links the evolution panel to its state, with no menu bars and no main camera.
 */
#include "game/flow/states/screens/EvolutionState.h"

#include "game/characters/evolution/screens/EvolutionUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/WorldMapState.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(EvolutionState);

EvolutionState::EvolutionState() : UIPanelGameState({.id = GameState::UI_Evolution}) {}

// The `back` of a setup holds only an id, and the world map is given a parameter here.
void EvolutionState::physicalBackButton() {
    goToStateIfCurrentState(GameState::UI_WorldMap, std::make_shared<WorldMapState::Param>(true));
}

UIPanelElement* EvolutionState::myPanel() const {
    return &EvolutionUIPanel::instance();
}

}  // namespace Kestin::Orvale
