#pragma once

#include "game/progression/daily/DailyRewardRecord.h"
#include "game/progression/daily/DayEndTimer.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kestin::Orvale {

class DailyRewardReward;
struct ProfileData;

/// Keeps the calendars of login rewards, each good for one claim a local day. The standard one never runs out; the
/// premium one exists while the player holds bought claims.
class DailyRewardController {
public:
    /// The claims that the standard calendar is given at a time.
    static constexpr int standardQuota = 30;

    static DailyRewardController& instance();

    /// There are no calendars until the clock is initialised.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// A calendar that a new day has made claimable is announced as updated.
    MapPtr<DailyRewardType, DailyRewardPtr> dailyRewardRecordMap() const;
    /// Some calendar can be claimed.
    SingleSeqPtr<bool> dailyRewardNotifierCheckSeq() const { return anyClaimable; }

    /// Gives the day that was granted.
    Validation<const DailyRewardItemInfo*> claimDailyReward(DailyRewardType type);
    Validation<bool> addDailyRewardQuota(const DailyRewardReward& reward);

private:
    DailyRewardController();

    void clearListener();
    void reset();

    void setupDailyReward(const std::vector<DailyRewardPtr>& saved);
    void updateDailyRewardRecord(DailyRewardType type, const std::function<void(DailyRewardRecord&)>& change = nullptr);
    void onDayEndRefresh();
    void refreshDailyReward(DailyRewardType type);

    std::shared_ptr<RecordSet<DailyRewardType, DailyRewardRecord>> dailyRewardRecordSet;
    SingleSeqPtr<bool> anyClaimable;
    DayEndTimer dayEnd{[this] { onDayEndRefresh(); }};
    Registration onSynchronizedReg;
};

}  // namespace Kestin::Orvale
