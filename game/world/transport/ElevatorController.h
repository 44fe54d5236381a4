#pragma once

#include "game/world/transport/ElevatorStates.h"
#include "zustage/services/statemachine/SceneStateController.h"

#include <memory>

namespace Kestin::Orvale {

struct ElevatorRecord;
class ElevatorUIPanel;
class WarehouseController;

/// The elevator. It visits the unlocked floors from the top down and takes what it can of their piles; when it is full
/// or has seen the last of them, it brings everything up to the warehouse.
class ElevatorController final : public PoolableSceneStateController<ElevatorStateMachine>, public Vehicle {
public:
    ElevatorController();
    ~ElevatorController() override;

    /// It must stand at its stop in the warehouse. It goes on from the floor and with the money of its record.
    void initialize(const WarehouseController& ctrl);
    void start() override;
    void clear() override;

    /// Negative when a skill has ended and left it overloaded.
    BigInteger availableLoad() const { return maxLoad - currentMoney; }
    void move(float deltaTime) override;

private:
    void onCreate() override;
    void OnStateEnter(const ElevatorStateID& after);
    void OnStateExit(const ElevatorStateID& before);

    void follow(const ElevatorRecord& record);
    void updateStats();
    void GoToNextFloor();
    void gotoWarehouse();
    void arriveAtWarehouse();
    void arriveAtFloor();

    int level = 1;
    BigInteger currentMoney;
    int currentFloorNumber = 0;  // where it is, or is bound for; 0 is the warehouse
    Vector3 elevatorStartPos{0};
    std::unique_ptr<ElevatorUIPanel> panel;
};

}  // namespace Kestin::Orvale
