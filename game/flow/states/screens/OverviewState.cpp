/*
 * Registers the tower income state and gives the base class the panel singleton that it shows.
 */
#include "game/flow/states/screens/OverviewState.h"

#include "game/flow/states/Registry.h"
#include "game/world/screens/OverviewUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(OverviewState);

UIPanelElement* OverviewState::myPanel() const {
    return &OverviewUIPanel::instance();
}

}  // namespace Kestin::Orvale
