/*
 * Drives the elevator's round through the floors and back to the warehouse. Each arrival in move
 * either picks the next destination or asks for a transfer state, and the state hooks report the
 * transfers to the profile. The load is not changed here directly: follow copies it from the
 * elevator's record whenever that is updated. The stats are looked up again when the record, the
 * modifiers or the adjusted level info change.
 */
#include "game/world/transport/ElevatorController.h"

#include "game/world/progress/UserProfileController.h"
#include "game/world/screens/VehicleUIPanels.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "game/world/tower/OrvaleController.h"
#include "game/world/tower/WorldObjects.h"
#include "game/world/transport/WarehouseController.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>

namespace Kestin::Orvale {

REGISTER_COMPONENT(ElevatorController);

ElevatorController::ElevatorController() = default;
ElevatorController::~ElevatorController() = default;

void ElevatorController::onCreate() {
    PoolableSceneStateController::onCreate();
    panel = std::make_unique<ElevatorUIPanel>(*this);
    WorldObjects::bindOverlay(*this, *panel);
}

void ElevatorController::start() {
    // Registered before the base class starts, so that a state change made there is heard. The
    // first state has no predecessor, hence the null check.
    watches.addRegistration({
        stateMachine().onBeforeStateChangeFromTo().register_(
            [this](const ElevatorStateID* before, const ElevatorStateID&) {
                if (before)
                    OnStateExit(*before);
            }),
        stateMachine().onAfterStateChangeFromTo().register_(
            [this](const ElevatorStateID*, const ElevatorStateID& after) { OnStateEnter(after); }),
    });
    PoolableSceneStateController::start();
}

void ElevatorController::initialize(const WarehouseController& ctrl) {
    auto& profile = UserProfileController::instance();
    // Set silently at first, because the record and stats lookups below already need mapID().
    mapVar_.setValueNoTrigger(ctrl.mapID());
    modifierMap = ctrl.modifierMap();
    // Taken before the elevator is moved to its recorded floor, as this is the point gotoWarehouse
    // returns to.
    elevatorStartPos = transform().position();
    setLoadingProgress(noTransfer);

    const ElevatorRecordPtr record = profile.getElevatorRecord(mapID());
    follow(*record);
    currentFloorNumber = record->elevatorCurrentFloor;
    // Floor 0 needs no move, since the elevator already stands there. With a record on floor 3 it
    // is put at that stop, and entering Move then aims for floor 4 or the warehouse.
    if (currentFloorNumber >= 1)
        transform().setPosition(OrvaleController::instance().getElevatorStopPos(currentFloorNumber));

    watches.addRegistration({
        modifierMap->onAnyChange([this] { updateStats(); }),
        profile.elevatorRecordMap()->monitorUpdateOnly(
            mapID(), [this](const ElevatorRecordPtr& now, const ElevatorRecordPtr&) { follow(*now); }),
        AdjustedElevatorLevelInfo::onRecalculateInfo().register_([this] { updateStats(); }),
    });
    // The overlay is told last: it measures the money against the capacity, and so must hear each change after us.
    mapVar_.setValue(ctrl.mapID());
}

void ElevatorController::clear() {
    PoolableSceneStateController::clear();
    leaveWorld();
}

void ElevatorController::follow(const ElevatorRecord& record) {
    currentMoney = record.elevatorCurrentMoney;
    level = record.level;
    // Comes last, as it looks the stats up by the level just copied.
    updateStats();
}

void ElevatorController::updateStats() {
    const auto stats = AdjustedElevatorLevelInfo::get(mapID(), level);
    setStats(stats->movementSpeed(), stats->maxLoad, stats->loadingSpeed);
}

void ElevatorController::GoToNextFloor() {
    // The number goes up before the check: on floor 2 with 3 floors unlocked and room left, it
    // goes to 3, and the call after that finds 4 beyond the last and turns to the warehouse. No
    // room, or less than none, also sends it back.
    ++currentFloorNumber;
    const int unlocked = UserProfileController::instance().unlockedFloorRecordByWorldMap()->at(mapID())->Count();
    if (availableLoad().sign() > 0 && unlocked >= currentFloorNumber)
        nextDestPos = OrvaleController::instance().getElevatorStopPos(currentFloorNumber);
    else
        gotoWarehouse();
}

void ElevatorController::gotoWarehouse() {
    currentFloorNumber = 0;
    nextDestPos = elevatorStartPos;
}

void ElevatorController::move(float deltaTime) {
    // Its speed is in floors a second.
    if (!travel(transform(), OrvaleController::instance().floorHeight() * movingSpeed * deltaTime))
        return;
    // The profile hears of the arrival, with 0 for the warehouse, before a transfer can begin.
    UserProfileController::instance().elevatorArriveFloor(mapID(), currentFloorNumber);
    if (currentFloorNumber < 1)
        arriveAtWarehouse();
    else
        arriveAtFloor();
}

void ElevatorController::arriveAtWarehouse() {
    // The amount is fixed on arrival, and OnStateExit reports this same amount when offloading
    // ends.
    moneyToLoad = currentMoney;
    // An empty elevator sets out again without a state change. OnStateEnter will not run for it,
    // so the next floor must be picked here.
    if (moneyToLoad.isZero())
        GoToNextFloor();
    else if (moneyToLoad.sign() < 0)
        EngineLog::logError("Offloading Negative Money", sceneObject().path());
    else
        stateMachine().tryGoToState(ElevatorStateID::OffloadMoney, transferTime());
}

void ElevatorController::arriveAtFloor() {
    const FloorRecordPtr floor = UserProfileController::instance().getFloorRecord(mapID(), currentFloorNumber);
    const BigInteger room = availableLoad();
    // With 80 on the floor and room for 50 it takes 50. When a skill has ended and room is -10,
    // the minimum is negative too, so room is tested first and sends the elevator home instead of
    // logging an error.
    moneyToLoad = std::min(floor->currentMoney, room);
    if (room.sign() <= 0)
        gotoWarehouse();
    else if (moneyToLoad.isZero())
        GoToNextFloor();
    else if (moneyToLoad.sign() < 0)
        EngineLog::logError("Loading Negative Money", sceneObject().path());
    else
        stateMachine().tryGoToState(ElevatorStateID::LoadMoney, transferTime());
}

void ElevatorController::OnStateEnter(const ElevatorStateID& after) {
    if (after == ElevatorStateID::Move) {
        // After loading on floor 2 this aims for floor 3. After offloading, where gotoWarehouse
        // left the number at 0, it aims for floor 1.
        GoToNextFloor();
    } else if (after == ElevatorStateID::LoadMoney) {
        UserProfileController::instance().elevatorStartLoadingFloorMoney(mapID(), currentFloorNumber);
        setLoadingProgress(0);
    } else if (after == ElevatorStateID::OffloadMoney) {
        setLoadingProgress(0);
    }
}

// Runs before the state changes, so the profile is told of a finished transfer before OnStateEnter
// asks how much room is left. currentFloorNumber still names the floor just served, because
// entering Move is what advances it.
void ElevatorController::OnStateExit(const ElevatorStateID& before) {
    if (before == ElevatorStateID::LoadMoney)
        UserProfileController::instance().elevatorLoadedFloorMoney(mapID(), currentFloorNumber, moneyToLoad);
    else if (before == ElevatorStateID::OffloadMoney)
        UserProfileController::instance().elevatorOffloadedMoney(mapID(), moneyToLoad);
    else
        return;
    setLoadingProgress(noTransfer);
}

}  // namespace Kestin::Orvale
