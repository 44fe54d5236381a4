// What an agent is worth at its level, with the player's talents and garden.

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/progression/garden/GardenController.h"
#include "game/world/stats/AdjustedLevelInfo.h"

namespace Kestin::Orvale {

namespace {

// Keyed by the agent's table index and not by the item, so two owned agents with the same index
// get the same buff.
float talentBuff(const AgentItem& agent, TalentType type) {
    return GalleryController::instance().getTalentBuff(type, agent.agentInfo().index);
}

}  // namespace

// Gives the length of the next run only. The run in progress is timed by the stored
// `skillDuration`, which this does not touch.
float AgentItem::getSkillDuration() const {
    return CharacterItem::getSkillDuration() * talentBuff(*this, TalentType::SkillExtension);
}

float AgentItem::getCooldownDuration() const {
    return CharacterItem::getCooldownDuration() *
           GardenController::instance().getGardenBuff(GardenType::AgentCooldownReduction);
}

AdjustedAgentLevelInfo::Ptr AgentItem::getLevelInfo(int inc) const {
    return AdjustedAgentLevelInfo::get(info().awaken, info().rarity, level + inc);
}

BigIntFloat AgentItem::getTotalDamage(int inc) const {
    return BigIntFloat(agentInfo().attackDamage) * getLevelInfo(inc)->damageMultiplier *
           talentBuff(*this, TalentType::DamageMultiplier);
}

BigIntFloat AgentItem::getDps(int inc) const {
    const float attackSpeed = agentInfo().attackSpeed;
    // An agent with no attack speed counts as one hit a second: damage 100 gives 200 at speed 2,
    // but 100 and not 0 at speed 0.
    return attackSpeed > 0 ? getTotalDamage(inc) * attackSpeed : getTotalDamage(inc);
}

BigIntFloat AgentItem::getRewardMultiplier(int inc) const {
    return getLevelInfo(inc)->rewardMultiplier * talentBuff(*this, TalentType::RewardMultiplier);
}

BigInteger AgentItem::getRewardAddend(int inc) const {
    // Talents scale the multiplier only; the addend comes straight from the level's figures.
    return getLevelInfo(inc)->rewardAddend;
}

const BigIntFloat& AgentItem::dpsSortKey() const {
    // Later changes to the level, talents or garden do not move a key that is already set. `Clone`
    // clears it in the copy.
    if (!sortKey)
        sortKey = getDps();
    return *sortKey;
}

}  // namespace Kestin::Orvale
