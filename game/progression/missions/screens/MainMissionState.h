#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The chain of main missions, over the tower.
class MainMissionState final : public UIPanelGameState<MainMissionState> {
public:
    MainMissionState() : UIPanelGameState(ScreenSetup::overTower(GameState::UI_MainMission)) {}

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
