#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The income of the whole tower, stage by stage.
class OverviewState final : public UIPanelGameState<OverviewState> {
public:
    OverviewState() : UIPanelGameState(ScreenSetup::overTower(GameState::UI_Overview)) {}

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
