/*
 * Describes each garden room as a list of levels, with the cost, time and effect of each. Costs
 * and times are text cells, decoded through the getters of the level.
 */
#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"

#include <string>
#include <vector>

// The rooms of the garden and their levels.
namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(GardenType, AgentCooldownReduction, RewardMultiplier, IncreaseIdleCash, IncreaseDamage,
                        IncreaseElevatorLoad, IncreaseBankLoad)

struct GardenLevelInfo {
    int level = 0;
    std::string buildCost;
    std::string buildingTime;
    std::string skipCost;
    float effectValue = 0;

    const CostPtr& getBuildCost() const;
    /// Seconds.
    int getBuildingTime() const;
    const CostPtr& getskipCost() const;

private:
    Decoded<CostPtr> decodedBuildCost;
    Decoded<int> decodedBuildingTime;
    Decoded<CostPtr> decodedSkipCost;
};
BOOST_DESCRIBE_STRUCT(GardenLevelInfo, (), (level, buildCost, buildingTime, skipCost, effectValue))

struct GardenInfo {
    GardenType type{};
    std::vector<GardenLevelInfo> list;  // element n is level n + 1

    // Relies on the list starting at level 1 without gaps: three elements are levels 1 to 3, so
    // the size, 3, is also the top level. An empty list gives 0.
    int maxLevel() const { return static_cast<int>(list.size()); }
};
BOOST_DESCRIBE_STRUCT(GardenInfo, (), (type, list))

class GardenInfoManager : public ConfigInfoManager<GardenInfoManager, GardenInfo, &GardenInfo::type> {};

}  // namespace Kestin::Orvale
