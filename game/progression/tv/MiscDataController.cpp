/*
 * Decides when the rating prompt may appear and runs the TV burst, which pays currency every
 * second after a rewarded ad. watchTvBurst checks the daily limit, shows the ad, takes one use and
 * starts the burst; payBurst then adds to the inventory and to the gain map. burstEnd also tells
 * whether a burst is running, since the minimum moment stands for none. Either of the two timers
 * can end the burst, and both go through endBurst.
 */
#include "game/progression/tv/MiscDataController.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/boosts/BoostController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/world/idle/IdleCashController.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

namespace {

constexpr int minutesBeforeRating = 15;
constexpr int calendarDays = 30;
constexpr auto burstLimit = DailyLimitType::TV100xBoost_watchAd;

}  // namespace

MiscDataController& MiscDataController::instance() {
    static auto& controller = *new MiscDataController;
    return controller;
}

MiscDataController::MiscDataController() : burstGains(MutableMap<CurrencyType, BigInteger>::create()) {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void MiscDataController::initialize(const ProfileData& profile) {
    // The timers stop before the state is wiped, so that a burst from the former profile cannot
    // pay into the new one.
    clearListener();
    reset();
    miscRecord = profile.Misc ? *profile.Misc : MiscRecord();
}

void MiscDataController::save(ProfileData& profile) const {
    profile.Misc = std::make_shared<MiscRecord>(miscRecord);
}

void MiscDataController::clearListener() {
    burstCancelAction.dispatch();
    burstScheduleCancelAction.dispatch();
}

void MiscDataController::reset() {
    burstEnd.setValueNoTrigger(DateTime::minValue());
    burstGains->clear();
}

bool MiscDataController::canShowRatingPopup() const {
    const DailyRewardPtr calendar =
        DailyRewardController::instance().dailyRewardRecordMap()->getOrDefault(DailyRewardType::Standard);
    if (miscRecord.shownRating || TutorialController::isActive() || !calendar ||
        StatisticController::instance().totalActivePlayTime < TimeSpan::fromMinutes(minutesBeforeRating))
        return false;

    // The calendar wraps around: with the last answer at place 28 and the calendar now at 3, the
    // difference is -25, which becomes 5 and just meets the reminder period.
    const int days = calendar->lastIndex - miscRecord.lastRatingIndex;
    return (days < 1 ? days + calendarDays : days) >= RATING_REMINDER_PERIOD;
}

MapPtr<CurrencyType, BigInteger> MiscDataController::tvBurstGainMap() const {
    return burstGains;
}

Future<bool> MiscDataController::watchTvBurst() {
    // Asked before the ad, so that a player with no uses left does not sit through one for
    // nothing.
    if (const auto available = DailyLimitController::instance().checkDailyLimit(burstLimit); available.hasException())
        return available;

    return AdService::instance().ShowRewardedAd("TVBurst").validateWith(true, [this] {
        // The use is taken only once the ad is through, and that can still fail. The burst starts
        // only on success, and the caller gets the result either way.
        const auto used = DailyLimitController::instance().useDailyLimit(burstLimit);
        if (!used.hasException())
            startBurst();
        return used;
    });
}

void MiscDataController::startBurst() {
    // The old timers must be cancelled before their handles are overwritten; otherwise the earlier
    // payment task would run on beside the new one and pay twice a second.
    clearListener();
    const DateTime end = SynchronizedTime::now().addSeconds(burstSeconds);
    burstCancelAction = FrameTimeScheduler::Shared().addRepeatingTask(1, 1, [this] { payBurst(); });
    burstScheduleCancelAction = SynchronizedScheduler::Shared().addTask(end, [this] { endBurst(); });
    burstEnd.setValue(end);
}

void MiscDataController::payBurst() {
    // The end task waits while the clock is not synchronised, and the payments do not.
    const DateTime now = SynchronizedTime::now();
    if (now >= burstEnd.getValue())
        return endBurst();

    const auto boost = static_cast<float>(BoostController::instance().getMultiplierAtTimeStamp(now));
    for (const CurrencyType currency : CurrencyHelper::SoftCurrencyTypes) {
        const auto rate = IdleCashController::instance().totalMultipliedIdleCash()->TryGetValue(currency);
        if (!rate)
            continue;
        // With an idle rate of 2 and a boost of 5, one payment is 2 * 5 * 100 = 1000, times
        // IdleCashPenalty.
        const auto gain = BigInteger(*rate * boost * IdleCashController::IdleCashPenalty * burstMultiplier);
        InventoryController::instance().addCurrency(currency, gain);
        burstGains->upsert(currency, burstGains->getOrDefault(currency) + gain);
    }
}

void MiscDataController::endBurst() {
    clearListener();
    // The end is announced while the gains still stand, and they are cleared only after that.
    burstEnd.setValue(DateTime::minValue());
    burstGains->clear();
}

}  // namespace Kestin::Orvale
