/*
 * Moves the game from state to state. `initialize` fills the machine from the registry and must
 * run before the first `goToState`, which needs the states to be there. `backButton` passes the
 * back key down a chain that ends at the current state, and `onResetUser` hooks two steps to the
 * two sides of the change into `ResetUser`.
 */
#include "game/flow/states/GameStateMachine.h"

#include "game/flow/states/Registry.h"
#include "game/flow/states/UIPanelGameState.h"
#include "zuengine/foundation/core/Enums.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

namespace Kestin::Orvale {
namespace {

// The listener hears each change but runs the step only when the destination is `ResetUser`. An
// empty step adds no listener, since calling an empty `std::function` throws.
void callOnReset(Relay<GameState, GameState>& changes, std::function<void()> step) {
    if (!step)
        return;
    changes.addListener([step = std::move(step)](GameState, GameState to) {
        if (to == GameState::ResetUser)
            step();
    });
}

}  // namespace

GameStateMachine& GameStateMachine::instance() {
    static auto& machine = *new GameStateMachine;
    return machine;
}

void GameStateMachine::initialize() {
    for (const Registry::StateGetter getState : Registry::states()) {
        const Registry::StatePtr state = getState();
        // The comparison is strict, so `BattleInitialization` itself goes into "Gameplay",
        // although `isBootState` counts it among the boot states. Unregistering "Bootstrapping"
        // therefore leaves it in place.
        registerState(state, state->stateId() < GameState::BattleInitialization ? "Bootstrapping" : "Gameplay");
    }
}

void GameStateMachine::registerState(std::shared_ptr<FlowState> state, std::string groupName) {
    stateMachine.registerState(std::move(state), std::move(groupName));
}

void GameStateMachine::goToState(GameState state, StateParamPtr param) {
    stateMachine.changeState(state, std::move(param));
}

void GameStateMachine::goToStateSafe(GameState state, StateParamPtr param) {
    if (state != currentState())
        goToState(state, std::move(param));
}

GameState GameStateMachine::currentState() const {
    return isInit() ? stateMachine.currentGameState()->stateId() : GameState::None;
}

GameStateMachine::FlowState* GameStateMachine::tryGetState(GameState state) const {
    return stateMachine.tryGetState(state);
}

GameStateMachine::FlowState* GameStateMachine::tryGetStateByName(std::string_view name) const {
    const std::optional<GameState> state = tryParseEnum<GameState>(name, true);
    return state ? tryGetState(*state) : nullptr;
}

void GameStateMachine::backButton() {
    // With `allowBackButton` off, the key still gets through when `isOverBusy` holds.
    // `forceDisableBackButton` stops it in either case.
    if (forceDisableBackButton || (!allowBackButton && !PopupPanelElement::isOverBusy()))
        return;
    if (PopupPanelElement::takeBackKey())
        return;
    FlowState* state = stateMachine.currentGameState();
    // A page turned back uses up the key. A state that is no `PanelState`, or whose panel has no
    // page to go back to, falls through to `physicalBackButton`.
    if (const auto* screen = dynamic_cast<const PanelState*>(state); screen && screen->goBackAPage())
        return;
    if (state)
        state->physicalBackButton();
}

void GameStateMachine::onResetUser(std::function<void()> release, std::function<void()> clear) {
    callOnReset(onBeforeChangeStateFromTo(), std::move(release));
    callOnReset(onChangedStateFromTo(), std::move(clear));
}

}  // namespace Kestin::Orvale
