#pragma once

#include "game/world/progress/WorldRecords.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/StateControl.h"

#include <string>

namespace Kestin::Orvale {

class FloorBlockedElement;
class FloorController;
class FloorLockedElement;
class FloorNormalElement;

/// Everything that is drawn on a floor, with one element for each status. It only shows and asks: the controllers make
/// the changes, and it follows their records. The floor owns it.
class FloorUIPanel final : public StateControl<FloorStatus> {
public:
    explicit FloorUIPanel(const FloorController& floorCtrl);

private:
    void initialize(const std::string& mapID);
    void unregister();
    void onRecordUpdated(const FloorRecord& record, const FloorRecord& old);
    void onFloorAboveUpdated(const FloorRecord& above);

    const FloorController& floorCtrl;
    FloorNormalElement& floorNormal;
    FloorLockedElement& floorLocked;
    FloorBlockedElement& floorBlocked;

    Registration onMapChangedReg;
    Registration onFloorRecordUpdatedReg;
    Registration onPrevFloorRecordUpdatedReg;
};

}  // namespace Kestin::Orvale
