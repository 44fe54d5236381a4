/*
 * Holds one mission record for each difficulty in the table, and replaces records instead of
 * editing them. `initialize` takes over the saved ones and `save` hands the current ones back to
 * the profile. A fight reads its mission from the map, gets the enemies' total hit points from
 * here and reports its result to `completeBountyMission`. Tickets are topped up separately, from a
 * timestamp kept in the statistics.
 */
#include "game/modes/bounty/BountyMissionController.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/DailyLimitInfo.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/progression/garden/GardenController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/foundation/helpers/ListExtension.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <algorithm>
#include <cmath>

namespace Kestin::Orvale {
namespace {

/// How many of the player's best agents set the enemies' strength.
constexpr int yardstickAgentCount = 5;

/// The saved mission, with whatever the present tables no longer have drawn again.
BountyMissionPtr restore(const BountyMissionPtr& saved) {
    // The caller has already checked that the table has this difficulty; `info()` would throw
    // otherwise. An index past the end of a shortened list gets a whole new mission.
    if (!saved->isValid() || saved->index >= std::ssize(saved->info().list))
        return BountyMissionController::generateRandomMissionRecord(saved->difficulty);
    try {
        // Called only to see whether the texts still decode. If one does not, the mission keeps
        // its index and just its rewards are rolled again.
        saved->rewards();
        return saved;
    } catch (const Exception&) {
        return std::make_shared<BountyMissionRecord>(saved->difficulty, saved->index,
                                                     BountyMissionController::rollRewards(saved->missionInfo()));
    }
}

}  // namespace

BountyMissionController& BountyMissionController::instance() {
    // Created on first use and never deleted, so references to it stay valid while the program
    // exits.
    static auto& controller = *new BountyMissionController;
    return controller;
}

BountyMissionController::BountyMissionController()
    : missions(RecordSet<Difficulty, BountyMissionRecord>::create(
          [](const BountyMissionPtr& mission) { return mission->difficulty; })) {
    // Until `initialize` runs, a lookup by difficulty finds a placeholder with index -1 instead of
    // nothing.
    emptyAllMissionRecords();
}

void BountyMissionController::emptyAllMissionRecords() {
    for (const BountyMissionInfo* row : BountyMissionInfoManager::instance().allValues())
        missions->upsert(std::make_shared<BountyMissionRecord>(BountyMissionRecord::emptyRecord(row->difficulty)));
}

void BountyMissionController::initialize(const ProfileData& profile) {
    if (profile.BountyMissions.empty())
        return generateAllMissionRecords();

    emptyAllMissionRecords();
    for (const BountyMissionPtr& saved : profile.BountyMissions) {
        // The map now has exactly the table's difficulties, so a saved record for one that was
        // removed is dropped here, before `restore` could throw on it.
        if (missions->ContainsKey(saved->difficulty))
            missions->upsert(restore(saved));
    }
}

void BountyMissionController::save(ProfileData& profile) const {
    profile.BountyMissions = missions->Values().toList();
}

// The offer

MapPtr<Difficulty, BountyMissionPtr> BountyMissionController::missionRecordMap() const {
    return missions;
}

void BountyMissionController::generateAllMissionRecords() {
    for (const BountyMissionInfo* row : BountyMissionInfoManager::instance().allValues())
        missions->upsert(generateRandomMissionRecord(row->difficulty));
}

Validation<bool> BountyMissionController::refreshBountyMissions() {
    const Validation<bool> used =
        DailyLimitController::instance().useDailyLimit(DailyLimitType::BountyMission_resetList);
    // The refresh is paid for first. If the limit refuses, the offers stay as they are and the
    // caller gets the exception in the result.
    if (!used.hasException())
        generateAllMissionRecords();
    return used;
}

BountyMissionPtr BountyMissionController::generateRandomMissionRecord(Difficulty difficulty) {
    const BountyMissionItemInfo& mission =
        ListExtension::random(BountyMissionInfoManager::instance().at(difficulty).list);
    return std::make_shared<BountyMissionRecord>(difficulty, mission.index, rollRewards(mission));
}

std::vector<std::string> BountyMissionController::rollRewards(const BountyMissionItemInfo& mission) {
    std::vector<std::string> left = mission.rewardList;
    std::vector<std::string> rolled;
    // Draws without putting back, from a copy of the table's list. A mission with a count of 3 but
    // only two rewards yields two, as the loop also stops when nothing is left.
    while (std::ssize(rolled) < mission.rewardCount && !left.empty())
        rolled.push_back(ListExtension::removeRandom(left));
    return rolled;
}

void BountyMissionController::calculateCountDownReward() {
    constexpr DailyLimitType tickets = DailyLimitType::BountyMission_tickets;
    const auto& stampKey = StatisticController::LAST_REWARD_BOUNTY_TICKET_TIMESTAMP;
    StatisticController& statistics = StatisticController::instance();
    DailyLimitController& limits = DailyLimitController::instance();

    const DateTime stamp = statistics.getStatistic(stampKey);
    const int missing =
        DailyLimitInfoManager::instance().getBuffedDailyLimit(tickets) - limits.dailyLimitMap()->getOrDefault(tickets);
    // With no stamp yet, or with nothing missing, the clock restarts now. Time spent with full
    // tickets therefore never counts towards a later one.
    if (stamp == DateTime::minValue() || missing <= 0)
        return statistics.setStatistic(stampKey, SynchronizedTime::now());

    const TimeSpan elapsed = SynchronizedTime::timeSince(stamp);
    // A clock that was set back earns nothing, and the stamp stays until time has passed it again.
    if (elapsed <= TimeSpan::zero())
        return;
    constexpr std::int64_t ticksPerTicket = GiveBountyTicketInMin * TimeSpan::ticksPerMinute;
    // Whole hours only, and no more than are missing: 150 minutes with three missing earn 2, while
    // ten hours with three missing earn 3.
    const int earned = static_cast<int>(std::min<std::int64_t>(elapsed.ticks() / ticksPerTicket, missing));
    limits.addDailyLimit(tickets, earned);
    // Moves on by the time that was paid out, not to the present, so a started hour is kept: after
    // 150 minutes the stamp advances by 120 and the other 30 still count.
    statistics.setStatistic(stampKey, stamp + TimeSpan::fromTicks(earned * ticksPerTicket));
}

// The fight

BigIntFloat BountyMissionController::getOverallEnemyHp(const BigIntFloat& base, int awaken, int rarity) const {
    const int prestige = PrestigeInfoManager::instance().getCurrent(awaken).damageMultiplier;
    // A multiplier of 1 has its own factor of 0.9; from there it is four fifths of the multiplier,
    // so 2 gives 1.6 and 5 gives 4.
    const float prestigeFactor = prestige == 1 ? 0.9f : static_cast<float>(prestige) * 0.8f;
    return base * getHighestLevelTowerMultiplier(yardstickAgentCount) * prestigeFactor *
           RarityDpsInfoManager::instance().at(rarity).dps *
           GardenController::instance().getGardenBuff(GardenType::IncreaseDamage);
}

BigIntFloat BountyMissionController::getHighestLevelTowerMultiplier(int count) const {
    const std::vector<AgentPtr> agents = InventoryController::instance().getHighestLevelAgentList(count);
    if (agents.empty())
        return 1;
    double sum = 0;
    for (const AgentPtr& agent : agents) {
        const BigIntFloat multiplier = agent->getLevelInfo()->damageMultiplier;
        // Turns the scaled integer into a plain number: 12345 with an accuracy of 2 becomes
        // 123.45.
        sum += multiplier.bigInteger().toDouble() / std::pow(10.0, multiplier.accuracy());
    }
    // Divides by the agents actually found, not by `count`: two agents with multipliers 3 and 5
    // give 4 even if five were asked for.
    return sum / static_cast<double>(agents.size());
}

void BountyMissionController::completeBountyMission(Difficulty difficulty, bool win) {
    if (win) {
        // Must come before the new draw, which replaces the record that holds these rewards.
        const auto granted = RewardDispatcher::dispatch(missions->at(difficulty)->rewards(), true);
        if (granted.hasException())
            LogUtil::logException(granted.exception());
        // Runs even when the grant failed, which is only logged. A loss skips all this and leaves
        // the same missions on offer.
        generateAllMissionRecords();
    }
    // Fired last, so that after a win listeners already find the new missions in the map.
    completed.fire(win);
}

}  // namespace Kestin::Orvale
