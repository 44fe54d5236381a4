#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The weekly invasion, reached from the world map once the event has been fetched.
class InvasionState final : public UIPanelGameState<InvasionState> {
public:
    InvasionState() : UIPanelGameState(ScreenSetup::fullScreen(GameState::UI_Invasion, GameState::UI_WorldMap)) {}

    /// Off to the world map, from whatever page.
    void leave();

private:
    UIPanelElement* myPanel() const override;
    void onExit(GameState nextState) override;
    /// The shop's art, for the banners of the badge shop.
    Future<bool> preloadAction() override;
};

}  // namespace Kestin::Orvale
