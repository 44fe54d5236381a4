#pragma once

#include "game/config/ItemTypes.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/UpgradeLevelInfo.h"
#include "zuengine/foundation/containers/CellLists.h"
#include "zuengine/foundation/containers/Pair.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The agents, with their levels, talents and sell prices.
namespace Kestin::Orvale {

class CharacterSkill;

BOOST_DEFINE_ENUM_CLASS(AgentCategory, Unavailable, Gacha)
BOOST_DEFINE_FIXED_ENUM_CLASS(TalentType, std::uint8_t, DamageMultiplier, RewardMultiplier, CostReduction,
                              SkillExtension)
bool isWrittenByName(TalentType);

struct AgentInfo : BaseCharacterInfo {
    int index = 0;             // shared by the awaken forms of one agent
    AgentCategory category{};  // unused
    int attackDamage = 0;
    float attackSpeed = 0;       // attacks a second
    float attackAnimLength = 0;  // seconds
    std::vector<std::string> skills;
    std::string projectilePath;
    std::string portraitPath;

    const std::vector<std::shared_ptr<const CharacterSkill>>& getSkills() const;

private:
    Decoded<std::vector<std::shared_ptr<const CharacterSkill>>> decodedSkills;
};
BOOST_DESCRIBE_STRUCT(AgentInfo, (BaseCharacterInfo),
                      (index, category, attackDamage, attackSpeed, attackAnimLength, skills, projectilePath,
                       portraitPath))

class AgentInfoManager : public ConfigInfoManager<AgentInfoManager, AgentInfo, &AgentInfo::id> {
public:
    using ConfigInfoManager::get;
    using ConfigInfoManager::tryGetValue;

    /// Throws KeyNotFoundException.
    const AgentInfo& get(int index, int awaken) const;
    const AgentInfo* tryGetValue(int index, int awaken) const;

    void onLoadComplete();

private:
    std::map<std::pair<int, int>, const AgentInfo*> pairDictionary;
};

struct AgentLevelInfoRow : BaseUpgradeLevelInfoRow {
    BigInteger damageMultiplier;
    BigInteger rewardAddend;  // added to every enemy's reward on the agent's floor
};
BOOST_DESCRIBE_STRUCT(AgentLevelInfoRow, (BaseUpgradeLevelInfoRow), (damageMultiplier, rewardAddend))

/// The levels of all agents of one awaken level and rarity.
struct AgentLevelInfo {
    int awaken = 0;
    int rarity = 0;
    TokenType payoutTokenType{};
    std::vector<AgentLevelInfoRow> list;  // element n is level n + 1; its length is the level cap

    ImmutablePair<int, int> key() const { return {awaken, rarity}; }
};
BOOST_DESCRIBE_STRUCT(AgentLevelInfo, (), (awaken, rarity, payoutTokenType, list))

class AgentLevelInfoManager : public ConfigInfoManager<AgentLevelInfoManager, AgentLevelInfo, &AgentLevelInfo::key> {
public:
    using ConfigInfoManager::get;
    const AgentLevelInfo* get(int awaken, int rarity) const;

    // These throw if the pair has no table, or the table has no such level. For the payouts see PayoutLevels.
    const AgentLevelInfoRow& get(int awaken, int rarity, int level) const;
    int getLastPayoutLevel(int awaken, int rarity, int level) const;
    int getNextPayoutLevel(int awaken, int rarity, int level) const;
    std::vector<int> getAllPayoutLevelWithinRange(int awaken, int rarity, int currentLevel, int targetLevel) const;
    const PayoutLevels& payoutLevels(int awaken, int rarity) const;

    void onLoadComplete();

private:
    std::map<std::pair<int, int>, PayoutLevels> payoutList;
};

struct AgentTalentInfo {
    TalentType type{};
    int tier = 0;
    LocalizationKey displayName;
    LocalizationKey descriptionFormat;
    float increment = 0;                          // the buff of one level
    std::vector<NewLineList<std::string>> costs;  // element n: of going from level n to n + 1

    static std::string genKey(TalentType type, int tier);
    const std::string& key() const;
    const std::string& spriteName() const { return key(); }
    int maxLevel() const { return static_cast<int>(costs.size()); }

private:
    Decoded<std::string> joinedKey;
};
BOOST_DESCRIBE_STRUCT(AgentTalentInfo, (), (type, tier, displayName, descriptionFormat, increment, costs))

class AgentTalentInfoManager
    : public ConfigInfoManager<AgentTalentInfoManager, AgentTalentInfo, &AgentTalentInfo::key> {
public:
    using ConfigInfoManager::get;
    using ConfigInfoManager::tryGetValue;

    const AgentTalentInfo* get(TalentType type, int tier) const;
    const AgentTalentInfo* tryGetValue(TalentType type, int tier) const;
};

/// What selling an agent gives.
struct AgentPriceInfo {
    int rarity = 0;
    std::string reward;

    const RewardPtr& getReward() const;

private:
    Decoded<RewardPtr> decodedReward;
};
BOOST_DESCRIBE_STRUCT(AgentPriceInfo, (), (rarity, reward))

class AgentPriceInfoManager : public ConfigInfoManager<AgentPriceInfoManager, AgentPriceInfo, &AgentPriceInfo::rarity> {
};

}  // namespace Kestin::Orvale
