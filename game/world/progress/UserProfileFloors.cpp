// UserProfileController: clearing blocked floors and buying locked ones.

#include "game/config/tables/WorldInfo.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/persistence/ads/AdService.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

namespace {

constexpr auto adPlacement = "UnlockFloor";
constexpr auto refreshDelay = TimeSpan::fromSeconds(0.5);  // so that observers are sure to find the timer ended

}  // namespace

// The countdown is no status of its own: the record stays Blocked and gains a start time and a
// duration, from which isUnblocked() later derives that the time is over. completeUnblockFloor()
// then moves the status on.
Validation<> UserProfileController::startUnblockFloor(const std::string& mapID, int floor) {
    const auto info = AdjustedFloorInfo::get(mapID, floor);
    const FloorRecordPtr record = getFloorRecord(mapID, floor);
    if (record->isUnblocked())
        return Validation<>::failure(LocalizedException::InvalidOperation());
    // Refused before the payment, so that a second call can neither charge again nor restart the
    // clock.
    if (record->isActive())
        return Validation<>::failure(LocalizedException("Exception_Floor_AlreadyUnblocking"));

    const TimeSpan duration(0, 0, info->unblockTime());
    const Validation<bool> payment = CostHandler::consume(info->unblockCost);
    if (!payment.hasException()) {
        updateFloorRecord(record->key(), [&](FloorRecord& changed) {
            changed.startUnblockTime = SynchronizedTime::now();
            changed.unblockDuration = duration;
        });
        scheduleUnblockRefresh(record->key());
    }
    return payment;
}

// The check comes before the ad, so that nobody watches one for a floor that cannot be hurried.
// Unlike a skip, this leaves `skipped` alone and can be repeated while the countdown is active.
Future<bool> UserProfileController::speedUpUnblockWithAd(const std::string& mapID, int floor) {
    if (const auto check = checkCanHurryUnblock(mapID, floor); check.hasException())
        return Futures::failure(check.exception());
    return AdService::instance().ShowRewardedAd(adPlacement).validateWith(true, [this, mapID, floor] {
        return speedUpUnblockFloor({mapID, floor});
    });
}

// Looks the record up again, as time has passed since the check made before the ad. A shorter
// duration brings the expiry closer by as much: if the constant were 20, a start at 10:00 with 60
// minutes would expire at 10:40 instead of 11:00.
Validation<bool> UserProfileController::speedUpUnblockFloor(const StringIntPair& key) {
    const FloorRecordPtr record = floorRecordSet->getOrDefault(key);
    if (!record || !record->startUnblockTime || !record->unblockDuration)
        return Validation<bool>::failure(LocalizedException::InvalidOperation());
    updateFloorRecord(key, [](FloorRecord& changed) {
        *changed.unblockDuration -= TimeSpan::fromMinutes(SPEEDUP_FLOOR_UNBLOCK_MINUTE);
    });
    // The task scheduled earlier still aims at the old expiry and has to be replaced.
    scheduleUnblockRefresh(key);
    return Validation<bool>::success(true);
}

// Check, payment, unblocking: in this order a refused floor costs nothing and an unpaid one stays
// blocked.
Validation<bool> UserProfileController::skipUnblockWithToken(const std::string& mapID, int floor, const CostPtr& cost) {
    if (const auto check = checkCanHurryUnblock(mapID, floor); check.hasException())
        return Validation<bool>::failure(check.exception());
    const Validation<bool> payment = CostHandler::consume(cost);
    if (!payment.hasException())
        unblockFloor({mapID, floor});
    return payment;
}

Future<bool> UserProfileController::skipUnblockWithAd(const std::string& mapID, int floor) {
    if (const auto check = checkCanHurryUnblock(mapID, floor); check.hasException())
        return Futures::failure(check.exception());
    return AdService::instance().ShowRewardedAd(adPlacement).mapCheck(true, [this, mapID, floor] {
        unblockFloor({mapID, floor});
    });
}

// A zero duration puts the expiry at the start time, which ends the countdown. The start time
// itself has to stay, since isUnblocked() demands one of a Blocked floor. The status is left to
// completeUnblockFloor(), and `skipped` bars further hurrying.
void UserProfileController::unblockFloor(const StringIntPair& key) {
    cancelUnblockRefresh(key);
    updateFloorRecord(key, [](FloorRecord& record) {
        record.skipped = true;
        record.unblockDuration = TimeSpan::zero();
    });
}

Validation<> UserProfileController::completeUnblockFloor(const std::string& mapID, int floor) {
    const FloorRecordPtr record = getFloorRecord(mapID, floor);
    // isUnblocked() is also true for a floor already bought; without the second test that floor
    // would fall from Normal back to Locked.
    if (!record->isUnblocked() || record->status == FloorStatus::Normal)
        return Validation<>::failure(LocalizedException::InvalidOperation());
    updateFloorRecord(mapID, floor, [](FloorRecord& changed) { changed.status = FloorStatus::Locked; });
    return Validation<>::success();
}

// Row 4 needs row 3 to be Normal; row 1 has no floor before it.
bool UserProfileController::isFloorUnlockable(const std::string& mapID, int row) {
    return row == 1 || getFloorRecord(mapID, row - 1)->status == FloorStatus::Normal;
}

Validation<RewardPtr> UserProfileController::unlockFloor(const std::string& mapID, int floor, const CostPtr& cost) {
    if (getFloorRecord(mapID, floor)->status != FloorStatus::Locked)
        return Validation<RewardPtr>::failure(LocalizedException::InvalidOperation());

    const RewardPtr& reward = WorldInfoManager::instance().at(mapID).getUnlockFloorReward();
    // The reward is dispatched only after the cost was consumed. A failure of either step ends up
    // in `grant`, and the floor then stays Locked.
    const Validation<RewardPtr> grant =
        CostHandler::consume(cost).flatmap([&](bool) { return RewardDispatcher::dispatch(reward, false); });
    if (!grant.hasException()) {
        updateFloorRecord(mapID, floor, [](FloorRecord& record) { record.status = FloorStatus::Normal; });
        EventManager::instance().triggerEvent(TutorialEvents::onFloorUnlocked);
    }
    return grant;
}

Validation<> UserProfileController::checkCanHurryUnblock(const std::string& mapID, int floor) {
    const FloorRecordPtr record = getFloorRecord(mapID, floor);
    if (record->status != FloorStatus::Blocked || !record->isActive())
        return Validation<>::failure(LocalizedException::InvalidOperation());
    if (record->skipped.value_or(false))
        return Validation<>::failure(LocalizedException("Exception_Floor_AlreadyWatchedAd"));
    return Validation<>::success();
}

void UserProfileController::resumeUnblockTimers(bool refreshFloors) {
    // Walks a copy of the list, since updating a record changes the set itself.
    for (const FloorRecordPtr& record : floorRecordSet->Values().toList()) {
        if (record->isActive())
            scheduleUnblockRefresh(record->key());
        if (refreshFloors)
            updateFloorRecord(record->key());
    }
}

// Call it after the record has its new start or duration, from which the due time is read.
// Cancelling first keeps one task per floor. An expiry at 11:00:00 gives a task at 11:00:00.5,
// whose update changes no field and only makes observers look again.
void UserProfileController::scheduleUnblockRefresh(const StringIntPair& key) {
    cancelUnblockRefresh(key);
    const DateTime due = floorRecordSet->at(key)->expiryTime() + refreshDelay;
    floorScheduledTask[key] = SynchronizedScheduler::Shared().addTask(due, [this, key] { updateFloorRecord(key); });
}

// The entry leaves the map before its handle is used. For a floor without a task the extracted
// node is empty and nothing happens.
void UserProfileController::cancelUnblockRefresh(const StringIntPair& key) {
    if (auto pending = floorScheduledTask.extract(key))
        pending.mapped().dispatch();
}

}  // namespace Kestin::Orvale
