/*
 * Runs the login calendars as shared const records: a change copies the stored record, alters the
 * copy and puts it back, and the views follow the set. Saved calendars enter once the clock is
 * synchronized, because whether one is claimable or expired depends on the local day. A claim
 * dispatches the current day's reward first and then advances the record. After each midnight the
 * calendars are gone over again, to drop the spent ones and announce the claimable ones.
 */
#include "game/progression/daily/DailyRewardController.h"

#include "game/config/tables/DailyRewardInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/rewards/Claims.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/views/BooleanOps.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

namespace {

void advance(DailyRewardRecord& record) {
    record.lastTimeStamp = SynchronizedTime::now();
    // After the last day the calendar starts over: in a list of 7, index 6 goes to 7 and so back
    // to 0.
    if (++record.lastIndex >= std::ssize(record.info().list))
        record.lastIndex = 0;
    // A free calendar whose last claim is used gets new ones at once: quota 1 falls to 0 and
    // becomes 30.
    if (--record.quota <= 0 && record.info().free())
        record.quota += DailyRewardController::standardQuota;
}

}  // namespace

DailyRewardController& DailyRewardController::instance() {
    static auto& controller = *new DailyRewardController;
    return controller;
}

DailyRewardController::DailyRewardController()
    : dailyRewardRecordSet(RecordSet<DailyRewardType, DailyRewardRecord>::create(&DailyRewardRecord::type)),
      anyClaimable(dailyRewardRecordSet->values() |
                   any([](const DailyRewardPtr& record) { return record->canClaim(); })) {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void DailyRewardController::initialize(const ProfileData& profile) {
    clearListener();
    reset();
    onSynchronizedReg = SynchronizedTime::registerOnSynchronizeOnce([this, saved = profile.DailyReward] {
        setupDailyReward(saved);
        dayEnd.scheduleDayEndRefresh();
    });
}

void DailyRewardController::setupDailyReward(const std::vector<DailyRewardPtr>& saved) {
    for (const DailyRewardPtr& record : saved)
        if (!record->expired())
            dailyRewardRecordSet->upsert(record);
    if (!dailyRewardRecordSet->ContainsKey(DailyRewardType::Standard))
        dailyRewardRecordSet->add(std::make_shared<DailyRewardRecord>(DailyRewardType::Standard, standardQuota));
}

void DailyRewardController::save(ProfileData& profile) const {
    profile.DailyReward = dailyRewardRecordSet->Values().toList();
    std::erase_if(profile.DailyReward, [](const DailyRewardPtr& record) { return record->expired(); });
}

void DailyRewardController::clearListener() {
    dayEnd.cancel();
    onSynchronizedReg = nullptr;
}

void DailyRewardController::reset() {
    dailyRewardRecordSet->clear();
}

MapPtr<DailyRewardType, DailyRewardPtr> DailyRewardController::dailyRewardRecordMap() const {
    return dailyRewardRecordSet;
}

Validation<const DailyRewardItemInfo*> DailyRewardController::claimDailyReward(DailyRewardType type) {
    const DailyRewardPtr record = dailyRewardRecordSet->getOrDefault(type);
    if (!record || !record->canClaim())
        return Validation<const DailyRewardItemInfo*>::failure(Claims::productNotReady());

    // This refers to the reward table, not to the record, so it still names the granted day after
    // the record has advanced.
    const DailyRewardItemInfo& day = record->currentRewardInfo();
    return RewardDispatcher::dispatch(day.getReward(), true).map([&](const RewardPtr&) {
        updateDailyRewardRecord(type, advance);
        return &day;
    });
}

Validation<bool> DailyRewardController::addDailyRewardQuota(const DailyRewardReward& reward) {
    updateDailyRewardRecord(reward.dailyRewardType, [&](DailyRewardRecord& record) { record.quota += reward.quota; });
    return Validation<bool>::success(true);
}

void DailyRewardController::updateDailyRewardRecord(DailyRewardType type,
                                                    const std::function<void(DailyRewardRecord&)>& change) {
    const DailyRewardPtr stored = dailyRewardRecordSet->getOrDefault(type);
    // A type without a record starts from 0 claims, so a bought quota of 30 creates a calendar
    // with 30.
    DailyRewardRecord record = stored ? *stored : DailyRewardRecord(type, 0);
    if (change)
        change(record);

    // A calendar whose last claim was used today is not expired yet and stays until the day is
    // over.
    if (!record.expired())
        dailyRewardRecordSet->upsert(std::make_shared<DailyRewardRecord>(record));
    else if (stored)
        dailyRewardRecordSet->remove(type);
}

void DailyRewardController::onDayEndRefresh() {
    for (const DailyRewardType type : enumValues<DailyRewardType>())
        refreshDailyReward(type);
}

void DailyRewardController::refreshDailyReward(DailyRewardType type) {
    const DailyRewardPtr record = dailyRewardRecordSet->getOrDefault(type);
    // A new day makes a record claimable without changing a field, so it is stored again as it is
    // to make the views ask it anew; an expired one is removed instead.
    if (record && (record->expired() || record->canClaim()))
        updateDailyRewardRecord(type);
}

}  // namespace Kestin::Orvale
