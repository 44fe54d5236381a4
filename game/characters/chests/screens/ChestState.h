#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The chests, reached from the world map.
class ChestState final : public UIPanelGameState<ChestState> {
public:
    ChestState() : UIPanelGameState({.id = GameState::UI_Chest}) {}

    /// Back to the world map, without waiting for its curtain.
    void physicalBackButton() override;

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
