/*
 * Builds and dismantles the tower of one world. `onCreate` publishes the controller as the scene's
 * root and as the source of skill modifiers; `initialize` then takes floors and buildings from the
 * template pools, places them and sets the drill. Floors sit in a list in order from the top, and
 * lookups by floor number rest on that order. `clear` hands everything back, after which another
 * world can be built.
 */
#include "game/world/tower/OrvaleController.h"

#include "game/config/tables/WorldInfo.h"
#include "game/world/floors/FloorController.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/tower/StageController.h"
#include "game/world/tower/WorldObjects.h"
#include "game/world/transport/BankController.h"
#include "game/world/transport/WarehouseController.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/CanvasGroup.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

#include <algorithm>

namespace Kestin::Orvale {

REGISTER_COMPONENT(OrvaleController);

namespace {

// Set by `onCreate`, and the one place where both `instance` and `tryGetInstance` look.
Handle<OrvaleController> root;

// Only fetches and places the building; the caller still has to initialize it for the world.
template <class Building>
Handle<Building> raiseBuilding(const std::string& path, Transform& point) {
    Handle<Building> building = TemplatePoolManager::instance().getTemplateInstance<Building>(path);
    WorldObjects::placeUnder(*building, point);
    return building;
}

}  // namespace

OrvaleController& OrvaleController::instance() {
    return *root;
}

OrvaleController* OrvaleController::tryGetInstance() {
    return root.get();
}

void OrvaleController::onCreate() {
    root = this;
    SkillModifiers::setSource(this);
    // A controller assigned through the described field wins; the search is for when there is
    // none.
    if (!stageController)
        stageController = getComponentInChildren<StageController>();
    WorldObjects::findPoint(*this, warehouseSpawnPoint, "warehouseSpawnPoint");
    WorldObjects::findPoint(*this, bankSpawnPoint, "bankSpawnPoint");
}

void OrvaleController::onDestroy() {
    // If another controller has become the root in the meantime, the source is already that one
    // and must stay.
    if (root.get() == this)
        SkillModifiers::setSource(nullptr);
}

// The stored `mapID_` comes first, since `createNewFloor` reads it, and the floors come before the
// drill, which is placed by looking one of them up.
void OrvaleController::initialize(const std::string& mapID) {
    mapID_ = mapID;
    const WorldInfo& world = WorldInfoManager::instance().at(mapID_);
    stageController->initialize(mapID_);
    IdleCashController::instance().initialize();

    const Vector3 top = floorSpawnStartPoint->position();
    for (int floorIdx = 0; floorIdx < world.floorCount; ++floorIdx)
        createNewFloor(floorIdx, top, world.floorPath);
    // With a height of 5, 4 floors and a top at 0, the floors stand at 0, -5, -10 and -15, and the
    // bottom goes to -20 plus its offset.
    const float depth = floorHeight_ * static_cast<float>(world.floorCount);
    btmFloorTransform->setPosition(top + Vector3(0, bottomFloorYOffset - depth, 0));

    warehouseController = raiseBuilding<WarehouseController>(world.warehousePath, *warehouseSpawnPoint);
    warehouseController->initialize(mapID_);
    bankController = raiseBuilding<BankController>(world.bankPath, *bankSpawnPoint);
    bankController->initialize(mapID_);

    // A count of 0 takes the other branch, because there is no floor 0 whose position could be
    // used.
    if (const int unlocked = UserProfileController::instance().unlockedFloorRecordByWorldMap()->at(mapID_)->Count()) {
        updateElevatorFrame(unlocked);
    } else {
        // Where the drill would be for a floor 0, one height above the first.
        updateDrillPos(top.y + floorHeight_ - drillPosYOffset);
        // Has to follow the move, since `updateDrillPos` switches the drill on.
        drill->setEnabled(false);
    }
    SetMainCamera(true);
}

// `floorIdx` counts from 0 and the floor's number from 1: with a height of 5, index 2 lies 10
// below the top and becomes floor 3.
void OrvaleController::createNewFloor(int floorIdx, Vector3 floorInitPos, const std::string& floorPath) {
    const auto floor = TemplatePoolManager::instance().getTemplateInstance<FloorController>(floorPath);
    Transform& place = floor->transform();
    place.setPosition(floorInitPos - Vector3(0, floorHeight_ * static_cast<float>(floorIdx), 0));
    place.setParent(floorSpawnStartPoint.get());
    place.setSiblingIndex(floorIdx);
    floor->sceneObject().setName("floor" + std::to_string(floorIdx + 1));
    floor->sceneObject().setActive(true);
    floor->initialize(mapID_, floorIdx + 1);
    // Appending in order puts floor n at index n - 1. The floor joins the list after its own
    // `initialize`, so `getFloorController` does not find it during that call.
    floorCtrlList.push_back(floor);
}

// `mapID_` is left as it was, so it still names the last world.
void OrvaleController::clear() {
    Logging::log("Clear Main Controller");
    SetMainCamera(false);
    IdleCashController::instance().clear();
    WorldObjects::release(warehouseController);
    WorldObjects::release(bankController);
    forceRecyclePoolableObjects();
    // The list is emptied before the first floor is recycled, so anything that asks for a floor
    // meanwhile finds none rather than one half taken down.
    for (const auto& floor : std::exchange(floorCtrlList, {}))
        floor->recycle();
}

void OrvaleController::SetMainCamera(bool active) {
    mainCam->setActive(active);
}

void OrvaleController::setTakesInput(bool takesInput) {
    // The group is added on the first call and reused afterwards.
    auto* group = getComponent<CanvasGroup>();
    if (!group)
        group = &sceneObject().addComponent<CanvasGroup>();
    // Taps pass through, so that the buttons' own callbacks never hear them.
    group->setInteractable(takesInput);
    group->setBlocksRaycasts(takesInput);
}

FloorController* OrvaleController::getFloorController(int floor) const {
    return floor >= 1 && floor <= getTotalFloorNum() ? floorCtrlList[floor - 1].get() : nullptr;
}

FloorController& OrvaleController::floorAt(int floor) const {
    if (FloorController* found = getFloorController(floor))
        return *found;
    throw ArgumentOutOfRangeException("The tower has no floor " + std::to_string(floor) + ".");
}

Vector3 OrvaleController::getFloorTransformPos(int floor) const {
    return floorAt(floor).transform().position();
}

Vector3 OrvaleController::getElevatorStopPos(int floor) const {
    return floorAt(floor).stopPoint();
}

ModifierMapPtr OrvaleController::getFloorModifier(int floor) const {
    const FloorController* found = getFloorController(floor);
    return found ? found->modifier() : nullptr;
}

ModifierMapPtr OrvaleController::warehouseModifierMap() const {
    return warehouseController ? warehouseController->modifierMap() : nullptr;
}

ModifierMapPtr OrvaleController::bankModifierMap() const {
    return bankController ? bankController->modifierMap() : nullptr;
}

// Throws for 0 or for more floors than were built, so it can't be used while nothing is unlocked.
void OrvaleController::updateElevatorFrame(int totalUnlockedFloorNum) {
    updateDrillPos(floorAt(totalUnlockedFloorNum));
}

void OrvaleController::updateDrillPos(const FloorController& floor) {
    updateDrillPos(floor.transform().position().y - drillPosYOffset);
}

// Changes the height only and shows the drill, which ends the hidden state that `initialize`
// leaves when no floor is unlocked.
void OrvaleController::updateDrillPos(float posY) {
    const Vector3 position = drill->transform().position();
    drill->transform().setPosition({position.x, posY, position.z});
    drill->setEnabled(true);
}

void OrvaleController::addPoolableObject(Handle<IRecyclable> poolableObject) {
    poolableObjectList.push_back(std::move(poolableObject));
}

// An object that isn't in the list is ignored, so an effect may still report itself after a forced
// recycle.
void OrvaleController::removePoolableObject(const Handle<IRecyclable>& poolableObject) {
    if (const auto found = std::ranges::find(poolableObjectList, poolableObject); found != poolableObjectList.end())
        poolableObjectList.erase(found);
}

// Works on a list already moved out of the member. An effect that calls `removePoolableObject`
// while it is released therefore can't disturb the loop.
void OrvaleController::forceRecyclePoolableObjects() {
    for (Handle<IRecyclable>& effect : std::exchange(poolableObjectList, {}))
        WorldObjects::release(effect);
}

}  // namespace Kestin::Orvale
