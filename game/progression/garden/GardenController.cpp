/*
 * Keeps one record for each room of the garden table and carries its constructions through to
 * their end. Starting an upgrade pays, raises the level and stamps the start at once, while the
 * record itself works out by the clock which level is in effect. Since no field changes when a
 * construction ends, a task timed just after that moment publishes the record again and clears the
 * stats that depend on it. taskDict holds at most one such task for a room, and anything that
 * moves the end must replace it. The tasks for saved constructions are set only after the clock
 * has been synchronized.
 */
#include "game/progression/garden/GardenController.h"

#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LocalizedException.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

// Seconds by which the completion task follows the end of a construction, so that it is sure to find it ended
constexpr double delayWhenStarted = 0.1;
constexpr double delayWhenRescheduled = 0.5;

LocalizedException skipFailed() {
    return LocalizedException("Exception_Garden_SkipFailed");
}

}  // namespace

GardenController& GardenController::instance() {
    static auto& controller = *new GardenController;
    return controller;
}

GardenController::GardenController()
    : gardenSet(RecordSet<GardenType, GardenRecord>::create(&GardenRecord::type)),
      scheduler(SchedulerFactory::makeScheduler<SynchronizedScheduler>()) {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void GardenController::initialize(const ProfileData& profile) {
    // Tasks and registrations go before the records, so that no completion from an earlier profile
    // runs on an emptied or refilled set.
    clearListener();
    reset();
    // Each room of the table gets a record at level 0 first, whether or not the save knows it. The
    // methods that look a room up with at() rely on this.
    for (const GardenInfo* room : GardenInfoManager::instance().allValues())
        gardenSet->add(std::make_shared<GardenRecord>(room->type));
    // The table may have shrunk since the save was written.
    for (const GardenRecordPtr& saved : profile.Garden) {
        if (!gardenSet->ContainsKey(saved->type))
            continue;
        // Saved records are const, so a copy is adjusted. A saved level of 7 in a room whose table
        // now ends at 5 becomes 5.
        const auto room = saved->Clone();
        room->level = std::clamp(room->level, 0, room->info().maxLevel());
        gardenSet->update(room);
    }
    onSynchronizedReg = SynchronizedTime::registerOnSynchronizeOnce([this] { registerScheduler(); });
}

void GardenController::save(ProfileData& profile) const {
    profile.Garden = gardenSet->Values().toList();
}

void GardenController::clearListener() {
    onSynchronizedReg = {};
    scheduler.clear();
    taskDict.clear();
}

void GardenController::reset() {
    gardenSet->clear();
}

void GardenController::registerScheduler() {
    // The loop runs over a list taken beforehand, because triggerRecordUpdate updates the set
    // itself.
    for (const GardenRecordPtr& room : gardenSet->Values().toList()) {
        if (room->isActive())
            scheduleCompletion(room->type, delayWhenRescheduled);
        triggerRecordUpdate(room->type);
        // Stats that were worked out by the device's clock may have seen another level.
        if (room->startUpgradeTime)
            recalculateBuff(room->type);
    }
}

MapPtr<GardenType, GardenRecordPtr> GardenController::gardenMap() const {
    return gardenSet;
}

float GardenController::getGardenBuff(GardenType type) const {
    const GardenRecordPtr room = gardenSet->getOrDefault(type);
    // levelInfo throws for a locked room, hence the check. A room whose first level is still being
    // built counts as locked and gives 1; one building its third level gives the value of the
    // second.
    return room && room->isUnlocked() ? room->levelInfo().effectValue : 1;
}

Validation<bool> GardenController::startUpgrade(GardenType type) {
    const GardenRecordPtr room = gardenSet->at(type);
    // The level already includes one under construction, so a room building its top level is
    // refused here as fully upgraded, not as busy.
    if (room->level >= room->info().maxLevel())
        return Validation<bool>::failure(LocalizedException("Exception_Garden_MaxUpgrade"));
    if (room->isActive())
        return Validation<bool>::failure(LocalizedException("Exception_Garden_AlreadyUpgrading"));
    const GardenLevelInfo& next = room->nextLevelInfo();
    if (!CostHandler::hasEnough(next.getBuildCost()))
        return Validation<bool>::failure(LocalizedException::NotEnoughQuantity());

    // The record is touched only once the payment has gone through; a failed payment is returned
    // as it is. `next` refers to the table's entry, so it stays valid while the record changes.
    return CostHandler::consume(next.getBuildCost()).tryMap([&](bool) {
        // The level before may have been finished so recently that its task, which is about to go, has not run.
        if (taskDict.contains(type))
            recalculateBuff(type);
        // Start, duration and level change in one update. A raised level seen with the old,
        // elapsed start time would count as already built.
        gardenSet->update(type, [&](GardenRecord& changed) {
            changed.startUpgradeTime = SynchronizedTime::now();
            changed.constructionTime = TimeSpan(0, 0, next.getBuildingTime());
            ++changed.level;
        });
        scheduleCompletion(type, delayWhenStarted);
        return true;
    });
}

Future<bool> GardenController::skipUpgradeTimeWithAd(GardenType type, TimeSpan duration) {
    if (!gardenSet->at(type)->isActive())
        return Futures::failure(skipFailed());
    // Time is taken off only if the ad ends with true; one that was closed early leaves the
    // construction alone.
    return AdService::instance().ShowRewardedAd("TreeHouseSkipTime").mapCheck(true, [this, type, duration] {
        skipUpgradeTime(type, duration);
    });
}

Validation<bool> GardenController::skipUpgradeTimeWithCurrency(GardenType type, TimeSpan duration) {
    const GardenRecordPtr room = gardenSet->at(type);
    if (!room->isActive())
        return Validation<bool>::failure(skipFailed());
    // The price is that of the level being built, whatever time is left of it.
    return CostHandler::consume(room->nextLevelInfo().getskipCost()).map([&](bool) {
        skipUpgradeTime(type, duration);
        return true;
    });
}

void GardenController::skipUpgradeTime(GardenType type, TimeSpan duration) {
    cancelCompletion(type);
    gardenSet->update(type, [&](GardenRecord& room) {
        // The duration shrinks and the start stays. Five hours less two leave three: if four have
        // already passed, the construction is over at once. Zero is the floor, which puts the end
        // at the start.
        room.constructionTime = std::max(TimeSpan::zero(), room.constructionTime.value_or(TimeSpan::zero()) - duration);
    });
    // The update above has already told the observers, so a construction that is now over needs
    // only its stats cleared, and no task.
    if (gardenSet->at(type)->isActive())
        scheduleCompletion(type, delayWhenRescheduled);
    else
        recalculateBuff(type);
}

void GardenController::scheduleCompletion(GardenType type, double secondsLate) {
    cancelCompletion(type);
    // A 60-second construction started at 12:00:00 with a delay of 0.1 is completed at 12:01:00.1.
    const DateTime due = gardenSet->at(type)->expiryTime() + TimeSpan::fromSeconds(secondsLate);
    taskDict[type] = scheduler.addTask(due, [this, type] {
        // The entry goes first: startUpgrade takes an entry in taskDict to mean that the
        // completion has not run.
        taskDict.erase(type);
        triggerRecordUpdate(type);
        recalculateBuff(type);
    });
}

void GardenController::cancelCompletion(GardenType type) {
    // extract takes the handle out of the map before it is used to cancel the task, so no stale
    // entry remains. Without a pending task it yields an empty node and nothing happens.
    if (auto pending = taskDict.extract(type))
        pending.mapped().dispatch();
}

void GardenController::triggerRecordUpdate(GardenType type) {
    // No change is passed; the update serves only to make observers read the record again, now
    // that the clock gives another level.
    gardenSet->update(type, nullptr);
}

void GardenController::recalculateBuff(GardenType type) {
    // There is no default case, so a new room type has to be placed here according to whether
    // stats kept elsewhere depend on it.
    switch (type) {
    case GardenType::RewardMultiplier:
    case GardenType::IncreaseDamage: return AdjustedAgentLevelInfo::clear();
    case GardenType::IncreaseElevatorLoad: return AdjustedElevatorLevelInfo::clear();
    case GardenType::IncreaseBankLoad: return AdjustedBankLevelInfo::clear();
    case GardenType::AgentCooldownReduction:  // read afresh at each use
    case GardenType::IncreaseIdleCash:        // follows the record
        return;
    }
}

}  // namespace Kestin::Orvale
