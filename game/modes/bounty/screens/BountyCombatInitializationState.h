#pragma once

#include "game/flow/states/UIPanelGameState.h"
#include "game/modes/bounty/screens/BountyCombatInitializationStateParam.h"

#include <exception>
#include <functional>
#include <vector>

namespace Kestin::Orvale {

/// Loads the bounty fight's scene and templates behind the busy popup, and sets the fight up. When anything fails to
/// load, the player is told and goes back to the world map.
class BountyCombatInitializationState final : public UIPanelGameState<BountyCombatInitializationState> {
public:
    BountyCombatInitializationState() : UIPanelGameState({.id = GameState::BountyCombatInitialization}) {}

    /// What entering does with its parameter.
    void setUp(const BountyCombatInitializationStateParam& param);

private:
    void showPanel() override;
    void onExit(GameState nextState) override;

    void loadAssets(const BountyCombatInitializationStateParam& param, int thisEntry);
    void setUpLevel(const BountyCombatInitializationStateParam& param, int thisEntry);
    /// Runs the step, and turns what it throws into the failure of this entry.
    void failing(int thisEntry, const std::function<void()>& step);
    void fail(int thisEntry);
    bool stillCurrent(int thisEntry) const { return thisEntry == entry && isCurrentGameState(); }

    std::vector<Future<>> futures;  // what this entry waits for
    int entry = 0;                  // so that the loads of an earlier entry do nothing
};

}  // namespace Kestin::Orvale
