#include "game/modes/invasion/screens/InvasionState.h"

#include "game/flow/states/Registry.h"
#include "game/modes/invasion/screens/InvasionUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(InvasionState);

UIPanelElement* InvasionState::myPanel() const {
    return &InvasionUIPanel::instance();
}

}  // namespace Kestin::Orvale
