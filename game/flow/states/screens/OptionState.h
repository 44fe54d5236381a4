#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The options screen, over the tower. Its back key always returns to the tower.
class OptionState final : public UIPanelGameState<OptionState> {
public:
    OptionState() : UIPanelGameState(ScreenSetup::overTower(GameState::UI_Option)) {}

    void physicalBackButton() override { goToState(GameState::Battle); }

private:
    UIPanelElement* myPanel() const override;
    void onExit(GameState nextState) override;
};

}  // namespace Kestin::Orvale
