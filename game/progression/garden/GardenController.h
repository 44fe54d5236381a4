#pragma once

#include "game/progression/garden/GardenRecord.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"

#include <map>
#include <memory>

namespace ZuStage {
class SynchronizedScheduler;
}

namespace Kestin::Orvale {

struct ProfileData;

/// Holds the rooms of the garden, runs their constructions on server time, and has the stats worked out again when a
/// room's buff changes.
class GardenController {
public:
    static GardenController& instance();

    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// Every room of the table. A room is updated again when its construction ends.
    MapPtr<GardenType, GardenRecordPtr> gardenMap() const;
    /// A factor: 1 for a room that is not built yet.
    float getGardenBuff(GardenType type) const;

    /// Pays for the next level and starts building it.
    Validation<bool> startUpgrade(GardenType type);

    // Shortening the construction that is running

    /// False if the ad was closed early.
    Future<bool> skipUpgradeTimeWithAd(GardenType type, TimeSpan duration);
    Validation<bool> skipUpgradeTimeWithCurrency(GardenType type, TimeSpan duration);
    void skipUpgradeTime(GardenType type, TimeSpan duration);

private:
    GardenController();

    void clearListener();
    void reset();

    void registerScheduler();
    void scheduleCompletion(GardenType type, double secondsLate);
    void cancelCompletion(GardenType type);
    void triggerRecordUpdate(GardenType type);
    static void recalculateBuff(GardenType type);

    std::shared_ptr<RecordSet<GardenType, GardenRecord>> gardenSet;
    SynchronizedScheduler& scheduler;
    std::map<GardenType, TaskCancelAction> taskDict;
    Registration onSynchronizedReg;
};

}  // namespace Kestin::Orvale
