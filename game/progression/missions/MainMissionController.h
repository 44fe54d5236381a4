#pragma once

#include "game/progression/missions/MainMissionRecord.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/Variable.h"

namespace Kestin::Orvale {

struct ProfileData;

/// Leads the player along the chain of main missions: it measures the current one, and moves on when that is claimed.
class MainMissionController {
public:
    static MainMissionController& instance();

    /// After everything that a mission can measure.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// Null before the load and after the last mission.
    const IVariable<MainMissionPtr>& currentMission() const { return current; }

    /// Gives whether another mission follows.
    Validation<bool> claimReward();

private:
    MainMissionController();

    void clearListener();
    void reset();

    MainMissionPtr initMission(MainMissionRecord record);
    Registration registerMainMission(const MainMissionInfo& mission);
    void incrementProgress(const BigInteger& amount);
    void updateProgressIfHigher(const BigInteger& value);
    void updateMainMissionRecord(BigInteger progress);

    Variable<MainMissionPtr> current;
    Registration currMissionReg;  // only while the mission is not cleared
};

}  // namespace Kestin::Orvale
