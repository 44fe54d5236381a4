#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The bounty fight under way. Its back key does nothing: the fight is left through its own buttons.
class BountyMissionCombatState final : public UIPanelGameState<BountyMissionCombatState> {
public:
    BountyMissionCombatState() : UIPanelGameState({.id = GameState::BountyCombat}) {}

    /// A monster has reached the finishing line.
    static void BountyMissionLose();

private:
    UIPanelElement* myPanel() const override;
    void onExit(GameState nextState) override;
};

}  // namespace Kestin::Orvale
