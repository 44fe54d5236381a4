/*
 * Names the four states of a transporter and gives each a class. Only idling is written out here;
 * travelling and the two money transfers come from templates that the vehicles share, with the
 * transporter's base state and an id filled in. A transfer always hands over to Move, and the
 * vehicle's own move() then decides what follows.
 */
#pragma once

#include "game/world/tower/AnimatedSceneStateController.h"
#include "game/world/transport/Vehicle.h"

namespace Kestin::Orvale {

struct TransporterStateID final : StateID {
    using StateID::StateID;
    static const TransporterStateID Idle, Move, LoadMoney, OffloadMoney;
};
// Defined after the struct, which is still incomplete inside its own braces. Being inline, they
// are one object in the whole program, and the state templates below take them by reference.
inline const TransporterStateID TransporterStateID::Idle{0}, TransporterStateID::Move{1},
    TransporterStateID::LoadMoney{2}, TransporterStateID::OffloadMoney{3};

using TransporterStateMachine = SceneStateMachine<TransporterStateID>;

class TransporterState : public AnimatedCharacterState<TransporterStateID> {
protected:
    void onCreate() override;

    Handle<Vehicle> vehicle;
};

/// Before the first trip. A new player sees the transporter set out when the elevator has its first load.
class TransporterIdleState final : public TransporterState {
public:
    const TransporterStateID& state() const override { return TransporterStateID::Idle; }
    void clear() override;

private:
    void _onEnter(const TransporterStateID* prevState, const Value& param) override;
    void _Update(float deltaTime) override;
    // Without this, a later load of the elevator would ask for Move in the middle of a trip.
    void _onExit(const TransporterStateID&) override { elevatorMoneyReg = {}; }

    Registration elevatorMoneyReg;
};

using TransporterMoveState = VehicleMoveState<TransporterState, TransporterStateID::Move>;
using TransporterLoadMoneyState = VehicleTransferState<TransporterState, TransporterStateID::LoadMoney>;
using TransporterOffloadMoneyState = VehicleTransferState<TransporterState, TransporterStateID::OffloadMoney>;

}  // namespace Kestin::Orvale
