#pragma once

#include "game/flow/states/SingletonGameFlowState.h"
#include "zuengine/concurrent/Future.h"

#include <functional>

namespace Kestin::Orvale {

/// A step that works behind the loading screen and moves on by itself. Derive through BootState.
class BootStep : public GameStateMachine::FlowState {
protected:
    virtual void run() = 0;

    void onEnter() final;
    void onExit(GameState nextState) override;

    /// Runs `next` once the work has succeeded. A failure of either is logged and ends the boot, and the loading screen
    /// says so.
    static void then(const Future<>& work, std::function<void()> next);
    void goToStateAfter(const Future<>& work, GameState next);
};

template <class Self, GameState id>
class BootState : public SingletonGameFlowState<Self, BootStep> {
public:
    GameState stateId() const final { return id; }
};

}  // namespace Kestin::Orvale
