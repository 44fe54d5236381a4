/*
 * Connects the expedition panel to the game's states. Showing the panel first turns off the mode's
 * notifier, so the player is no longer called to a screen already open.
 */
#include "game/modes/expeditions/screens/ExpeditionState.h"

#include "game/flow/states/Registry.h"
#include "game/modes/expeditions/screens/ExpeditionUIPanel.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(ExpeditionState);

UIPanelElement* ExpeditionState::myPanel() const {
    return &ExpeditionUIPanel::instance();
}

void ExpeditionState::showPanel() {
    NotifyController::instance().setNotifier(NotifierID::EXPEDITION, false);
    PanelState::showPanel();
}

}  // namespace Kestin::Orvale
