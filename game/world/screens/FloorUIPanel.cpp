/*
 * Switches a floor between its normal, locked and blocked elements as the records change. The
 * controller's map variable starts and ends the work: a map ID sets the elements up and begins the
 * watches, an empty one takes them down. One watch follows the floor's own record; a second, for a
 * floor that cannot be unlocked yet, follows the floor numbered one lower.
 */
#include "game/world/screens/FloorUIPanel.h"

#include "game/world/floors/FloorController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/screens/FloorBlockedElement.h"
#include "game/world/screens/FloorLockedElement.h"
#include "game/world/screens/FloorNormalElement.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

FloorUIPanel::FloorUIPanel(const FloorController& floorCtrl)
    : floorCtrl(floorCtrl), floorNormal(attach<FloorNormalElement>("Normal", floorCtrl)),
      floorLocked(attach<FloorLockedElement>("Locked")), floorBlocked(attach<FloorBlockedElement>("Blocked")) {
    onMapChangedReg = floorCtrl.mapVar().explicitHandle([this](const std::string& mapID) {
        if (mapID.empty())
            unregister();
        else
            initialize(mapID);
    });
}

void FloorUIPanel::initialize(const std::string& mapID) {
    auto& profile = UserProfileController::instance();
    const int floor = floorCtrl.floor();
    const auto stats = AdjustedFloorInfo::get(mapID, floor);
    const FloorRecordPtr record = profile.getFloorRecord(mapID, floor);
    // All three are prepared whatever the status, so a later change of status only has to switch
    // between them.
    floorNormal.initialize(*record);
    floorLocked.initialize(*stats);
    floorBlocked.initialize(stats, *record);
    setCurrentState(record->status);

    onFloorRecordUpdatedReg = profile.floorRecordMap()->monitorUpdateOnly(
        record->key(), [this](const FloorRecordPtr& now, const FloorRecordPtr& old) { onRecordUpdated(*now, *old); });
    // A normal floor has nothing left to unlock, so it needs neither the cost buttons nor the
    // second watch.
    if (record->status == FloorStatus::Normal)
        return;

    const bool unlockable = profile.isFloorUnlockable(mapID, floor);
    floorLocked.SetCostButtonActive(unlockable);
    // If floor 7 cannot be unlocked yet, this watches the record of floor 6.
    if (!unlockable)
        onPrevFloorRecordUpdatedReg = profile.floorRecordMap()->monitorNewValue(
            {mapID, floor - 1}, [this](const FloorRecordPtr& above) { onFloorAboveUpdated(*above); });
}

void FloorUIPanel::unregister() {
    floorNormal.unregister();
    floorLocked.unregister();
    floorBlocked.unregister();
    // An empty registration replaces the old one, so record changes no longer reach the panel once
    // the map is gone.
    onFloorRecordUpdatedReg = {};
    onPrevFloorRecordUpdatedReg = {};
}

void FloorUIPanel::onRecordUpdated(const FloorRecord& record, const FloorRecord& old) {
    if (record.status != currentState())
        setCurrentState(record.status);
    if (record.status == FloorStatus::Normal) {
        // The floor is open now, so news of the one above no longer matters.
        onPrevFloorRecordUpdatedReg = {};
        floorNormal.updateRecord(record, old);
    } else if (record.status == FloorStatus::Blocked) {
        floorBlocked.updateFloorState(record);
    }
}

void FloorUIPanel::onFloorAboveUpdated(const FloorRecord& above) {
    const bool open = above.status == FloorStatus::Normal;
    // Only a floor that is still waiting moves on. One whose rock is being removed, or is gone,
    // keeps its state.
    if (open && floorBlocked.currentState() == FloorBlockedState::Blocked)
        floorBlocked.setCurrentState(FloorBlockedState::CanRemove);
    floorLocked.SetCostButtonActive(open);
}

}  // namespace Kestin::Orvale
