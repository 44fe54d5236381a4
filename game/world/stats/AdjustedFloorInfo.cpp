/*
 * Combines one floor's table row with the multipliers of its world and the player's current
 * bonuses into ready costs, enemy figures and rewards. `get` goes through a memo grouped by world
 * and indexed by floor, and the constructor does the arithmetic when an entry is missing. `clear`
 * empties that memo before it fires its event, so a listener that calls `get` again is given fresh
 * figures. Pointers handed out earlier stay valid but keep the old ones.
 */
#include "game/world/stats/AdjustedFloorInfo.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/config/tables/FloorInfo.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/progression/referrals/CommunityController.h"
#include "game/progression/research/ResearchController.h"
#include "game/world/costs/Cost.h"
#include "game/world/stats/StatMemo.h"
#include "zuengine/foundation/core/Numbers.h"

// Every product of big numbers is cut to six places, so the order of the factors is part of the game's balance.
namespace Kestin::Orvale {

namespace {

using Memo = StatMemo<AdjustedFloorInfo, std::string>;

// The product stays a `BigIntFloat` until the end, so a fraction left by the floor's factor still
// counts when the world's is applied.
BigInteger scaled(const BigInteger& base, float ofFloor, float ofWorld) {
    return BigInteger(BigIntFloat(base) * ofFloor * ofWorld);
}

CostPtr tokenCost(const WorldInfo& world, int base, float ofFloor) {
    return std::make_shared<TokenCost>(world.token, truncateTo(ofFloor * static_cast<float>(base)));
}

// Everything that multiplies the base reward of an enemy. World income research counts twice, once
// for this world and once for "all", and the two multiply. The bonuses are read here and not again
// until the memo is cleared.
BigIntFloat rewardFactor(const FloorInfo& floor, const FloorMultiplier& ofFloor, const WorldInfo& world) {
    const ResearchController& research = ResearchController::instance();
    return BigIntFloat(floor.enemyRewardIncreaseMultiplier) * ofFloor.enemyRewardIncreaseMultiplier *
           world.enemyRewardMultiplier *
           AccessoryController::instance().getActiveAccessory(AccessoryType::MoneyBox)->multiplier() *
           PrestigeController::instance().getCurrent(world.awaken).rewardMultiplier *
           CommunityController::instance().getReferralMultiplier() *
           research.getMultiplier(ResearchType::WorldIncome, world.worldID) *
           research.getMultiplier(ResearchType::WorldIncome, "all") *
           research.getAwakenMultiplier(ResearchType::GalaxyIncome, world.awaken);
}

}  // namespace

// The first pair is the memo's key and the second goes to the constructor; both must name the same
// floor. A constructor that throws leaves no entry behind.
AdjustedFloorInfo::Ptr AdjustedFloorInfo::get(const std::string& mapID, int floor) {
    return Memo::instance().get(mapID, floor, mapID, floor);
}

void AdjustedFloorInfo::clear() {
    Memo::instance().clear();
}

const Event<>& AdjustedFloorInfo::onRecalculateInfo() {
    return Memo::instance().onCleared();
}

AdjustedFloorInfo::AdjustedFloorInfo(const std::string& mapID, int floor)
    : mapID(mapID), info(FloorInfoManager::instance().at(floor)) {
    const WorldInfo& world = WorldInfoManager::instance().at(mapID);
    const EnemyLevelInfo& enemy = EnemyLevelInfoManager::instance().get();
    const FloorMultiplier ofFloor = WorldFloorMultiplierInfoManager::instance().getOrDefault(mapID, floor);

    // Only the currency cost takes a multiplier of the world; the token cost takes the floor's
    // alone.
    unlockCosts = {
        std::make_shared<CurrencyCost>(world.currency, scaled(info.softCurrencyCost, ofFloor.softCurrencyCost,
                                                              world.rowSoftCurrencyCostMultiplier)),
        tokenCost(world, info.hardCurrencyCost, ofFloor.hardCurrencyCost),
    };
    // Set for every floor, even one without a blockage, because `blockage` looks at whether this
    // cost is empty.
    unblockCost = std::make_shared<CurrencyCost>(
        world.currency, scaled(info.blockageCost, ofFloor.blockageCost, world.rockBlockedLevelCostMultiplier));
    unblockFastForwardCost = tokenCost(world, info.unblockFastForwardCost, ofFloor.unblockFastForwardCost);

    enemyHealth = scaled(info.enemyHealth, ofFloor.enemyHealth, world.enemyHealthMultiplier);
    enemyReward = BigIntFloat(enemy.reward) * rewardFactor(info, ofFloor, world);
    // The multipliers are cut to a whole number before they meet the count: 10 enemies with 1.5
    // and 1.5 make 10 * 2 = 20, not 22, and a product below 1 leaves none.
    enemyCount = enemy.enemyCount * truncateTo(world.enemyCountMultiplier * ofFloor.enemyCount);
    respawnTime = enemy.respawnTime;
}

int AdjustedFloorInfo::floor() const {
    return info.row;
}

float AdjustedFloorInfo::walkingSpeed() const {
    // The casts keep this a float division: a distance of 3 in a time of 2 gives 1.5.
    return static_cast<float>(info.distance) / static_cast<float>(info.walkingTime);
}

bool AdjustedFloorInfo::blockage() const {
    return !unblockCost->isEmpty();
}

int AdjustedFloorInfo::unblockTime() const {
    return info.getUnblockTime();
}

}  // namespace Kestin::Orvale
