#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(ItemInventoryTab, Boosts, InstantCash, Souls, Overview)

/// The player's items.
class ItemInventoryState final : public UIPanelGameState<ItemInventoryState> {
public:
    struct Param : StateParamOf<Param> {
        explicit Param(ItemInventoryTab state = ItemInventoryTab::Boosts) : state(state) {}

        ItemInventoryTab state;
    };

    ItemInventoryState() : UIPanelGameState(ScreenSetup::overTower(GameState::UI_ItemInventory)) {}

    /// Shows that tab: on the open screen at once, otherwise by entering the state.
    static void open(ItemInventoryTab tab);

    /// Out of the satchel from any page, as its close button goes.
    void close() { PanelState::physicalBackButton(); }

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
