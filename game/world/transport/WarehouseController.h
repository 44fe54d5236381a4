/*
 * Declares the building that owns the elevator's visit to a map: initialize brings the elevator
 * and its manager in, and clear sends them away.
 */
#pragma once

#include "game/world/transport/BuildingController.h"

namespace Kestin::Orvale {

class ElevatorController;
class WarehouseUIPanel;

/// The building over the shaft, with the elevator and its manager.
class WarehouseController final : public BuildingController {
public:
    WarehouseController();
    // Defined in the source file, since the panel's type is incomplete here.
    ~WarehouseController() override;

    void initialize(const std::string& mapID);
    void clear() override;

private:
    void onCreate() override;
    const ModifierSkill& skillOf(const CharacterItem& manager) const override;

    Handle<Transform> elevatorManagerSpawnPoint;
    Handle<Transform> elevatorStartPoint;

    // Borrowed from the template pool between initialize and clear.
    Handle<ElevatorController> elevator;
    std::unique_ptr<WarehouseUIPanel> panel;

    DESCRIBE_FIELDS(WarehouseController, (Component), elevatorManagerSpawnPoint, elevatorStartPoint)
};

}  // namespace Kestin::Orvale
