#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The gacha screen, without the menu bars or the tower behind it. The tutorial walks through it.
class GachaState final : public UIPanelGameState<GachaState> {
public:
    GachaState();

    /// Also what the screen's own cancel button does.
    void physicalBackButton() override;

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
    void onExit(GameState nextState) override;
};

}  // namespace Kestin::Orvale
