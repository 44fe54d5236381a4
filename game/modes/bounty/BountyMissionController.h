#pragma once

#include "game/modes/bounty/BountyMissionRecord.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

struct ProfileData;

/// Bounty missions: one short fight on offer for each difficulty, paid for with tickets that come back by the hour.
class BountyMissionController {
public:
    static constexpr int GiveBountyTicketInMin = 60;
    /// The amount of a currency that opens the mode. It is not paid.
    static BigInteger unlockCost() { return 120'000'000'000'000; }

    static BountyMissionController& instance();

    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    // The offer

    MapPtr<Difficulty, BountyMissionPtr> missionRecordMap() const;
    void generateAllMissionRecords();
    /// The same, for one of the day's free refreshes.
    Validation<bool> refreshBountyMissions();
    static BountyMissionPtr generateRandomMissionRecord(Difficulty difficulty);
    static std::vector<std::string> rollRewards(const BountyMissionItemInfo& mission);

    /// Adds a ticket for each full hour that has passed while some were missing.
    void calculateCountDownReward();

    // The fight

    /// Of all the monsters together. It keeps pace with the player's best agents.
    BigIntFloat getOverallEnemyHp(const BigIntFloat& base, int awaken, int rarity) const;
    /// The mean damage multiplier of the `count` agents of the highest levels; 1 without agents.
    BigIntFloat getHighestLevelTowerMultiplier(int count) const;

    /// A win grants the rewards, queues their popups and draws every mission anew.
    void completeBountyMission(Difficulty difficulty, bool win);
    const Event<bool>& OnCompleteBountyMission() const { return completed; }

private:
    BountyMissionController();

    void emptyAllMissionRecords();

    std::shared_ptr<RecordSet<Difficulty, BountyMissionRecord>> missions;
    SmartEvent<bool> completed;
};

}  // namespace Kestin::Orvale
