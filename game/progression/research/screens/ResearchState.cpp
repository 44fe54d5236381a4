/*
 * Ties the research game state to its panel and switches the RESEARCH notifier off each time the
 * panel is shown, after the base class has done its own showing.
 */
#include "game/progression/research/screens/ResearchState.h"

#include "game/flow/states/Registry.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/progression/research/screens/ResearchUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(ResearchState);

UIPanelElement* ResearchState::myPanel() const {
    return &ResearchUIPanel::instance();
}

void ResearchState::showPanel() {
    PanelState::showPanel();
    NotifyController::instance().setNotifier(NotifierID::RESEARCH, false);
}

}  // namespace Kestin::Orvale
