/*
 * Holds the elevator's waiting state before its first trip. Two paths lead from it to Move:
 * _Update checks the tutorial and the floors, and up to T7B_UpgradeTower a watch on the floor
 * records reacts to the very update that brings money. The watch lasts no longer than the state.
 */
#include "game/world/transport/ElevatorStates.h"

#include "game/flow/tutorial/TutorialController.h"
#include "game/world/progress/UserProfileController.h"
#include "platform/assets/ComponentRegistry.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(ElevatorStateMachine);
REGISTER_COMPONENT(ElevatorIdleState);
REGISTER_COMPONENT(ElevatorMoveState);
REGISTER_COMPONENT(ElevatorLoadMoneyState);
REGISTER_COMPONENT(ElevatorOffloadMoneyState);

namespace {

bool anyFloorHasMoney() {
    for (const FloorRecordPtr& floor : UserProfileController::instance().unlockedFloors())
        if (floor->currentMoney.sign() > 0)
            return true;
    return false;
}

}  // namespace

void ElevatorState::onCreate() {
    State::onCreate();
    vehicle = getComponent<Vehicle>();
}

void ElevatorIdleState::_onEnter(const ElevatorStateID* /*prevState*/, const Value& /*param*/) {
    const auto& profile = UserProfileController::instance();
    if (profile.tutorialProgressVar().getValue() > TutorialID::T7B_UpgradeTower)
        return;
    floorMoneyReg = profile.floorRecordMap()->registerUpdateOnly(
        [this](const StringIntPair&, const FloorRecordPtr& floor, const FloorRecordPtr&) {
            if (floor->currentMoney.sign() > 0)
                stateMachine->tryGoToState(ElevatorStateID::Move);
        });
}

void ElevatorIdleState::_Update(float /*deltaTime*/) {
    // Outside the tutorial it leaves even if the floors are empty; during it, an unlocked floor
    // must have money.
    if (!TutorialController::isActive() || anyFloorHasMoney())
        stateMachine->tryGoToState(ElevatorStateID::Move);
}

void ElevatorIdleState::clear() {
    ElevatorState::clear();
    // The callback captures this, so the watch must not outlast a clear.
    floorMoneyReg = {};
}

}  // namespace Kestin::Orvale
