#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The expeditions, reached from the world map.
class ExpeditionState final : public UIPanelGameState<ExpeditionState> {
public:
    ExpeditionState() : UIPanelGameState(ScreenSetup::fullScreen(GameState::UI_Expedition, GameState::UI_WorldMap)) {}

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
};

}  // namespace Kestin::Orvale
