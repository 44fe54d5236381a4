/*
 * Keeps one record per row of the daily mission table and feeds it from game events. Loading
 * starts with fresh records; once the clock is synchronised, saved ones replace them if they are
 * from today, and only then are listeners registered and the day's end scheduled. A listener lives
 * until its mission is cleared, and claiming marks the record as paid. At the day's end records
 * and listeners are made anew, whereas the notifier goes on watching the same record set.
 */
#include "game/progression/missions/DailyMissionController.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/boosts/BoostController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Claims.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/views/BooleanOps.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

namespace {

bool awaitsClaim(const DailyMissionPtr& mission) {
    return mission->cleared() && !mission->claimed;
}

}  // namespace

DailyMissionController& DailyMissionController::instance() {
    static auto& controller = *new DailyMissionController;
    return controller;
}

DailyMissionController::DailyMissionController()
    : missions(RecordSet<DailyMissionType, DailyMissionRecord>::create(&DailyMissionRecord::type)) {
    // On a user reset the listeners have a step of their own apart from the clearing of the
    // records, so neither leaves the other's work to be guessed.
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void DailyMissionController::initialize(const ProfileData& profile) {
    clearListener();
    reset();
    addFreshRecords();

    // Whether the save is from today can be told only with a synchronised clock. The needed parts
    // of the profile are copied into the callback, as it may run after `profile` is gone.
    onSynchronizedReg =
        SynchronizedTime::registerOnSynchronizeOnce([this, saved = profile.DailyMission, savedAt = profile.TimeStamp] {
            // A save from 23:50 that is loaded at 00:10 lies before the start of the day, so the
            // fresh records stand.
            if (savedAt >= SynchronizedTime::localStartOfDay())
                for (const DailyMissionPtr& mission : saved)
                    if (missions->ContainsKey(mission->type))
                        missions->update(mission);
            // Comes after the saved records are in place, so that missions cleared earlier today
            // get no listener.
            registerProgressChanges();
            dayEnd.scheduleDayEndRefresh();
        });

    // The view holds a single value at index 0: whether some mission is cleared but not claimed.
    notifierReg = (missions->values() | any(awaitsClaim))->monitorNewValue(0, [](bool waiting) {
        NotifyController::instance().setNotifier(NotifierID::DAILY_MISSION, waiting && SynchronizedTime::isSync());
    });
}

void DailyMissionController::save(ProfileData& profile) const {
    profile.DailyMission = missions->Values().toList();
}

void DailyMissionController::clearListener() {
    dayEnd.cancel();
    regs.unregister();
    notifierReg = nullptr;
    onSynchronizedReg = nullptr;
}

void DailyMissionController::reset() {
    missions->clear();
}

void DailyMissionController::addFreshRecords() {
    for (const DailyMissionInfo* row : DailyMissionInfoManager::instance().allValues())
        missions->add(std::make_shared<DailyMissionRecord>(row->type));
}

void DailyMissionController::resetDailyMissions() {
    // The old listeners must go first: `registerProgressChanges` skips types that are still
    // registered.
    regs.unregister();
    reset();
    addFreshRecords();
    registerProgressChanges();
}

MapPtr<DailyMissionType, DailyMissionPtr> DailyMissionController::dailyMissionMap() const {
    return missions;
}

void DailyMissionController::registerProgressChanges() {
    for (const DailyMissionPtr& mission : missions->Values()) {
        if (mission->claimed || mission->cleared())
            regs.unregister(mission->type);
        else if (!regs.isRegistered(mission->type))
            regs.addRegistration(mission->type, registerDailyMission(mission->type));
    }
}

Registration DailyMissionController::registerDailyMission(DailyMissionType type) {
    const auto countOne = [this, type](const auto&...) { incrementProgress(type, 1); };
    // Counts the levels gained, so a jump from level 3 to 7 adds 4. These listeners see updates
    // only, which means that a newly added agent or building counts nothing.
    const auto countLevels = [this, type](const auto&, const auto& now, const auto& before) {
        incrementProgress(type, now->level - before->level);
    };
    const auto& worlds = UserProfileController::instance();

    switch (type) {
        using enum DailyMissionType;
    case LevelUpAgent: return InventoryController::instance().agentMap()->registerUpdateOnly(countLevels);
    case LevelUpBank: return worlds.bankRecordMap()->registerUpdateOnly(countLevels);
    case LevelUpElevator: return worlds.elevatorRecordMap()->registerUpdateOnly(countLevels);
    case CollectIdleCash: return worlds.onCollectCash().register_(countOne);
    case ApplyBoost: return BoostController::instance().onBoostActivated().register_(countOne);
    }
    throw ArgumentOutOfRangeException("type");
}

void DailyMissionController::incrementProgress(DailyMissionType type, int amount) {
    if (amount <= 0)
        return;
    missions->update(type, [&](DailyMissionRecord& mission) {
        mission.progress += amount;
        // Counting stops at the target, though the last step may pass it: 9 of 10 plus 4 levels
        // gives 13.
        if (mission.cleared())
            regs.unregister(type);
    });
}

Validation<RewardPtr> DailyMissionController::claimReward(DailyMissionType type) {
    const DailyMissionPtr mission = missions->at(type);
    if (!awaitsClaim(mission))
        return Validation<RewardPtr>::failure(Claims::requirementNotMet());

    const auto granted = RewardDispatcher::dispatch(mission->info().getReward(), true);
    // Marked only after the reward was dispatched without an exception, so a failed claim can be
    // tried again. Once marked, `awaitsClaim` turns down a second one.
    if (!granted.hasException())
        missions->update(type, [](DailyMissionRecord& record) { record.claimed = true; });
    return granted;
}

}  // namespace Kestin::Orvale
