// What the tower takes for granted of the worlds, their floors and enemies, the bank and the elevator.
#include "game/config/AllTables.h"
#include "game/config/core/ActionResolver.h"
#include "game/config/core/InfoUtil.h"
#include "game/progression/research/ResearchController.h"
#include "tools/pack/checks/CellChecks.h"

namespace Pack {

namespace {

constexpr int mostEnemies = 255;
// Both the bank's and the elevator's table must reach this level, through checkLevels.
constexpr int levelOfGrandestBuilding = 601;
constexpr double secondsPerDay = 86400;

// The reward for unlocking a world may be left out, but the one for unlocking a floor may not, and
// it must be a Token.
void checkUnlocking(TableCheck& check, const WorldInfo& world) {
    checkCost(check, world.unlockCost);
    if (!world.unlockReward.empty())
        checkReward(check, world.unlockReward);
    if (const RewardPtr reward = checkReward(check, world.unlockFloorReward))
        check.expect(reward->type() == RewardType::Token, world.unlockFloorReward, "must be a Token reward");

    const std::string& action = world.unlockAction;
    // An empty action is allowed. Any other must first decode without failing, and only then is it
    // split into its arguments.
    if (!action.empty() && check.attempt(action, [&] { ActionResolver::decodeAction(action); })) {
        std::vector<std::string> arguments;
        InfoUtil::parseCommand(action, arguments);
        // The first argument is taken as the id of a gacha group. Without arguments an empty id is
        // looked up, since front() on an empty vector would be undefined.
        check.lookUp<GachaGroupInfoManager>(action, arguments.empty() ? "" : arguments.front());
    }
}

/// The count is truncated before the enemy level's own count multiplies it, as in AdjustedFloorInfo.
void checkEnemyCount(TableCheck& check, float factor, const float& cell) {
    // A missing level 1 is passed over quietly here, because checkEnemies demands that row and
    // reports it once.
    if (const EnemyLevelInfo* base = check.find<EnemyLevelInfoManager>(1)) {
        // With a factor of 2.9 and 5 enemies at level 1 the result is 10, not 14. Any factor below
        // 1 truncates to 0 and is reported, however many enemies the level has.
        const float count = std::trunc(factor) * static_cast<float>(base->enemyCount);
        check.expect(count >= 1 && count <= mostEnemies, cell,
                     formatText("gives {0} enemies, not 1 to {1}", count, mostEnemies));
    }
}

void checkWorlds(TableCheck& check) {
    for (const WorldInfo& world : check.rows<WorldInfo>()) {
        // The currency is compared only when the awaken level is a known one, so the cast never
        // produces a currency from a stray number.
        if (expectAwakenLevel(check, world.awaken))
            check.expect(world.currency == static_cast<CurrencyType>(world.awaken), world.currency,
                         formatText("must be Soft{0}, like the awaken level", world.awaken));
        checkUnlocking(check, world);
        check.lookUp<EnemyInfoManager>(world.enemyId);
        // Floors are numbered from 1 without gaps, as checkFloors expects, so a count within the
        // number of rows means that each floor of the world has its row.
        check.expect(world.floorCount > 0 && world.floorCount <= std::ssize(check.rows<FloorInfo>()), world.floorCount,
                     "must be from 1 to the number of FloorInfo rows");
        expectFactor(check, world.rowSoftCurrencyCostMultiplier, world.rockBlockedLevelCostMultiplier,
                     world.enemyHealthMultiplier, world.enemyRewardMultiplier, world.elevatorSoftCostMultiplier,
                     world.elevatorLoadMultiplier, world.elevatorLoadingSpeedMultiplier, world.bankSoftCostMultiplier,
                     world.loadPerTruckMultiplier, world.truckLoadingSpeedMultiplier);
        // The factor and the cell to blame are the same here. For a single floor they differ, as
        // the factor is then a product of two cells.
        checkEnemyCount(check, world.enemyCountMultiplier, world.enemyCountMultiplier);
    }
}

/// A new game and every prestige start in the first row of an awaken level, with no money.
void checkStartingWorlds(TableCheck& check) {
    // The order of the rows matters in this function: std::ranges::find returns the first match
    // from the top of the table.
    const auto& worlds = check.rows<WorldInfo>();
    if (const WorldInfo* first = check.expectRow<WorldInfoManager>("1")) {
        check.expect(first->unlocked, first->unlocked, "a new game starts here, so it must be true");
        check.expect(first->awaken == 0, first->awaken, "a new game starts here, so it must be 0");
    }
    // World 1 may exist with the right level and still not come first. A world 5 of awaken level 0
    // placed above it would be reported here.
    if (const auto first = std::ranges::find(worlds, 0, &WorldInfo::awaken); first != worlds.end())
        check.expect(first->worldID == "1", first->worldID, "world \"1\" must be the first of awaken level 0");

    const auto awakened = std::ranges::find(worlds, 1, &WorldInfo::awaken);
    // Without such a world the iterator is at the end and must not be dereferenced, so the
    // function stops.
    if (!check.expectOfTable<WorldInfo>(awakened != worlds.end(), "has no world of awaken level 1"))
        return;
    // checkUnlocking has already put this cost through checkCost, so it is only peeked at, and a
    // null cost passes as free.
    const CostPtr cost = peekCost(awakened->unlockCost);
    check.expect(!awakened->unlocked, awakened->unlocked, "the first world of awaken level 1 must start locked");
    check.expect(!cost || cost->isEmpty(), awakened->unlockCost, "the first world of awaken level 1 must be free");
    check.expect(awakened->unlockReward.empty(), awakened->unlockReward,
                 "a free world must give nothing: every prestige locks it again");
}

void checkFloors(TableCheck& check) {
    expectCounting(check, check.rows<FloorInfo>(), &FloorInfo::row, 1);
    for (const FloorInfo& floor : check.rows<FloorInfo>()) {
        expectPositive(check, floor.enemyHealth, floor.enemyRewardIncreaseMultiplier, floor.walkingTime,
                       floor.distance);
        expectNotNegative(check, floor.softCurrencyCost, floor.hardCurrencyCost, floor.blockageCost,
                          floor.unblockFastForwardCost);
        checkDuration(check, floor.unblockTime);
    }
    // The first floor must be affordable with nothing in hand, so both its price and the cost of
    // clearing its blockage are 0. On other floors these costs only have to be not negative.
    if (const FloorInfo* first = check.expectRow<FloorInfoManager>(1)) {
        for (const BigInteger* cost : {&first->softCurrencyCost, &first->blockageCost})
            check.expect(*cost == 0, *cost, "must be 0: a new player owns nothing");
    }

    for (const WorldFloorMultiplierInfo& corrections : check.rows<WorldFloorMultiplierInfo>()) {
        // With an unknown world the corrections are still checked, except for the number of
        // enemies, which needs the world's own multiplier.
        const WorldInfo* world = check.lookUp<WorldInfoManager>(corrections.worldId);
        for (const FloorMultiplier& floor : corrections.floorMultipliers) {
            check.lookUp<FloorInfoManager>(floor.row);
            expectFactor(check, floor.enemyHealth, floor.enemyRewardIncreaseMultiplier);
            expectNotNegative(check, floor.softCurrencyCost, floor.hardCurrencyCost, floor.blockageCost,
                              floor.unblockFastForwardCost);
            if (world)
                checkEnemyCount(check, world->enemyCountMultiplier * floor.enemyCount, floor.enemyCount);
        }
    }
}

void checkEnemies(TableCheck& check) {
    // All rows are compared with the first one. front() is read only inside the loop, so an empty
    // table does no harm.
    const auto& enemies = check.rows<EnemyInfo>();
    for (const EnemyInfo& enemy : enemies)
        check.expect(enemy.damageTextPath == enemies.front().damageTextPath, enemy.damageTextPath,
                     "must be the same for all enemies: only one template is preloaded");
    // Only the row of level 1 has its values checked, the same row that the checks of enemy counts
    // and of wealth build on.
    if (const EnemyLevelInfo* base = check.expectRow<EnemyLevelInfoManager>(1))
        expectPositive(check, base->respawnTime, base->reward, base->enemyCount);
}

// Shared by the bank and the elevator, whose rows have the same columns for level, cost and
// payout. As levels count from 1, a table of 601 rows ends at level 601.
template <class Level>
void checkLevels(TableCheck& check) {
    const auto& levels = check.rows<Level>();
    expectCounting(check, levels, &Level::level, 1);
    check.expectOfTable<Level>(levels.size() >= levelOfGrandestBuilding,
                               formatText("must reach level {0}", levelOfGrandestBuilding));
    for (const Level& level : levels)
        expectNotNegative(check, level.currencyCost, level.tokenPayout);
}

void checkBuildings(TableCheck& check) {
    checkLevels<BankLevelInfo>(check);
    for (const BankLevelInfo& level : check.rows<BankLevelInfo>())
        expectPositive(check, level.transporter, level.loadPerTransporter, level.loadingSpeed, level.walkingSpeed,
                       level.distance);

    checkLevels<ElevatorLevelInfo>(check);
    // Speeds must rise strictly: 1.0, 1.2, 1.2 fails at the third row, and the first must be above
    // 0. The variable keeps the speed of the row before.
    for (float slower = 0; const ElevatorLevelInfo& level : check.rows<ElevatorLevelInfo>()) {
        expectPositive(check, level.load, level.loadingSpeed);
        check.expect(level.movementSpeed > slower, level.movementSpeed,
                     "must grow with the level, as the trip by which an elevator is rated does");
        slower = level.movementSpeed;
    }
}

/// A rough bound, against a slip of a few zeros: how long the climb takes is for the pacing benchmark to say.
void checkWealth(TableCheck& check) {
    // Missing rows are skipped without a message, as other checks report them. If no world
    // qualifies, the richest kill stays 0 and fails against any unlock cost above 0.
    const EnemyLevelInfo* base = check.find<EnemyLevelInfoManager>(1);
    double richestKill = 0;
    for (const WorldInfo& world : check.rows<WorldInfo>()) {
        // The world's number of floors is also the row of its deepest floor. Only worlds that pay
        // in Soft0 count, as that is the currency research is opened with.
        const FloorInfo* deepest = check.find<FloorInfoManager>(world.floorCount);
        if (base && deepest && world.currency == CurrencyType::Soft0)
            richestKill = std::max(richestKill, (base->reward * deepest->enemyRewardIncreaseMultiplier).toDouble() *
                                                    world.enemyRewardMultiplier);
    }
    // The bound assumes one kill a second for a whole day on the best floor. If the richest kill
    // pays 100, that makes 8,640,000, which must reach the cost of unlocking research.
    check.expectOfTable<FloorInfo>(richestKill * secondsPerDay >= static_cast<double>(ResearchController::unlockCost),
                                   "pays too little Soft0 to open research, the dearest of the features");
}

[[maybe_unused]] const bool added =
    TableCheck::add({checkWorlds, checkStartingWorlds, checkFloors, checkEnemies, checkBuildings, checkWealth});

}  // namespace

}  // namespace Pack
