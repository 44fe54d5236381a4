#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The bounty board, reached from the world map.
class BountyMissionState final : public UIPanelGameState<BountyMissionState> {
public:
    BountyMissionState()
        : UIPanelGameState(ScreenSetup::fullScreen(GameState::UI_BountyMission, GameState::UI_WorldMap)) {}

    /// Straight back to the map, with no curtain.
    void physicalBackButton() override;

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
};

}  // namespace Kestin::Orvale
