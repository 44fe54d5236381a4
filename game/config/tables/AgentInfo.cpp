/*
 * Adds lookups by number pairs to the config managers for agents, agent levels and talents. The
 * agent and level managers build their own indexes in onLoadComplete, so lookups that use these
 * work after that call; talents are found through a text key joined from type and tier.
 */
#include "game/config/tables/AgentInfo.h"

#include "game/config/core/InfoUtil.h"

namespace Kestin::Orvale {

const AgentInfo& AgentInfoManager::get(int index, int awaken) const {
    if (const AgentInfo* agent = tryGetValue(index, awaken))
        return *agent;
    InfoErrors::failMissingKey(typeid(*this), toText(std::pair(index, awaken)));
}

const AgentInfo* AgentInfoManager::tryGetValue(int index, int awaken) const {
    const auto found = pairDictionary.find({index, awaken});
    return found == pairDictionary.end() ? nullptr : found->second;
}

// The index points into rows, so rows must not be moved or reallocated afterwards. Forms of one
// agent may share an index as long as awaken differs: (7, 0) and (7, 1) can stand together, a
// second (7, 0) throws.
void AgentInfoManager::onLoadComplete() {
    for (const auto& agent : rows) {
        if (!pairDictionary.try_emplace({agent.index, agent.awaken}, &agent).second)
            throw DuplicateKeyException(
                formatText("Two agents have index {0} and awaken {1}.", agent.index, agent.awaken));
    }
}

const AgentLevelInfo* AgentLevelInfoManager::get(int awaken, int rarity) const {
    return get(Key(awaken, rarity));
}

const AgentLevelInfoRow& AgentLevelInfoManager::get(int awaken, int rarity, int level) const {
    // Levels count from 1 and elements from 0, so level 1 reads element 0.
    return elementAt(at({awaken, rarity}).list, level - 1);
}

int AgentLevelInfoManager::getLastPayoutLevel(int awaken, int rarity, int level) const {
    return payoutLevels(awaken, rarity).getLastPayoutLevel(level);
}

int AgentLevelInfoManager::getNextPayoutLevel(int awaken, int rarity, int level) const {
    return payoutLevels(awaken, rarity).getNextPayoutLevel(level);
}

std::vector<int> AgentLevelInfoManager::getAllPayoutLevelWithinRange(int awaken, int rarity, int currentLevel,
                                                                     int targetLevel) const {
    return payoutLevels(awaken, rarity).getAllPayoutLevelWithinRange(currentLevel, targetLevel);
}

// The reference points into payoutList and stays valid while its entry is there; a pair without a
// table throws.
const PayoutLevels& AgentLevelInfoManager::payoutLevels(int awaken, int rarity) const {
    const auto found = payoutList.find({awaken, rarity});
    if (found == payoutList.end())
        InfoErrors::failMissingKey(typeid(*this), toText(std::pair(awaken, rarity)));
    return found->second;
}

void AgentLevelInfoManager::onLoadComplete() {
    // The index creates an empty entry for a new pair, which then collects its levels from the
    // table.
    for (const auto& table : rows)
        payoutList[{table.awaken, table.rarity}].collectPayoutLevels(table.list);
}

std::string AgentTalentInfo::genKey(TalentType type, int tier) {
    return InfoUtil::genKeyTypeless(type, tier);
}

// Built by the same genKey that the lookups call, so that stored and requested keys agree.
const std::string& AgentTalentInfo::key() const {
    return joinedKey.get([&] { return genKey(type, tier); });
}

const AgentTalentInfo* AgentTalentInfoManager::get(TalentType type, int tier) const {
    return get(AgentTalentInfo::genKey(type, tier));
}

const AgentTalentInfo* AgentTalentInfoManager::tryGetValue(TalentType type, int tier) const {
    return tryGetValue(AgentTalentInfo::genKey(type, tier));
}

}  // namespace Kestin::Orvale
