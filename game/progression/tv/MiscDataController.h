#pragma once

#include "game/config/ItemTypes.h"
#include "game/progression/tv/MiscRecord.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Variable.h"
#include "zuengine/foundation/numbers/BigInteger.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>

namespace Kestin::Orvale {

struct ProfileData;

/// Two small features: the rule for when the game may ask for a rating, and the TV burst, an ad that pays a large
/// multiple of the idle income every second for a short while. A burst is not saved.
class MiscDataController {
public:
    static constexpr int RATING_REMINDER_PERIOD = 5;  // days of the login calendar
    static constexpr int burstSeconds = 30;
    static constexpr int burstMultiplier = 100;

    static MiscDataController& instance();

    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    bool canShowRatingPopup() const;
    /// The rating popup writes the player's answer here.
    MiscRecord miscRecord;

    /// False if the ad was closed early. A burst that is running starts over and keeps its gains.
    Future<bool> watchTvBurst();
    /// The end of the running burst, or the minimum moment.
    const IVariable<DateTime>& tvBurst() const { return burstEnd; }
    /// What the running burst has paid so far.
    MapPtr<CurrencyType, BigInteger> tvBurstGainMap() const;

private:
    MiscDataController();

    void clearListener();
    void reset();

    void startBurst();
    void payBurst();
    void endBurst();

    Variable<DateTime> burstEnd;
    std::shared_ptr<MutableMap<CurrencyType, BigInteger>> burstGains;
    TaskCancelAction burstCancelAction;          // the payments, on game time
    TaskCancelAction burstScheduleCancelAction;  // the end, on server time
};

}  // namespace Kestin::Orvale
