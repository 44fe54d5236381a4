#pragma once

#include "game/progression/achievements/AchievementRecord.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

struct ProfileData;

/// Measures the long-running goals, and pays their tiers one claim at a time.
class AchievementController {
public:
    static AchievementController& instance();

    /// After everything that an achievement can measure.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// By `key`.
    MapPtr<std::string, AchievementPtr> achievementMap() const;
    SeqPtr<AchievementPtr> unclearedAchievementSeq() const { return uncleared; }

    /// Pays the next tier. Throws KeyNotFoundException for an unknown key.
    Validation<RewardPtr> claimReward(const std::string& key);

private:
    AchievementController();

    void clearListener();
    void reset();

    void registerProgressChanges();
    Registration registerAchievement(AchievementType type, const std::string& id);
    void updateProgressIfHigher(const std::string& key, const BigIntFloat& value);
    void incrementProgress(const std::string& key);

    std::shared_ptr<RecordSet<std::string, AchievementRecord>> achievementSet;
    SeqPtr<AchievementPtr> uncleared;
    RegistrationGroup regs;
};

}  // namespace Kestin::Orvale
