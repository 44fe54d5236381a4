#pragma once

#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/containers/CellLists.h"
#include "zuengine/foundation/containers/LocalizationKey.h"

#include <string>
#include <vector>

// The research tree, and the packages in which its currencies are sold.
namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(ResearchType, WorldIncome, GalaxyIncome, GalaxyBankLoadSpeed, GalaxyBankMovementSpeed,
                        GalaxyElevatorLoadSpeed, GalaxyElevatorMovementSpeed, AwakenAgentDamage,
                        AwakenAgentPrestigeCost)

struct ResearchInfo {
    std::string nodeID;
    std::string previousNodeID;  // empty for a root
    ResearchType type{};
    std::string id;          // what it raises: a world's id, "all", "Awaken0" or "Awaken1"
    std::string spriteName;  // unused
    LocalizationKey description;
    InlineList<float> values;  // element n is level n + 1
    std::vector<std::string> costs;

    std::vector<const ResearchInfo*> nextInfos;  // not a column: the nodes that follow this one

    int maxLevel() const { return static_cast<int>(costs.size()); }
    const std::vector<CostPtr>& getCosts() const;
    /// A percentage. Levels beyond the last show the last value.
    std::string getValueString(int level) const;
    std::string getLocalizedDescription(int level) const;

private:
    Decoded<std::vector<CostPtr>> decodedCosts;
};
BOOST_DESCRIBE_STRUCT(ResearchInfo, (), (nodeID, previousNodeID, type, id, spriteName, description, values, costs))

class ResearchInfoManager : public ConfigInfoManager<ResearchInfoManager, ResearchInfo, &ResearchInfo::nodeID> {
public:
    /// 0 below level 1. Throws if there is no such node or level.
    float getValue(const std::string& nodeID, int currentLevel) const;

    void onLoadComplete();
};

struct ResearchPackageCostInfo {
    int boughtTime = 0;  // unused
    std::string cost;

    const CostPtr& getCost() const;

private:
    Decoded<CostPtr> decodedCost;
};
BOOST_DESCRIBE_STRUCT(ResearchPackageCostInfo, (), (boughtTime, cost))

struct ResearchPackageInfo {
    CurrencyType currencyType{};
    int count = 0;
    int hardCurrencyCost = 0;  // unused
    std::string reward;
    std::vector<ResearchPackageCostInfo> costs;  // element n is the price after n purchases

    std::string id() const;
    const RewardPtr& getReward() const;

private:
    Decoded<RewardPtr> decodedReward;
};
BOOST_DESCRIBE_STRUCT(ResearchPackageInfo, (), (currencyType, count, hardCurrencyCost, reward, costs))

class ResearchPackageInfoManager
    : public ConfigInfoManager<ResearchPackageInfoManager, ResearchPackageInfo, &ResearchPackageInfo::id> {
public:
    using ConfigInfoManager::get;
    const ResearchPackageInfo* get(CurrencyType type, int count) const;
};

}  // namespace Kestin::Orvale
