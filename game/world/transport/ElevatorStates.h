/*
 * Names the elevator's states and assembles their classes. Idle has its own class, while moving
 * and both kinds of transfer come from the shared vehicle templates with ElevatorState as their
 * base. ElevatorState finds the Vehicle on its own object at creation.
 */
#pragma once

#include "game/world/transport/Vehicle.h"
#include "zustage/services/statemachine/SceneStateMachine.h"

namespace Kestin::Orvale {

struct ElevatorStateID final : StateID {
    using StateID::StateID;
    static const ElevatorStateID Idle, Move, LoadMoney, OffloadMoney;
};
// Defined outside the struct, because the type is still incomplete inside its own body. inline
// lets every file that includes this header share one definition.
inline const ElevatorStateID ElevatorStateID::Idle{0}, ElevatorStateID::Move{1}, ElevatorStateID::LoadMoney{2},
    ElevatorStateID::OffloadMoney{3};

using ElevatorStateMachine = SceneStateMachine<ElevatorStateID>;

class ElevatorState : public State<ElevatorStateID> {
protected:
    void onCreate() override;

    Handle<Vehicle> vehicle;
};

/// Before the first trip. A new player sees the elevator set out for their first money.
class ElevatorIdleState final : public ElevatorState {
public:
    const ElevatorStateID& state() const override { return ElevatorStateID::Idle; }
    void clear() override;

private:
    void _onEnter(const ElevatorStateID* prevState, const Value& param) override;
    void _Update(float deltaTime) override;
    void _onExit(const ElevatorStateID&) override { floorMoneyReg = {}; }

    Registration floorMoneyReg;
};

using ElevatorMoveState = VehicleMoveState<ElevatorState, ElevatorStateID::Move>;
using ElevatorLoadMoneyState = VehicleTransferState<ElevatorState, ElevatorStateID::LoadMoney>;
using ElevatorOffloadMoneyState = VehicleTransferState<ElevatorState, ElevatorStateID::OffloadMoney>;

}  // namespace Kestin::Orvale
