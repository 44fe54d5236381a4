/*
 * Ties the invasion's panel to the game's states, with its art loaded beforehand.
 */
#include "game/modes/invasion/screens/InvasionState.h"

#include "game/flow/states/Registry.h"
#include "game/modes/invasion/screens/InvasionUIPanel.h"
#include "zustage/services/assets/SpriteAtlasManager.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(InvasionState);

void InvasionState::leave() {
    UIPanelGameState::physicalBackButton();
}

UIPanelElement* InvasionState::myPanel() const {
    return &InvasionUIPanel::instance();
}

// The question for a name is dropped before the base class leaves, so that its popup does not
// outlast the screen.
void InvasionState::onExit(GameState nextState) {
    InvasionUIPanel::instance().dropDisplayNameAsk();
    UIPanelGameState::onExit(nextState);
}

Future<bool> InvasionState::preloadAction() {
    return SpriteAtlasManager::instance().loadAtlas("Atlas/iap");
}

}  // namespace Kestin::Orvale
