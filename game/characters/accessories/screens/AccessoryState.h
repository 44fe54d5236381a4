#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The accessories of the buildings, reached from the world map.
class AccessoryState final : public UIPanelGameState<AccessoryState> {
public:
    AccessoryState() : UIPanelGameState({.id = GameState::UI_Accessory}) {}

    /// Back to the world map, without waiting for its curtain.
    void physicalBackButton() override;

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
