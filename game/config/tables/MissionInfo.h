/*
 * Describes three tables of goals that share one pattern: a type, a value to reach and a reward
 * cell decoded on demand. They differ in how a row is found. Achievements go by a key joined from
 * type and id, main missions by their number in the chain, and daily missions by type alone.
 */
#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <string>
#include <vector>

// The player's goals: achievements, the chain of main missions and the daily missions.
namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(AchievementType, BankLevel, ElevatorLevel, AgentLevel, UniqueAgent, CurrentSoftCurrency,
                        UnlockedWorld, LoginDay, UniqueAccessory, WorldProgress)
BOOST_DEFINE_ENUM_CLASS(MainMissionType, LevelUpAgent, LevelUpBank, LevelUpElevator, UnlockFloor, UnlockWorld, Gacha,
                        CollectCurrency, UseItem, ActivateSkill, Prestige, OpenChest, ClearExpedition, Awaken,
                        LevelUpTalent, SoulTransform)
BOOST_DEFINE_ENUM_CLASS(DailyMissionType, LevelUpAgent, LevelUpBank, LevelUpElevator, CollectIdleCash, ApplyBoost)

/// One tier of an achievement.
struct AchievementLevelInfo {
    // A BigInteger, since goals such as an amount of soft currency can outgrow the built-in
    // integers.
    BigInteger value;
    LocalizationKey display;
    std::string reward;

    const RewardPtr& getReward() const;

private:
    Decoded<RewardPtr> decodedReward;
};
BOOST_DESCRIBE_STRUCT(AchievementLevelInfo, (), (value, display, reward))

struct AchievementInfo {
    int order = 0;
    AchievementType type{};
    // Part of the key, so achievements of one type can stand side by side as long as their ids
    // differ.
    std::string id;  // the currency or world that is counted, where the type needs one
    LocalizationKey description;
    std::vector<AchievementLevelInfo> progress;

    // Static, so that a key can be formed from a type and an id without having a row.
    static std::string genKey(AchievementType type, const std::string& id);
    const std::string& key() const;

private:
    // Holds the joined string, because key() returns a reference and needs something lasting to
    // refer to.
    Decoded<std::string> joinedKey;
};
BOOST_DESCRIBE_STRUCT(AchievementInfo, (), (order, type, id, description, progress))

class AchievementInfoManager
    : public ConfigInfoManager<AchievementInfoManager, AchievementInfo, &AchievementInfo::key> {
public:
    using ConfigInfoManager::get;
    /// Null, in silence, if there is none.
    const AchievementInfo* get(AchievementType type, const std::string& id) const;
};

struct MainMissionInfo {
    // Ids must run without gaps: after mission 7 comes 8, and a missing 8 would break the chain
    // there.
    int id = 0;  // the mission after it is id + 1
    MainMissionType type{};
    LocalizationKey description;
    // A plain int, so unlike an achievement's value it cannot go past the range of int.
    int value = 0;
    std::vector<std::string> parameters;
    std::string reward;

    const RewardPtr& getReward() const;

private:
    Decoded<RewardPtr> decodedReward;
};
BOOST_DESCRIBE_STRUCT(MainMissionInfo, (), (id, type, description, value, parameters, reward))

class MainMissionInfoManager : public ConfigInfoManager<MainMissionInfoManager, MainMissionInfo, &MainMissionInfo::id> {
};

struct DailyMissionInfo {
    // The key of the table, so a type stands for one daily mission.
    DailyMissionType type{};
    LocalizationKey title;
    LocalizationKey description;
    int value = 0;
    std::string reward;

    const RewardPtr& getReward() const;

private:
    Decoded<RewardPtr> decodedReward;
};
BOOST_DESCRIBE_STRUCT(DailyMissionInfo, (), (type, title, description, value, reward))

class DailyMissionInfoManager
    : public ConfigInfoManager<DailyMissionInfoManager, DailyMissionInfo, &DailyMissionInfo::type> {};

}  // namespace Kestin::Orvale
