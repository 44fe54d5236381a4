/*
 * Ties the options state to its panel, and empties the popup stacks on leaving, before the base
 * state's own exit runs.
 */
#include "game/flow/states/screens/OptionState.h"

#include "game/persistence/options/screens/OptionUIPanel.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(OptionState);

UIPanelElement* OptionState::myPanel() const {
    return &OptionUIPanel::instance();
}

void OptionState::onExit(GameState nextState) {
    PopupPanelElement::clearPopupStacks();
    PanelState::onExit(nextState);
}

}  // namespace Kestin::Orvale
