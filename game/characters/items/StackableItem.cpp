/*
 * Builds the countable items and the ids under which equal ones can be stacked. Constructors that
 * take a reward or a cost unpack it and pass the plain values on to the main constructor, which
 * gets its id from `genKey`. An item and a bare `genKey` call with the same parameters therefore
 * give the same id, and the amount plays no part in it.
 */
#include "game/characters/items/StackableItem.h"

#include "game/config/core/InfoUtil.h"
#include "game/config/tables/AgentInfo.h"
#include "game/world/costs/Cost.h"
#include "game/world/rewards/Reward.h"

namespace Kestin::Orvale {

using InfoUtil::genKeyTypeless;

// A multiplier of 2 for 3600 seconds gives "Boost_2_3600", while the same boost for 1800 seconds
// is a different stack.
BoostItem::BoostItem(int multiplier, int duration, int amount)
    : StackableItem(genKey(multiplier, duration), amount), multiplier(multiplier), duration(duration) {}

BoostItem::BoostItem(const BoostReward& reward) : BoostItem(reward.multiplier, reward.duration, reward.amount) {}

std::string BoostItem::genKey(int multiplier, int duration) {
    return genKeyTypeless(StackableType::Boost, multiplier, duration);
}

InstantCashItem::InstantCashItem(int duration, int amount)
    : StackableItem(genKey(duration), amount), duration(duration) {}

InstantCashItem::InstantCashItem(const InstantCashReward& reward) : InstantCashItem(reward.duration, reward.amount) {}

std::string InstantCashItem::genKey(int duration) {
    return genKeyTypeless(StackableType::InstantCash, duration);
}

TokenItem::TokenItem(TokenType tokenType, int amount)
    : StackableItem(genKey(tokenType), amount), tokenType(tokenType) {}

TokenItem::TokenItem(const TokenReward& reward) : TokenItem(reward.tokenType, reward.amount) {}

// A cost and a reward of the same token type give the same id, so a price can be matched with the
// stack that pays it.
TokenItem::TokenItem(const TokenCost& cost) : TokenItem(cost.tokenType, cost.amount) {}

std::string TokenItem::genKey(TokenType tokenType) {
    return genKeyTypeless(StackableType::Token, tokenType);
}

ChestItem::ChestItem(ChestTier tier, int amount) : StackableItem(genKey(tier), amount), tier(tier) {}

ChestItem::ChestItem(const ChestReward& reward) : ChestItem(reward.tier, reward.amount) {}

std::string ChestItem::genKey(ChestTier tier) {
    return genKeyTypeless(StackableType::Chest, tier);
}

// The 0 picks the row of the agent before any awakening. The lookup runs while the object is being
// built, so if it throws, no item exists.
SpecificAgentSoulItem::SpecificAgentSoulItem(int index, int amount)
    : AgentSoulItem(genKey(index), amount), index(index), info(AgentInfoManager::instance().get(index, 0)) {}

SpecificAgentSoulItem::SpecificAgentSoulItem(const AgentSoulReward& reward)
    : SpecificAgentSoulItem(reward.index(), reward.amount) {}

std::string SpecificAgentSoulItem::genKey(int index) {
    // The soul type is part of the key, so souls of agent 3 and general souls of rarity 3 do not
    // fall into one stack.
    return genKeyTypeless(StackableType::AgentSoul, SoulType::Specific, index);
}

int SpecificAgentSoulItem::displayRarity() const {
    // Defined here because the header only declares `AgentInfo`, and reading a member needs the
    // full type.
    return info.rarity;
}

GeneralAgentSoulItem::GeneralAgentSoulItem(int rarity, int amount)
    : AgentSoulItem(genKey(rarity), amount), rarity(rarity) {}

GeneralAgentSoulItem::GeneralAgentSoulItem(const AgentSoulReward& reward)
    : GeneralAgentSoulItem(reward.rarity(), reward.amount) {}

std::string GeneralAgentSoulItem::genKey(int rarity) {
    return genKeyTypeless(StackableType::AgentSoul, SoulType::General, rarity);
}

}  // namespace Kestin::Orvale
