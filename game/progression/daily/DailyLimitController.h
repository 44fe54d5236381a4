#pragma once

#include "game/config/ItemTypes.h"
#include "game/progression/daily/DayEndTimer.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

class DailyLimitCost;
struct ProfileData;

/// Counts down the daily uses of limited actions and refills them at local midnight.
class DailyLimitController {
public:
    static DailyLimitController& instance();

    /// After the shop. The counters of an earlier day are refilled once the clock is initialised.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// The uses that are left today.
    MapPtr<DailyLimitType, int> dailyLimitMap() const;
    bool isDailyLimitMaxed(DailyLimitType type) const;

    // With no use left these fail with "Exception_DailyLimit_" and the name of the type.

    Validation<bool> checkDailyLimit(DailyLimitType type) const;
    Validation<bool> useDailyLimit(DailyLimitType type);
    Validation<bool> useDailyLimit(const DailyLimitCost& cost);
    /// Spends a use and pays its reward if the ad is watched to its end; else it gives false.
    Future<bool> watchAdAndUseDailyLimit(DailyLimitType type);

    /// Adds all of the uses, or none if they would pass the day's limit.
    bool addDailyLimit(DailyLimitType type, int increment);
    void resetDailyLimits();

    /// Empty for a type without a placement of its own.
    static std::string getAdPlacementID(DailyLimitType type);

private:
    DailyLimitController();

    void clearListener();
    void reset();
    void rewardAfterWatchingAd(DailyLimitType type);

    std::shared_ptr<MutableMap<DailyLimitType, int>> remaining;
    DayEndTimer dayEnd{[this] { resetDailyLimits(); }};
    Registration onSynchronizedReg;
};

}  // namespace Kestin::Orvale
