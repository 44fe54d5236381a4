/*
 * Registers the floor detail state and names the panel that `PanelState` shows and hides.
 */
#include "game/flow/states/screens/FarmDetailState.h"

#include "game/flow/states/Registry.h"
#include "game/world/screens/FarmDetailUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(FarmDetailState);

UIPanelElement* FarmDetailState::myPanel() const {
    return &FarmDetailUIPanel::instance();
}

}  // namespace Kestin::Orvale
