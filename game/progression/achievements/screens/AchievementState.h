#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The achievements and the daily missions, over the tower.
class AchievementState final : public UIPanelGameState<AchievementState> {
public:
    AchievementState() : UIPanelGameState(ScreenSetup::overTower(GameState::UI_Achievement)) {}

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
