#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The garden, reached from the world map.
class GardenState final : public UIPanelGameState<GardenState> {
public:
    GardenState() : UIPanelGameState(ScreenSetup::fullScreen(GameState::UI_Garden, GameState::UI_WorldMap)) {}

    /// Back to the world map, whatever is shown.
    void leave();

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
};

}  // namespace Kestin::Orvale
