/*
 * Holds a transporter back before its first trip and then asks its state machine for Move. Two
 * things can ask: the idle state's own update, on any step where no tutorial is active, and a
 * watch on the elevator's record, set up on entry only while the player has not passed a certain
 * tutorial step.
 */
#include "game/world/transport/TransporterStates.h"

#include "game/flow/tutorial/TutorialController.h"
#include "game/world/progress/UserProfileController.h"
#include "platform/assets/ComponentRegistry.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(TransporterStateMachine);
REGISTER_COMPONENT(TransporterIdleState);
REGISTER_COMPONENT(TransporterMoveState);
REGISTER_COMPONENT(TransporterLoadMoneyState);
REGISTER_COMPONENT(TransporterOffloadMoneyState);

void TransporterState::onCreate() {
    AnimatedCharacterState::onCreate();
    vehicle = getComponent<Vehicle>();
}

void TransporterIdleState::_onEnter(const TransporterStateID* prevState, const Value& param) {
    TransporterState::_onEnter(prevState, param);
    const auto& profile = UserProfileController::instance();
    // Past this step no watch is set, and the transporter leaves only through _Update.
    if (profile.tutorialProgressVar().getValue() > TutorialID::T7B_UpgradeTower)
        return;
    elevatorMoneyReg = profile.elevatorRecordMap()->monitorUpdateOnly(
        profile.mapID(), [this](const ElevatorRecordPtr& elevator, const ElevatorRecordPtr&) {
            // The record can also change while it holds no money, and such an update must not
            // start a trip.
            if (elevator->elevatorCurrentMoney.sign() > 0)
                stateMachine->tryGoToState(TransporterStateID::Move);
        });
}

void TransporterIdleState::_Update(float /*deltaTime*/) {
    if (!TutorialController::isActive())
        stateMachine->tryGoToState(TransporterStateID::Move);
}

void TransporterIdleState::clear() {
    TransporterState::clear();
    // The callback holds this state, so the watch is dropped here as well as in _onExit, in case
    // the state is cleared while still idle.
    elevatorMoneyReg = {};
}

}  // namespace Kestin::Orvale
