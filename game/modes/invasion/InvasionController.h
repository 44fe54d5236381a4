#pragma once

#include "game/characters/items/CharacterItem.h"
#include "game/modes/invasion/InvasionRecord.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/observable/ObservableFwd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class IInvasionService;
struct InvasionMultiplierInfo;
struct ProfileData;

namespace InvasionProtocol {
struct GetInvasionResponse;
}

/// The weekly invasion: agents on the towers of the invaded regions wear the hordes down on server time, also while the
/// game is closed. No timer deals the damage; it is brought up to date whenever someone looks.
class InvasionController {
public:
    using LeaderboardRow = ImmutablePair<std::string, std::uint8_t>;  // the name and the wave
    using Rank = ImmutablePair<int, std::uint8_t>;                    // the place from 1, or -1 for none, and the wave

    static constexpr int HEAVY_INVASION_COUNT = 3;
    static constexpr int SMALL_INVASION_COUNT = 8;
    static constexpr double HP_CALCULATION_INTERVAL = 10;  // seconds
    static constexpr TimeSpan RefreshLeaderboardInterval = TimeSpan::fromMinutes(20);

    static InvasionController& instance();

    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;
    /// Asks this service from now on, in place of the game's backend. It must outlive its use.
    void useService(IInvasionService& other) { service_ = &other; }

    // The event

    SingleSeqPtr<InvasionPtr> invasionRecordSeq() const;
    InvasionPtr invasionRecord() const;
    bool activeInvasion() const { return invasionRecord()->isActive(); }
    bool isPreparation() const { return !invasionRecord()->isStarted(); }
    /// The row of the present score, or the nearest that the table has.
    const InvasionMultiplierInfo& waveInfo() const;
    /// Until the start, then until the end, then until the next event is due.
    TimeSpan GetCountDownDate() const;
    int GetRewardMultiplier() const;

    /// Asks the backend unless the event is known and has not ended. True if a new one has begun.
    Future<bool> RefreshInvasionData();
    /// Fires at each refresh, for the screen to rebuild its lists of regions.
    const Event<>& onFetchInfo() const { return infoFetched; }
    void GenerateNewInvasion();
    void resetInvasionData();

    // The regions

    MapPtr<int, RegionPtr> regionRecordMap() const;
    SingleSeqPtr<int> clearedRegionCountSeq() const { return clearedCount; }
    bool clearedWave() const;

    void RegionSelectTower(int regionIndex, const std::vector<AgentPtr>& towerList);
    /// Pays the region's reward if its horde falls, and submits the score if it was the last.
    Future<bool> DealMonsterDamage(int regionIndex);
    Future<std::vector<bool>> AllRegionDealMonsterDamage();
    void RestartDamageSchedule();
    void CancelDamageSchedule();

    // The leaderboard

    SeqPtr<LeaderboardRow> leaderboardSeq() const;
    SingleSeqPtr<Rank> userRank() const;
    void RefreshLeaderboard(bool forceRefresh);
    /// False unless the wave is cleared and has yet to be submitted.
    Future<bool> CheckAndSubmitScore();

private:
    using Calendar = InvasionProtocol::GetInvasionResponse;

    InvasionController();
    void reset();

    IInvasionService& service() const;
    template <class T>
    Future<T> forThisProfile(const Future<T>& answer) const;

    bool isNewEvent(const Calendar& calendar) const;
    Future<bool> switchTo(const Calendar& calendar);
    void moveScore();
    void UpdateOnRefresh(const Calendar& calendar, bool resetSubmitted);
    void TriggerRegionsUpdate();
    void FetchInfo();
    void ResetInvasion();

    bool applyDamage(RegionPtr region, DateTime notBefore);
    void UpdateTowers(int regionIndex, const std::vector<AgentPtr>* newAgents);
    void GiveClearRegionReward(const RegionRecord& region);

    void UpdateInvasionRecord(const std::function<void(InvasionRecord&)>& change);
    void UpdateRegionRecord(int regionIndex, const std::function<void(RegionRecord&)>& change);

    std::shared_ptr<MutableSingleSeq<InvasionPtr>> record;
    std::shared_ptr<RecordSet<int, RegionRecord>> regions;
    SingleSeqPtr<int> clearedCount;
    std::shared_ptr<MutableSeq<LeaderboardRow>> leaderboard;
    std::shared_ptr<MutableSingleSeq<Rank>> rank;
    SmartEvent<> infoFetched;

    IInvasionService* service_ = nullptr;
    Future<bool> submission;  // the latest

    TaskCancelAction scheduledDamageTask;
    DateTime LastRefreshLeaderboard;  // on the device's clock
    int loadNumber = 0;
};

}  // namespace Kestin::Orvale
