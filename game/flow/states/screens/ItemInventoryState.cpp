/*
 * Ties the inventory state to its panel singleton and lets callers reach a tab whether or not the
 * screen is up.
 */
#include "game/flow/states/screens/ItemInventoryState.h"

#include "game/characters/inventory/screens/ItemInventoryUIPanel.h"
#include "game/flow/states/Registry.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(ItemInventoryState);

void ItemInventoryState::open(ItemInventoryTab tab) {
    auto& machine = GameStateMachine::instance();
    // While this state is current, the panel turns the page itself and no Param is made.
    if (machine.currentState() == GameState::UI_ItemInventory)
        ItemInventoryUIPanel::instance().goToState(tab);
    else
        machine.goToState(GameState::UI_ItemInventory, std::make_shared<Param>(tab));
}

UIPanelElement* ItemInventoryState::myPanel() const {
    return &ItemInventoryUIPanel::instance();
}

}  // namespace Kestin::Orvale
