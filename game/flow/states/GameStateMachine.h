#pragma once

#include "game/flow/states/GameState.h"
#include "zustage/services/statemachine/StateMachine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Kestin::Orvale {

/// The one machine through which every boot step and every change of screen passes.
class GameStateMachine {
public:
    using FlowState = GameFlowState<GameState>;

    static GameStateMachine& instance();

    /// Registers every state that has a REGISTER_GAME_STATE.
    void initialize();
    void registerState(std::shared_ptr<FlowState> state, std::string groupName);
    /// Leaves the current state and forgets those of the group, whose ids other states may then take.
    void unregisterGroup(const std::string& groupName) { stateMachine.unregisterGroup(groupName); }
    void start() { goToState(GameState::Bootstrapping); }

    void goToState(GameState state, StateParamPtr param = nullptr);
    /// Does nothing if the state is current already.
    void goToStateSafe(GameState state, StateParamPtr param = nullptr);

    /// `None` until the machine has started.
    GameState currentState() const;
    bool isInit() const { return stateMachine.currentGameState() != nullptr; }

    // These give null if there is no such state.
    FlowState* tryGetState(GameState state) const;
    FlowState* tryGetStateByName(std::string_view name) const;
    template <class T>
    T* tryGetCurrentStateAs() const {
        return dynamic_cast<T*>(stateMachine.currentGameState());
    }

    // Listeners take the previous id and the new one, and run from the newest to the oldest.
    Relay<GameState, GameState>& onBeforeChangeStateFromTo() { return stateMachine.onBeforeChangeStateFromTo(); }
    Relay<GameState, GameState>& onChangedStateFromTo() { return stateMachine.onChangedStateFromTo(); }

    /// The reset protocol, which a controller joins in its constructor. Just before `ResetUser` is entered, `release`
    /// cancels its timers and drops its subscriptions; just after, `clear` empties its data. So no controller hears
    /// another one being emptied. Either may be null.
    void onResetUser(std::function<void()> release, std::function<void()> clear);

    /// Gives the key to the popups, or else to the page that the current screen shows, or else lets the state go back.
    void backButton();

    /// The back key works only while it is allowed and not forced off. Busy popups switch the first flag, which holds
    /// back nothing from a popup that opens over them, and the tutorial the second.
    bool allowBackButton = false;
    bool forceDisableBackButton = false;

private:
    GameStateMachine() = default;

    StateMachine<GameState> stateMachine;
};

}  // namespace Kestin::Orvale
