#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/containers/ValuePairs.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <string>
#include <unordered_map>
#include <vector>

// The floors of a tower, and each world's corrections to them.
namespace Kestin::Orvale {

struct FloorInfo {
    int row = 0;  // the floor's number, from 1 at the top
    BigInteger softCurrencyCost;
    int hardCurrencyCost = 0;
    BigInteger enemyHealth;
    BigInteger enemyRewardIncreaseMultiplier;
    int walkingTime = 0;
    int distance = 0;
    BigInteger blockageCost;  // of clearing the rock
    std::string unblockTime;
    int unblockFastForwardCost = 0;  // tokens

    /// Seconds.
    int getUnblockTime() const;

private:
    Decoded<int> decodedUnblockTime;
};
BOOST_DESCRIBE_STRUCT(FloorInfo, (),
                      (row, softCurrencyCost, hardCurrencyCost, enemyHealth, enemyRewardIncreaseMultiplier, walkingTime,
                       distance, blockageCost, unblockTime, unblockFastForwardCost))

class FloorInfoManager : public ConfigInfoManager<FloorInfoManager, FloorInfo, &FloorInfo::row> {};

/// Factors on the columns of FloorInfo that have the same names, and on the size of a wave.
struct FloorMultiplier {
    int row = 0;
    float softCurrencyCost = 1;
    float hardCurrencyCost = 1;
    float enemyHealth = 1;
    float enemyRewardIncreaseMultiplier = 1;
    float enemyCount = 1;
    float blockageCost = 1;
    float unblockFastForwardCost = 1;
};
BOOST_DESCRIBE_STRUCT(FloorMultiplier, (),
                      (row, softCurrencyCost, hardCurrencyCost, enemyHealth, enemyRewardIncreaseMultiplier, enemyCount,
                       blockageCost, unblockFastForwardCost))

namespace FloorMultiplierExtension {

inline FloorMultiplier createDefault(int row) {
    return {.row = row};
}

}  // namespace FloorMultiplierExtension

struct WorldFloorMultiplierInfo {
    std::string worldId;
    std::vector<FloorMultiplier> floorMultipliers;
};
BOOST_DESCRIBE_STRUCT(WorldFloorMultiplierInfo, (), (worldId, floorMultipliers))

class WorldFloorMultiplierInfoManager
    : public ConfigInfoManager<WorldFloorMultiplierInfoManager, WorldFloorMultiplierInfo,
                               &WorldFloorMultiplierInfo::worldId> {
public:
    using Index = std::unordered_map<StringIntPair, FloorMultiplier, Hash<StringIntPair>>;

    /// By world id and floor.
    const Index& floorMultipliers() const { return floorMultipliers_; }
    /// All factors are 1 for a floor that is not listed.
    FloorMultiplier getOrDefault(const std::string& worldId, int row) const;

    void onLoadComplete();

private:
    Index floorMultipliers_;
};

}  // namespace Kestin::Orvale
