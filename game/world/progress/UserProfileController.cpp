/*
 * Keeps the records of banks, elevators, floors and worlds in four observable sets, and moves them
 * between a profile and the running game. Loading stops timers and listeners, empties the sets and
 * then fills them; saving writes copies wherever the saved state must differ from the live one.
 * Bank, elevator and floor records are made on first request, and changes to floors and elevators
 * pass through an update that also checks the amounts. The views of unlocked floors and of floors
 * by world derive from the floor set and need no upkeep of their own.
 */
#include "game/world/progress/UserProfileController.h"

#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "zuengine/foundation/core/Enums.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/time/Clock.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/Grouping.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

namespace {

// Serves as the key of the sets that hold one record per world, and also groups floors by their
// world.
constexpr auto mapIdOf = [](const auto& record) { return record->mapID; };

template <class Record>
std::shared_ptr<const Record> getOrCreate(RecordSet<std::string, Record>& records, const std::string& mapID) {
    // Asking for a missing record adds it to the set, so a mere read can change what observers of
    // the set see.
    if (!records.ContainsKey(mapID))
        records.add(std::make_shared<Record>(mapID));
    return records.at(mapID);
}

template <class Record>
void removeIfExist(RecordSet<std::string, Record>& records, const std::string& mapID) {
    // A world may lack some kinds of record, so a missing one is passed over.
    if (records.ContainsKey(mapID))
        records.remove(mapID);
}

void requireMapId(const std::string& mapID) {
    if (mapID.empty())
        throw ArgumentException("Invalid argument - map: " + mapID);
}

// Zero passes untouched; -5 is logged and becomes 0.
void repairIfNegative(BigInteger& money, const char* error) {
    if (money.sign() < 0) {
        LogUtil::logError(error);
        money = 0;
    }
}

// The two money balances are repaired, while the floor, the hold and the money in transport are
// only logged and keep their value.
void check(ElevatorRecord& record) {
    if (record.elevatorCurrentFloor < 0)
        LogUtil::logError("Invalid Elevator Record Update: Elevator Current Floor < 0");
    repairIfNegative(record.elevatorCurrentMoney, "Invalid Elevator Record Update: Elevator Current Money < 0");
    repairIfNegative(record.warehouseCurrentMoney, "Invalid Elevator Record Update: Warehouse Current Money < 0");
    // This compares with the balance after its repair: a warehouse at -5 has just become 0, so a
    // hold of 3 is reported as too much.
    if (record.warehouseMoneyHold.sign() < 0 || record.warehouseMoneyHold > record.warehouseCurrentMoney)
        LogUtil::logError("Invalid Elevator Record Update: Warehouse Money Overhold");
    if (record.warehouseMoneyTransporting.sign() < 0)
        LogUtil::logError("Invalid Elevator Record Update: Warehouse Money Transporting < 0");
}

/// A step's name or number. Anything else, such as the "-1" of a new profile, is no progress.
TutorialID parseTutorialProgress(const std::string& text) {
    if (const auto named = tryParseEnum<TutorialID>(text, true))
        return *named;
    // Text that is no number takes the same path as "-1". A number is accepted only if the enum
    // defines it.
    const auto numbered = static_cast<TutorialID>(tryParseInt(text).value_or(-1));
    return isEnumDefined(numbered) ? numbered : TutorialID::None;
}

}  // namespace

UserProfileController& UserProfileController::instance() {
    // Allocated and never deleted, so the controller is not destroyed at exit while other statics
    // may still use it.
    static auto& controller = *new UserProfileController;
    return controller;
}

// The views are built from the floor set, and the last one from `normalFloors`. Members are
// initialised in the order the class declares them, so these declarations must keep their order.
UserProfileController::UserProfileController()
    : bankRecordSet(RecordSet<std::string, BankRecord>::create(mapIdOf)),
      elevatorRecordSet(RecordSet<std::string, ElevatorRecord>::create(mapIdOf)),
      floorRecordSet(RecordSet<StringIntPair, FloorRecord>::create(&FloorRecord::key)),
      worldRecordSet(RecordSet<std::string, WorldRecord>::create(mapIdOf)),
      normalFloors(floorRecordSet->values() |
                   filterBy([](const FloorRecordPtr& floor) { return floor->status == FloorStatus::Normal; })),
      floorsByWorld(floorRecordSet->values() | groupBy(mapIdOf)), normalFloorsByWorld(normalFloors | groupBy(mapIdOf)) {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
    onFloorUnlockedReg = floorRecordSet->registerUpdateOnly(
        [this](const StringIntPair& key, const FloorRecordPtr& floor, const FloorRecordPtr& old) {
            // Only the step from `Locked` to `Normal` counts. A level-up of a floor that is
            // already `Normal`, or a blocked floor becoming `Locked`, fires nothing.
            if (floor->status == FloorStatus::Normal && old->status == FloorStatus::Locked)
                floorUnlocked.fire(key);
        });
}

void UserProfileController::initialize(const ProfileData& profile) {
    // Timers and the pending time callback go first, since they refer to floors that the next call
    // removes. The current world is not set here; `initializeMap` does that later.
    clearListener();
    reset();
    bankRecordSet->addRange(profile.Banks);
    elevatorRecordSet->addRange(profile.Elevators);
    floorRecordSet->addRange(profile.Floors);
    worldRecordSet->addRange(profile.Worlds);
    tutorialProgress.setValue(parseTutorialProgress(profile.TutorialProgress));
    // Zero means that no creation time was stored. The present time is taken instead, and the next
    // save writes it, so later loads keep it.
    accountCreated = profile.AccountCreationTimestamp == 0
                         ? Clock::utcNow()
                         : DateTime::fromUnixMilliseconds(profile.AccountCreationTimestamp);

    // Read now and captured, because by the time the callback runs the time is synchronized and
    // the question could no longer be answered.
    const bool clockMayJump = !SynchronizedTime::initialized();
    onSynchronizedReg =
        SynchronizedTime::registerOnSynchronizeOnce([this, clockMayJump] { resumeUnblockTimers(clockMayJump); });
}

void UserProfileController::save(ProfileData& profile) const {
    profile.Elevators.clear();
    for (const ElevatorRecordPtr& live : elevatorRecordSet->Values()) {
        // The transporters are not saved, so what they carry goes back to the warehouse.
        auto saved = std::make_shared<ElevatorRecord>(*live);
        // Done on the copy, so the live transporters carry on with their load.
        saved->returnTransportersMoney();
        profile.Elevators.push_back(std::move(saved));
    }
    profile.Floors = floorRecordSet->Values().toList();
    profile.Banks = bankRecordSet->Values().toList();
    profile.Worlds = worldRecordSet->Values().toList();
    // A watched world stops being watched with the save, as far as the save goes: a run that ends with no pause, as a
    // killed one does, was away from its last save on.
    if (isWorldWatched(GameStateMachine::instance().currentState()))
        for (auto& world : profile.Worlds)
            if (world->mapID == mapID()) {
                // The list holds pointers to the live records. Copying first and swapping the
                // pointer in the profile leaves the world on screen watched.
                auto saved = std::make_shared<WorldRecord>(*world);
                saved->stopWatching(SynchronizedTime::now());
                world = std::move(saved);
            }
    profile.CurrentMap = mapID();
    // Stored by name, which `parseTutorialProgress` tries before it tries a number.
    profile.TutorialProgress = enumName(tutorialProgress.getValue());
    profile.AccountCreationTimestamp = accountCreated.toUnixMilliseconds();
}

void UserProfileController::clearListener() {
    // Dropped before the timers are cancelled, so that it cannot resume any for the old records.
    onSynchronizedReg = {};
    // The exchange empties the member before the loop, so a task that touches the map while being
    // cancelled does not disturb the iteration.
    for (auto& [floor, task] : std::exchange(floorScheduledTask, {}))
        task.dispatch();
}

// Empties the records only. The tutorial step and the creation time stay until `initialize`
// overwrites them.
void UserProfileController::reset() {
    bankRecordSet->clear();
    elevatorRecordSet->clear();
    floorRecordSet->clear();
    worldRecordSet->clear();
    lastElevatorArrival = {};  // it spoke of records that are gone
}

void UserProfileController::updateTutorialProgress(TutorialID id) {
    // Set before saving, so that the save holds the new step.
    tutorialProgress.setValue(id);
    AutoSaveController::instance().SaveLocal();
}

// Hands out the set itself, not a snapshot, so a holder sees later additions and removals. The
// next three do the same.
MapPtr<std::string, BankRecordPtr> UserProfileController::bankRecordMap() const {
    return bankRecordSet;
}

MapPtr<std::string, ElevatorRecordPtr> UserProfileController::elevatorRecordMap() const {
    return elevatorRecordSet;
}

MapPtr<StringIntPair, FloorRecordPtr> UserProfileController::floorRecordMap() const {
    return floorRecordSet;
}

MapPtr<std::string, WorldRecordPtr> UserProfileController::worldRecordMap() const {
    return worldRecordSet;
}

FloorRecordPtr UserProfileController::getFloorRecord(const std::string& mapID, int floor) {
    // Floors count from 1, so floor 0 is refused before a record could be made for it.
    if (floor < 1 || mapID.empty())
        throw ArgumentException(formatText("Invalid argument - map:{0} floor:{1}", mapID, floor));
    const StringIntPair key{mapID, floor};
    if (auto found = floorRecordSet->TryGetValue(key))
        return std::move(*found);
    // A new floor starts with the blockage that the floor table gives for it.
    floorRecordSet->add(std::make_shared<FloorRecord>(mapID, floor, AdjustedFloorInfo::get(mapID, floor)->blockage()));
    return floorRecordSet->at(key);
}

BankRecordPtr UserProfileController::getBankRecord(const std::string& mapID) {
    requireMapId(mapID);
    return getOrCreate(*bankRecordSet, mapID);
}

ElevatorRecordPtr UserProfileController::getElevatorRecord(const std::string& mapID) {
    requireMapId(mapID);
    return getOrCreate(*elevatorRecordSet, mapID);
}

WorldRecordPtr UserProfileController::getWorldRecord(const std::string& mapID) {
    return getOrCreate(*worldRecordSet, mapID);
}

void UserProfileController::updateFloorRecord(const std::string& mapID, int floor, const FloorChange& change) {
    updateFloorRecord({mapID, floor}, change);
}

void UserProfileController::updateFloorRecord(const StringIntPair& key, const FloorChange& change) {
    floorRecordSet->update(key, [&](FloorRecord& record) {
        if (change)
            change(record);
        // Checked within the same update as the change, so a pile driven to -5 is stored as 0
        // without a second update.
        repairIfNegative(record.currentMoney, "Invalid Floor Record Update: Floor Current Money < 0");
    });
}

void UserProfileController::updateElevatorRecord(const std::string& mapID, const ElevatorChange& change) {
    elevatorRecordSet->update(mapID, [&](ElevatorRecord& record) {
        if (change)
            change(record);
        check(record);
    });
}

void UserProfileController::setAgent(const std::string& mapID, int floor, std::uint64_t characterId) {
    updateFloorRecord(mapID, floor, [&](FloorRecord& record) { record.characterID = characterId; });
}

void UserProfileController::setBankManager(const std::string& mapID, std::uint64_t characterId) {
    // Goes straight to the set, as bank records have no amount check here; the elevator's manager
    // passes through the checked update.
    bankRecordSet->update(mapID, [&](BankRecord& record) { record.characterId = characterId; });
}

void UserProfileController::setElevatorManager(const std::string& mapID, std::uint64_t characterId) {
    updateElevatorRecord(mapID, [&](ElevatorRecord& record) { record.characterId = characterId; });
}

void UserProfileController::clearWorlds(const std::vector<std::string>& mapIds) {
    // Without this, `front()` below would be called on an empty list.
    if (mapIds.empty())
        throw InvalidOperationException("There is no world to clear.");
    for (const std::string& id : mapIds) {
        removeIfExist(*bankRecordSet, id);
        removeIfExist(*elevatorRecordSet, id);
        // The last arrival must not outlive the elevator record it refers to.
        if (lastElevatorArrival.key == id)
            lastElevatorArrival = {};
        // The keys are copied to a list first, because the loop removes from the set it walks.
        for (const StringIntPair& floor : floorRecordSet->Keys().toList()) {
            if (floor.key == id) {
                // The timer is cancelled before its floor goes, or it would later run for a record
                // that no longer exists.
                cancelUnblockRefresh(floor);
                floorRecordSet->remove(floor);
            }
        }
        removeIfExist(*worldRecordSet, id);
    }
    // Comes last, so whoever follows the current world finds the old records gone. Clearing "A"
    // and "B" makes "A" current, and its records are made anew when asked for.
    setMapID(mapIds.front());
}

}  // namespace Kestin::Orvale
