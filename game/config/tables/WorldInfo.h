/*
 * Describes the rows for worlds, enemies and base enemy values, together with the managers that
 * key them. A world stores its costs, rewards and unlock action as text, and its getters return
 * the decoded forms, which are kept beside the text in the row. It names its enemy by id, so the
 * enemy is found through the enemy table when asked for.
 */
#pragma once

#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <functional>
#include <string>

// The worlds and their enemies.
namespace Kestin::Orvale {

// Joined to a world by enemyId, which is also the key of the enemy table.
struct EnemyInfo {
    std::string enemyId;
    std::string modelPath;
    std::string UIPath;
    LocalizationKey name;
    std::string damageTextPath;
};
BOOST_DESCRIBE_STRUCT(EnemyInfo, (), (enemyId, modelPath, UIPath, name, damageTextPath))

class EnemyInfoManager : public ConfigInfoManager<EnemyInfoManager, EnemyInfo, &EnemyInfo::enemyId> {};

/// The base values that every floor of every world multiplies.
struct EnemyLevelInfo {
    // The table's key; a row with level 1 has to exist for the get without arguments.
    int level = 0;
    float respawnTime = 0;  // seconds
    BigInteger reward;      // of one kill
    int enemyCount = 0;     // of one wave
};
BOOST_DESCRIBE_STRUCT(EnemyLevelInfo, (), (level, respawnTime, reward, enemyCount))

class EnemyLevelInfoManager : public ConfigInfoManager<EnemyLevelInfoManager, EnemyLevelInfo, &EnemyLevelInfo::level> {
public:
    using ConfigInfoManager::get;
    /// Level 1, the only one in use.
    const EnemyLevelInfo& get() const { return at(1); }
};

struct WorldInfo {
    // The table's key, by which other tables refer to a world, as gacha groups do with the world
    // that unlocks them.
    std::string worldID;
    int awaken = 0;
    LocalizationKey displayName;
    bool unlocked = false;  // from the start
    // This and the next three columns hold text to be decoded; read them through their getters.
    std::string unlockCost;
    std::string unlockReward;
    std::string unlockAction;
    std::string unlockFloorReward;
    CurrencyType currency{};
    TokenType token{};
    std::string dimension;  // unused
    std::string floorPath;
    int floorCount = 0;
    std::string floorUnlockAnimPath;
    std::string warehousePath;
    std::string bankPath;
    std::string transporterPath;
    std::string elevatorPath;
    // Has to match an EnemyInfo row, since enemyInfo looks it up there.
    std::string enemyId;
    // The multipliers from here on default to 1, which leaves a base value as it is; 0 would wipe
    // it out.
    float rowSoftCurrencyCostMultiplier = 1;
    float rowHardCurrencyCostMultiplier = 1;  // unused
    float rockBlockedLevelCostMultiplier = 1;
    float enemyCountMultiplier = 1;
    float enemyHealthMultiplier = 1;
    float enemyRewardMultiplier = 1;
    float elevatorSoftCostMultiplier = 1;
    float elevatorLoadMultiplier = 1;
    float elevatorLoadingSpeedMultiplier = 1;
    float bankSoftCostMultiplier = 1;
    float loadPerTruckMultiplier = 1;
    float truckLoadingSpeedMultiplier = 1;

    // Returns a reference to what the row keeps, so it must not be used after the row is gone. The
    // same holds for the other getters that return references.
    const CostPtr& getUnlockCost() const;
    /// Null if the cell is empty.
    const RewardPtr& getUnlockReward() const;
    /// Null if the cell is empty.
    const std::function<void()>& getUnlockAction() const;
    const RewardPtr& getUnlockFloorReward() const;
    // Looked up on every call and not kept in the row, so the enemy table must be loaded first.
    const EnemyInfo* enemyInfo() const;

private:
    // Decoded forms of the text columns above. They are private and left out of the description
    // below, because they are derived and not columns of the table.
    Decoded<CostPtr> decodedUnlockCost;
    Decoded<RewardPtr> decodedUnlockReward;
    Decoded<std::function<void()>> decodedUnlockAction;
    Decoded<RewardPtr> decodedUnlockFloorReward;
};
// Boost.Describe sees only the members listed here, so a new column has to be added to this list
// as well as to the struct.
BOOST_DESCRIBE_STRUCT(WorldInfo, (),
                      (worldID, awaken, displayName, unlocked, unlockCost, unlockReward, unlockAction,
                       unlockFloorReward, currency, token, dimension, floorPath, floorCount, floorUnlockAnimPath,
                       warehousePath, bankPath, transporterPath, elevatorPath, enemyId, rowSoftCurrencyCostMultiplier,
                       rowHardCurrencyCostMultiplier, rockBlockedLevelCostMultiplier, enemyCountMultiplier,
                       enemyHealthMultiplier, enemyRewardMultiplier, elevatorSoftCostMultiplier, elevatorLoadMultiplier,
                       elevatorLoadingSpeedMultiplier, bankSoftCostMultiplier, loadPerTruckMultiplier,
                       truckLoadingSpeedMultiplier))

class WorldInfoManager : public ConfigInfoManager<WorldInfoManager, WorldInfo, &WorldInfo::worldID> {};

}  // namespace Kestin::Orvale
