#pragma once

#include "game/flow/states/UIPanelGameState.h"

#include <optional>

namespace Kestin::Orvale {

/// The dark screen of a game that has been left alone. Nothing is uploaded while it shows.
class PowerSavingState final : public UIPanelGameState<PowerSavingState> {
public:
    PowerSavingState() : UIPanelGameState(ScreenSetup::fullScreen(GameState::UI_PowerSaving, GameState::Battle)) {}

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
    void onExit(GameState nextState) override;

    std::optional<bool> suspendedCloudSaving;
};

}  // namespace Kestin::Orvale
