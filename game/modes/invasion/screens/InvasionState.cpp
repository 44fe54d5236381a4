#include "game/modes/invasion/screens/InvasionState.h"

#include "game/flow/states/Registry.h"
#include "game/modes/invasion/screens/InvasionUIPanel.h"
#include "zustage/services/assets/SpriteAtlasManager.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(InvasionState);

void InvasionState::physicalBackButton() {
    // Until the screen is up, whatever page it last showed is not on show.
    if (InvasionUIPanel& panel = InvasionUIPanel::instance(); !panel.enabled() || !panel.backOnePage())
        leave();
}

void InvasionState::leave() {
    UIPanelGameState::physicalBackButton();
}

UIPanelElement* InvasionState::myPanel() const {
    return &InvasionUIPanel::instance();
}

void InvasionState::onExit(GameState nextState) {
    InvasionUIPanel::instance().dropDisplayNameAsk();
    UIPanelGameState::onExit(nextState);
}

Future<bool> InvasionState::preloadAction() {
    return SpriteAtlasManager::instance().loadAtlas("Atlas/iap");
}

}  // namespace Kestin::Orvale
