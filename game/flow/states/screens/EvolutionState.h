#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The screen where agents are awakened, trained and turned into souls. It is reached from the world map.
class EvolutionState final : public UIPanelGameState<EvolutionState> {
public:
    EvolutionState();

    void physicalBackButton() override;

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
