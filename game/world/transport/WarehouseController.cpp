/*
 * Brings the warehouse of one map to life and takes it down again. Creation binds the panel and
 * the two points in the scene; initialize then fetches the map's elevator from the template pool,
 * starts it and puts the recorded manager in place. From then on a watch on the elevator's record
 * replaces the manager when another is assigned, until clear gives the elevator back.
 */
#include "game/world/transport/WarehouseController.h"

#include "game/characters/skills/CharacterSkill.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/screens/BuildingUIPanels.h"
#include "game/world/tower/WorldObjects.h"
#include "game/world/transport/ElevatorController.h"
#include "platform/assets/ComponentRegistry.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(WarehouseController);

WarehouseController::WarehouseController()
    : BuildingController(CharacterType::ElevatorManager, AccessoryType::Elevator) {}
// Defaulted here, where WarehouseUIPanel is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
WarehouseController::~WarehouseController() = default;

void WarehouseController::onCreate() {
    panel = std::make_unique<WarehouseUIPanel>();
    WorldObjects::bindOverlay(*this, *panel);
    WorldObjects::findPoint(*this, elevatorManagerSpawnPoint, "elevatorManagerSpawnPoint");
    WorldObjects::findPoint(*this, elevatorStartPoint, "elevatorStartPoint");
}

void WarehouseController::initialize(const std::string& mapID) {
    auto& profile = UserProfileController::instance();
    enterWorld(mapID);
    panel->initialize(mapID, modifierMap());

    // The path comes from the map's own entry, so maps can have different elevators.
    const std::string& elevatorPath = WorldInfoManager::instance().at(mapID).elevatorPath;
    elevator = TemplatePoolManager::instance().getTemplateInstance<ElevatorController>(elevatorPath);
    WorldObjects::placeUnder(*elevator, *elevatorStartPoint);
    elevator->initialize(*this);
    // Activated last, so that it is already placed and initialized when it starts to run.
    elevator->sceneObject().setActive(true);

    // The watch below reports later changes, so the manager already in the record is set up by
    // hand.
    setupManager(profile.getElevatorRecord(mapID)->characterId, *elevatorManagerSpawnPoint);
    onRecordUpdatedReg = profile.elevatorRecordMap()->monitorUpdateOnly(
        mapID, [this](const ElevatorRecordPtr& now, const ElevatorRecordPtr& old) {
            // The record also changes for other reasons, such as its money, and those updates must
            // not set up the same manager again.
            if (now->characterId != old->characterId)
                setupManager(now->characterId, *elevatorManagerSpawnPoint);
        });
}

// The base class is cleared last, because mapID() is still needed to tell the profile which
// elevator has left.
void WarehouseController::clear() {
    panel->clearListener();
    WorldObjects::release(elevator);
    UserProfileController::instance().elevatorLeftWorld(mapID());
    BuildingController::clear();
}

const ModifierSkill& WarehouseController::skillOf(const CharacterItem& manager) const {
    // The cast is to a reference, so a manager of another kind throws std::bad_cast instead of
    // giving a null skill.
    return *dynamic_cast<const ElevatorManagerItem&>(manager).elevatorManagerInfo().getSkill();
}

}  // namespace Kestin::Orvale
