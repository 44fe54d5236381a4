#pragma once

#include "game/progression/boosts/BoostMultiplierRecord.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZuStage {
class SynchronizedScheduler;
}

namespace Kestin::Orvale {

struct ProfileData;

/// Keeps the timed income boosts, and the ended ones for as long as some world's idle earnings may need them. The same
/// boost again extends the time; different ones add their multipliers, as do the permanent ones from the shop.
class BoostController {
public:
    static BoostController& instance();

    /// After the world records. The saved boosts come back once the clock is initialised; until then they count in the
    /// multipliers, and are saved, as they were loaded.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// `duration` is in seconds.
    void activateBoost(int multiplier, int duration, BoostType type);
    /// A boost was started or extended. Those that come back from the save do not fire this.
    const Event<BoostRecordPtr>& onBoostActivated() const { return boostActivated; }

    // Live views

    MapPtr<Guid, BoostRecordPtr> boostMultiplierMap() const;
    SeqPtr<BoostRecordPtr> boostMultiplierSeq() const;
    /// By `key`.
    GroupPtr<std::string, BoostRecordPtr> boostMultiplierGroup() const { return boostsByKey; }
    /// The one that ends next comes first.
    SeqPtr<BoostRecordPtr> activeBoostSeq() const { return activeBoosts; }
    // These are empty while no boost is active.
    SingleSeqPtr<BoostRecordPtr> firstActiveBoostSingleSeq() const { return firstActiveBoost; }
    SingleSeqPtr<int> totalActiveBoostMultiplierSeq() const { return activeTotal; }

    // Multipliers, never below 1

    int getCurrentMultiplier() const;
    int getMultiplierAtTimeStamp(DateTime moment) const;
    int getIdleMutliplierAtTimeStamp(DateTime moment) const;
    /// `start`, now, and the moments after `start` at which a multiplier may change; ascending and distinct.
    std::vector<DateTime> getBoostTimeStampList(DateTime start) const;

private:
    BoostController();

    void clearListener();
    void reset();

    void setupBoostRecords(const std::vector<BoostRecordPtr>& records);
    void addBoostSchedule(const BoostMultiplierRecord& record);
    void refreshBoostRecords();
    void trimHistory();
    void clearExpiredBoost(DateTime lastCollected);
    Guid ensureNewID() const;
    /// Those of the set, and the saved ones that wait for the clock.
    std::vector<BoostRecordPtr> knownBoosts() const;

    std::shared_ptr<RecordSet<Guid, BoostMultiplierRecord>> boostMultiplierSet;
    SeqPtr<BoostRecordPtr> activeBoosts;
    SingleSeqPtr<BoostRecordPtr> firstActiveBoost;
    SingleSeqPtr<int> activeTotal;
    GroupPtr<std::string, BoostRecordPtr> boostsByKey;
    SmartEvent<BoostRecordPtr> boostActivated;
    std::vector<BoostRecordPtr> awaitingClock;   // loaded, and not yet in the set
    std::optional<DateTime> earliestCollection;  // of the unlocked worlds, when the history was last trimmed

    SynchronizedScheduler& boostScheduler;
    Registration clearBoostReg;
    Registration onSynchronizedReg;
};

}  // namespace Kestin::Orvale
