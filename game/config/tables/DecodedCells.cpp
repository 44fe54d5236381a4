// The cells of all tables that hold a skill, a cost or a reward.

#include "game/characters/skills/SkillFactory.h"
#include "game/config/AllTables.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/RewardDispatcher.h"

namespace Kestin::Orvale {

using namespace CostHandler;
using namespace RewardDispatcher;

// Skills

const std::vector<std::shared_ptr<const CharacterSkill>>& AgentInfo::getSkills() const {
    // Pushes one entry for each cell without skipping any, so element n of the result belongs to
    // element n of `skills`. The reference handed out points to the list held by this row, and
    // must not outlive it.
    return decodedSkills.get([this] {
        std::vector<std::shared_ptr<const CharacterSkill>> decoded;
        for (const std::string& skill : skills)
            decoded.push_back(SkillFactory::decodeAgentSkill(skill));
        return decoded;
    });
}

const std::shared_ptr<const BankManagerSkill>& BankManagerInfo::getSkill() const {
    // The lambda reads `skill` when it runs, not when the row is built, so the cell has to be
    // filled in before the first call.
    return decodedSkill.get([this] { return SkillFactory::decodeBankManagerSkill(skill); });
}

const std::shared_ptr<const ElevatorManagerSkill>& ElevatorManagerInfo::getSkill() const {
    return decodedSkill.get([this] { return SkillFactory::decodeElevatorManagerSkill(skill); });
}

// Costs

const CostPtr& AwakenPrestigeInfo::getCost() const {
    // This is the price of a single step, from the previous one to this one; a jump over several
    // steps has to add up the costs of each.
    return decodedCost.get([this] { return decodeCost(cost); });
}

const CostPtr& ProductInfo::getCost() const {
    return decodedCost.get([this] { return decodeCost(cost); });
}

const CostPtr& ResearchPackageCostInfo::getCost() const {
    return decodedCost.get([this] { return decodeCost(cost); });
}

const CostPtr& WorldInfo::getUnlockCost() const {
    return decodedUnlockCost.get([this] { return decodeCost(unlockCost); });
}

const CostPtr& GardenLevelInfo::getBuildCost() const {
    return decodedBuildCost.get([this] { return decodeCost(buildCost); });
}

const CostPtr& GardenLevelInfo::getskipCost() const {
    return decodedSkipCost.get([this] { return decodeCost(skipCost); });
}

const std::vector<CostPtr>& ResearchInfo::getCosts() const {
    return decodedCosts.get([this] { return decodeCosts(costs); });
}

const std::vector<CostPtr>& GachaInfo::getCosts() const {
    // `increase` is matched to `costs` by position, and growthOf() takes that same position. Code
    // that pairs a decoded cost with its growth must therefore keep the index of the cell.
    return decodedCosts.get([this] { return decodeCosts(costs); });
}

const std::vector<CostPtr>& GachaInfo::getExtraCosts() const {
    // Kept in a Decoded member of its own, so these never mix with the alternatives from
    // getCosts().
    return decodedExtraCosts.get([this] { return decodeCosts(extraCosts); });
}

// Rewards

const RewardPtr& AchievementLevelInfo::getReward() const {
    return decodedReward.get([this] { return decodeReward(reward); });
}

const RewardPtr& AgentPriceInfo::getReward() const {
    return decodedReward.get([this] { return decodeReward(reward); });
}

const RewardPtr& DailyMissionInfo::getReward() const {
    return decodedReward.get([this] { return decodeReward(reward); });
}

const RewardPtr& DailyRewardItemInfo::getReward() const {
    return decodedReward.get([this] { return decodeReward(reward); });
}

const RewardPtr& ExpeditionRewardVariation::getReward() const {
    return decodedReward.get([this] { return decodeReward(reward); });
}

const RewardPtr& GachaPoolItem::getReward() const {
    return decodedReward.get([this] { return decodeReward(reward); });
}

const RewardPtr& MainMissionInfo::getReward() const {
    return decodedReward.get([this] { return decodeReward(reward); });
}

const RewardPtr& ResearchPackageInfo::getReward() const {
    return decodedReward.get([this] { return decodeReward(reward); });
}

const RewardPtr& WorldInfo::getUnlockReward() const {
    // An empty cell means that the world has no such reward: it gives a null pointer and never
    // reaches decodeReward(), so callers must test the result before using it.
    return decodedUnlockReward.get([this] { return unlockReward.empty() ? nullptr : decodeReward(unlockReward); });
}

const RewardPtr& WorldInfo::getUnlockFloorReward() const {
    return decodedUnlockFloorReward.get([this] { return decodeReward(unlockFloorReward); });
}

const std::vector<RewardPtr>& FacebookFirstLinkRewardInfo::getRewards() const {
    return decodedRewards.get([this] { return decodeRewards(rewards); });
}

const std::vector<RewardPtr>& ProductInfo::getRewards() const {
    return decodedRewards.get([this] { return decodeRewards(rewards); });
}

const std::vector<RewardPtr>& SubscriptionInfo::getRewards() const {
    // The list covers one claim; how often it may be claimed is in `claimType`, not here.
    return decodedRewards.get([this] { return decodeRewards(rewards); });
}

const std::vector<RewardPtr>& ProductInfo::getFirstPurchaseRewards() const {
    // Holds only the extra part. A first purchase is worth this list and getRewards() together, so
    // neither may stand in for the other.
    return decodedFirstPurchaseRewards.get([this] { return decodeRewards(firstPurchaseRewards); });
}

// Pools

const GachaRewardPtr& ChestInfo::getReward() const {
    // Decodes to the GachaReward type itself rather than the general RewardPtr, so callers can
    // reach the pool's details without a cast.
    return decodedReward.get([this] { return decodeRewardAs<GachaReward>(reward); });
}

const GachaRewardPtr& GachaInfo::getReward() const {
    return decodedReward.get([this] { return decodeRewardAs<GachaReward>(reward); });
}

const GachaRewardPtr& GachaInfo::getGuaranteedReward() const {
    // Tests for the empty cell first, since a draw without a guarantee leaves it blank; the result
    // is then null.
    return decodedGuaranteedReward.get(
        [this] { return guaranteedReward.empty() ? nullptr : decodeRewardAs<GachaReward>(guaranteedReward); });
}

const LootTable& GachaGroupInfoManager::getLootTable(const std::string& groupId) const {
    // Expands every group in one pass and keeps the map, so the cost falls on one call and later
    // ones are a plain lookup. The returned tables live inside that map, which is why a reference
    // to them can be handed out.
    const auto& tables = lootTable.get([this] {
        std::map<std::string, LootTable> expanded;
        for (const GachaGroupInfo* group : allValues()) {
            LogUtil::log("GachaGroupInfoManager lootTable: " + group->lootTable);
            // The qualifier is needed: inside this method the bare name would find the member
            // getLootTable() and hide the function of the namespace. The GachaReward, for a count
            // of 1, is a temporary that serves only to name the pool.
            expanded[group->groupId] = RewardDispatcher::getLootTable(GachaReward(group->lootTable, 1));
        }
        return expanded;
    });
    // Static, so that the reference returned for an unknown id stays valid after the call; all
    // misses share this one empty table.
    static const LootTable none;
    const auto found = tables.find(groupId);
    return found == tables.end() ? none : found->second;
}

}  // namespace Kestin::Orvale
