/*
 * Answers which levels pay tokens, and looks up floor multipliers and world unlock data. The bank
 * and elevator tables each collect their own payout levels after loading, and the queries then run
 * binary searches on that list, so it has to stay ascending. Before loading completes the list is
 * empty and the queries find nothing.
 */
#include "game/config/core/ActionResolver.h"
#include "game/config/core/TimeResolver.h"
#include "game/config/tables/FloorInfo.h"
#include "game/config/tables/UpgradeLevelInfo.h"
#include "game/config/tables/WorldInfo.h"

#include <algorithm>

namespace Kestin::Orvale {

void PayoutLevels::note(const BaseUpgradeLevelInfoRow& row) {
    // Inserting at the upper bound keeps the list ascending even if the rows are not in level
    // order.
    if (row.tokenPayout > 0)
        payoutList.insert(std::ranges::upper_bound(payoutList, row.level), row.level);
}

int PayoutLevels::getLastPayoutLevel(int level) const {
    // upper_bound finds the first payout above the level, so the one before it may equal the
    // level. With payouts 10, 25 and 50, level 25 gives 25 and level 9 gives 0.
    const auto next = std::ranges::upper_bound(payoutList, level);
    return next == payoutList.begin() ? 0 : *std::prev(next);
}

int PayoutLevels::getNextPayoutLevel(int level) const {
    const auto next = std::ranges::upper_bound(payoutList, level);
    return next == payoutList.end() ? 0 : *next;
}

std::vector<int> PayoutLevels::getAllPayoutLevelWithinRange(int currentLevel, int targetLevel) const {
    const auto first = std::ranges::upper_bound(payoutList, currentLevel);
    // Searching from first keeps the range valid when the target is below the current level; the
    // result is then empty. With payouts 10, 25 and 50, going from 10 to 50 gives 25 and 50.
    return {first, std::upper_bound(first, payoutList.end(), targetLevel)};
}

void BankLevelInfoManager::onLoadComplete() {
    collectPayoutLevels(rows);
}

void ElevatorLevelInfoManager::onLoadComplete() {
    collectPayoutLevels(rows);
}

int FloorInfo::getUnblockTime() const {
    return decodedUnblockTime.get([&] { return TimeResolver::decodeTime(unblockTime); });
}

FloorMultiplier WorldFloorMultiplierInfoManager::getOrDefault(const std::string& worldId, int row) const {
    const auto found = floorMultipliers_.find({worldId, row});
    return found == floorMultipliers_.end() ? FloorMultiplierExtension::createDefault(row) : found->second;
}

void WorldFloorMultiplierInfoManager::onLoadComplete() {
    for (const auto& world : rows) {
        for (const auto& floor : world.floorMultipliers)
            floorMultipliers_[{world.worldId, floor.row}] = floor;
    }
}

const std::function<void()>& WorldInfo::getUnlockAction() const {
    // An empty cell gives an empty function, and calling that throws, so callers must test it
    // first.
    return decodedUnlockAction.get(
        [&] { return unlockAction.empty() ? nullptr : ActionResolver::decodeAction(unlockAction); });
}

const EnemyInfo* WorldInfo::enemyInfo() const {
    return EnemyInfoManager::instance().get(enemyId);
}

}  // namespace Kestin::Orvale
