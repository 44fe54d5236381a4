#pragma once

#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/containers/LocalizationKey.h"

#include <string>
#include <vector>

// The bounty missions of each difficulty, and the yardstick of their enemies' strength.
namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(Difficulty, easy, normal, hard, expert, hell)
BOOST_DEFINE_ENUM_CLASS(EnemyType, monster, boss)

struct BountyMissionItemInfo {
    int index = 0;
    LocalizationKey displayMissionName;
    float _probability = 0;  // unused
    std::string eggName;     // unused
    std::string bgSprite;
    std::string rockColor;
    EnemyType enemyType{};
    std::string templateName;  // under "BountyMission/Monsters/"
    std::string templateVariantName;
    std::string spriteName;  // unused
    int rarity = 0;          // the key of a RarityDpsInfo
    int hpMultiplier = 0;
    int maxAgent = 0;
    int fightDuration = 0;  // seconds
    int rewardCount = 0;    // how many of `rewardList` a mission draws
    std::vector<std::string> rewardList;
    LocalizationKey monsterName;  // unused
    int monsterCount = 0;
    float respawnTime = 0;  // seconds
    float movementSpeed = 0;
    int awaken = 0;
};
BOOST_DESCRIBE_STRUCT(BountyMissionItemInfo, (),
                      (index, displayMissionName, _probability, eggName, bgSprite, rockColor, enemyType, templateName,
                       templateVariantName, spriteName, rarity, hpMultiplier, maxAgent, fightDuration, rewardCount,
                       rewardList, monsterName, monsterCount, respawnTime, movementSpeed, awaken))

struct BountyMissionInfo {
    static constexpr bool logsKeyByName = true;

    Difficulty difficulty{};
    LocalizationKey displayDifficulty;
    std::vector<BountyMissionItemInfo> list;
};
BOOST_DESCRIBE_STRUCT(BountyMissionInfo, (), (difficulty, displayDifficulty, list))

class BountyMissionInfoManager
    : public ConfigInfoManager<BountyMissionInfoManager, BountyMissionInfo, &BountyMissionInfo::difficulty> {};

/// The damage a second that an agent of a rarity is expected to deal.
struct RarityDpsInfo {
    int rarity = 0;
    int dps = 0;
};
BOOST_DESCRIBE_STRUCT(RarityDpsInfo, (), (rarity, dps))

class RarityDpsInfoManager : public ConfigInfoManager<RarityDpsInfoManager, RarityDpsInfo, &RarityDpsInfo::rarity> {};

}  // namespace Kestin::Orvale
