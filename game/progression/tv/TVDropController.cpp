/*
 * Puts a timed boost offer on every world after a stretch of play and grants the boost once an ad
 * has been watched. initialize empties the set and schedules a single drop, which fills the set
 * with one record per world. activateTV settles the reward before the ad, grants it afterwards and
 * then removes the record. A long enough absence starts the cycle over through checkReset.
 */
#include "game/progression/tv/TVDropController.h"

#include "game/config/tables/WorldInfo.h"
#include "game/flow/entry/ClientMain.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/world/rewards/Claims.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/core/Random.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

namespace {

/// What the first TV that a player ever claims pays in place of its own boost.
RewardPtr firstReward() {
    return std::make_shared<BoostReward>(10, 600, 1);
}

bool noFilmWatchedYet() {
    return !StatisticController::instance().getStatistic(StatisticController::TV_FIRST_BOOST_UNLOCKED);
}

}  // namespace

TVDropController& TVDropController::instance() {
    static auto& controller = *new TVDropController;
    return controller;
}

// Records are keyed by their mapID, so a world holds at most one TV and a later drop replaces what
// is there.
TVDropController::TVDropController() : tvSet(RecordSet<std::string, TVRecord>::create(&TVRecord::mapID)) {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
    ClientMain::onGainFocus().addListener([this](TimeSpan away) { checkReset(away); });
}

void TVDropController::initialize() {
    reset();
    scheduleDrop();
}

void TVDropController::clearListener() {
    dropTask.dispatch();
}

void TVDropController::reset() {
    tvSet->clear();
}

void TVDropController::checkReset(TimeSpan away) {
    // 89 seconds away change nothing; 90 remove the TVs and start the full wait for a drop again.
    if (away.totalSeconds() >= RESET_THRESHOLD)
        initialize();
}

MapPtr<std::string, TVRecordPtr> TVDropController::tvMap() const {
    return tvSet;
}

RewardPtr TVDropController::offeredReward(const std::string& mapID) const {
    const TVRecordPtr tv = tvSet->getOrDefault(mapID);
    if (!tv || SynchronizedTime::now() > tv->endTime)
        return nullptr;
    return noFilmWatchedYet() ? firstReward() : tv->reward;
}

Future<bool> TVDropController::activateTV(const std::string& mapID) {
    // Taken before the ad: a long one counts as an absence, and that removes the TVs.
    const RewardPtr reward = offeredReward(mapID);
    if (!reward)
        return Futures::failure(Claims::productNotReady());
    // Read along with the reward, before the ad, so that the statistic is set by the same claim
    // that was promised the first reward.
    const bool isFirst = noFilmWatchedYet();

    return AdService::instance().ShowRewardedAd("TV").validateWith(true, [this, mapID, isFirst, reward] {
        return RewardDispatcher::dispatch(reward, true).map([&](const RewardPtr&) {
            // After the grant, because this saves.
            if (isFirst)
                StatisticController::instance().setStatistic(StatisticController::TV_FIRST_BOOST_UNLOCKED, true);
            // A reset during the ad may already have emptied the set, so the record need not be
            // there any more.
            if (tvSet->ContainsKey(mapID))
                tvSet->remove(mapID);
            return true;
        });
    });
}

void TVDropController::scheduleDrop() {
    // Cancelling the earlier task keeps at most one drop pending when initialize runs again before
    // the interval is over.
    dropTask.dispatch();
    dropTask = FrameTimeScheduler::Shared().addTask(DROP_INTERVAL, [this] { drop(); });
}

void TVDropController::drop() {
    // Worked out once for the whole loop, so the offers of all worlds run out together.
    const DateTime endTime = SynchronizedTime::now() + tvDuration;
    for (const WorldInfo* world : WorldInfoManager::instance().allValues())
        tvSet->upsert(std::make_shared<TVRecord>(world->worldID, generateReward(), endTime));
}

RewardPtr TVDropController::generateReward() {
    // The first draw picks the strength: about 70 percent give 5, 29 percent give 10 and 1 percent
    // give 50, so a draw of 0.85 means 10. The second draw is independent and picks the length, 60
    // seconds four times out of five and 600 otherwise.
    const double strength = Random::nextDouble();
    const int multiplier = strength <= 0.7 ? 5 : strength <= 0.99 ? 10 : 50;
    const int seconds = Random::nextDouble() <= 0.8 ? 60 : 600;
    return std::make_shared<BoostReward>(multiplier, seconds, 1);
}

}  // namespace Kestin::Orvale
