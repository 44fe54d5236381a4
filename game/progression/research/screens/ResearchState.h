#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The research tree, reached from the world map.
class ResearchState final : public UIPanelGameState<ResearchState> {
public:
    ResearchState() : UIPanelGameState(ScreenSetup::fullScreen(GameState::UI_Research, GameState::UI_WorldMap)) {}

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
};

}  // namespace Kestin::Orvale
