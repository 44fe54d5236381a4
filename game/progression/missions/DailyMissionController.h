#pragma once

#include "game/progression/daily/DayEndTimer.h"
#include "game/progression/missions/DailyMissionRecord.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/RegistrationMap.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>

namespace Kestin::Orvale {

struct ProfileData;

/// Runs the daily missions: each counts one kind of event from local midnight on, and pays once when its target is met.
class DailyMissionController {
public:
    static DailyMissionController& instance();

    /// Today's progress comes back, and the counting starts, once the clock is initialised.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    MapPtr<DailyMissionType, DailyMissionPtr> dailyMissionMap() const;

    /// Ignores an amount of 0 or less.
    void incrementProgress(DailyMissionType type, int amount);
    Validation<RewardPtr> claimReward(DailyMissionType type);

private:
    DailyMissionController();

    void clearListener();
    void reset();

    void addFreshRecords();
    void resetDailyMissions();
    void registerProgressChanges();
    Registration registerDailyMission(DailyMissionType type);

    std::shared_ptr<RecordSet<DailyMissionType, DailyMissionRecord>> missions;
    RegistrationMap<DailyMissionType> regs;  // of the missions still in progress
    Registration notifierReg;
    Registration onSynchronizedReg;
    DayEndTimer dayEnd{[this] { resetDailyMissions(); }};
};

}  // namespace Kestin::Orvale
