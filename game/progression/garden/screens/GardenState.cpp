/*
 * Presents the garden panel as a game state whose way out is the world map.
 */
#include "game/progression/garden/screens/GardenState.h"

#include "game/flow/states/Registry.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/progression/garden/screens/GardenUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(GardenState);

void GardenState::leave() {
    goToState(GameState::UI_WorldMap);
}

UIPanelElement* GardenState::myPanel() const {
    return &GardenUIPanel::instance();
}

void GardenState::showPanel() {
    PanelState::showPanel();
    // Seeing the garden is enough to put its notifier out, whether or not the player does anything
    // there. This happens on each showing.
    NotifyController::instance().setNotifier(NotifierID::GARDEN, false);
}

}  // namespace Kestin::Orvale
