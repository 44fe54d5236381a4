#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The kinds of draw, the groups in which the gacha screen shows them, and the weighted pools that they draw from.
namespace Kestin::Orvale {

struct GachaInfo {
    std::string gachaID;
    std::vector<std::string> costs;  // alternatives, in order of preference
    std::vector<int> increase;       // for each cost, its growth with every draw made; 0 counts as 1
    std::string ad;                  // the placement of an ad that must be watched first
    std::string reward;
    std::vector<std::string> extraCosts;
    int guaranteedCount = 0;
    std::string guaranteedReward;

    const std::vector<CostPtr>& getCosts() const;
    const std::vector<CostPtr>& getExtraCosts() const;
    const GachaRewardPtr& getReward() const;
    /// Null if the cell is empty.
    const GachaRewardPtr& getGuaranteedReward() const;
    /// The factor on that alternative of `costs` after so many draws.
    BigInteger growthOf(int alternative, int draws) const;
    bool requireAd() const { return !ad.empty(); }

private:
    Decoded<std::vector<CostPtr>> decodedCosts;
    Decoded<std::vector<CostPtr>> decodedExtraCosts;
    Decoded<GachaRewardPtr> decodedReward;
    Decoded<GachaRewardPtr> decodedGuaranteedReward;
};
BOOST_DESCRIBE_STRUCT(GachaInfo, (),
                      (gachaID, costs, increase, ad, reward, extraCosts, guaranteedCount, guaranteedReward))

class GachaInfoManager : public ConfigInfoManager<GachaInfoManager, GachaInfo, &GachaInfo::gachaID> {};

/// One button of a group.
struct GachaGroupRowInfo {
    std::string gachaId;
    int gachaCount = 0;  // draws of one press
    std::string buttonType;
};
BOOST_DESCRIBE_STRUCT(GachaGroupRowInfo, (), (gachaId, gachaCount, buttonType))

struct GachaGroupInfo {
    std::string groupId;
    LocalizationKey displayName;
    std::string foreground;
    std::string style;
    std::string lootTable;          // a pool's id
    std::string guaranteedGachaId;  // the draw whose countdown the group shows
    std::string unlockWorldId;      // empty: always available
    std::vector<GachaGroupRowInfo> gachas;
};
BOOST_DESCRIBE_STRUCT(GachaGroupInfo, (),
                      (groupId, displayName, foreground, style, lootTable, guaranteedGachaId, unlockWorldId, gachas))

/// Every reward that a pool can end in, with its chance.
using LootTable = std::vector<std::pair<RewardPtr, double>>;

class GachaGroupInfoManager
    : public ConfigInfoManager<GachaGroupInfoManager, GachaGroupInfo, &GachaGroupInfo::groupId> {
public:
    /// Empty for an id that names no group. The first call expands the pools of all groups.
    const LootTable& getLootTable(const std::string& groupId) const;

private:
    Decoded<std::map<std::string, LootTable>> lootTable;
};

struct GachaPoolItem {
    std::string reward;
    int ratio = 0;
    double probability_ = 0;  // worked out from the ratios after loading

    const RewardPtr& getReward() const;
    double probability() const { return probability_; }

private:
    Decoded<RewardPtr> decodedReward;
};
BOOST_DESCRIBE_STRUCT(GachaPoolItem, (), (reward, ratio, probability_))

struct GachaPoolInfo {
    std::string gachaPoolId;
    std::vector<GachaPoolItem> rewards;
};
BOOST_DESCRIBE_STRUCT(GachaPoolInfo, (), (gachaPoolId, rewards))

class GachaPoolInfoManager
    : public ConfigInfoManager<GachaPoolInfoManager, GachaPoolInfo, &GachaPoolInfo::gachaPoolId> {
public:
    void onLoadComplete();
};

}  // namespace Kestin::Orvale
