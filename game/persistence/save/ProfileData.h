#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/foundation/containers/ValuePairs.h"
#include "zuengine/foundation/time/DateTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class CharacterItem;
class StackableItem;
struct AccessoryItem;
struct AchievementRecord;
struct AgentTalentRecord;
struct BankRecord;
struct BoostMultiplierRecord;
struct BountyMissionRecord;
struct CurrencyItem;
struct DailyMissionRecord;
struct DailyRewardRecord;
struct ElevatorRecord;
struct ExpeditionChoiceRecord;
struct ExpeditionRecord;
struct FloorRecord;
struct GachaRollRecord;
struct GardenRecord;
struct InvasionRecord;
struct MainMissionRecord;
struct MiscRecord;
struct PackageRecord;
struct StatisticDisplay;
struct StatisticsRecord;
struct SubscriptionRecord;
struct WorldRecord;

/// The player's whole progress. Each controller fills its own fields for a save and reads them back after a load. The
/// names of the fields are the keys in the players' save files, and the initial values are those of a new player.
///
/// The save thread reads the records while the game goes on, so a record that is changed in place must be copied here.
struct ProfileData {
    template <class Record>
    using One = std::shared_ptr<const Record>;
    /// Never holds a null.
    template <class Record>
    using List = std::vector<One<Record>>;

    ProfileData();

    std::string Version = "0.0.0";
    DateTime TimeStamp;
    std::int64_t AccountCreationTimestamp = 0;  // milliseconds since 1970

    // What the player owns
    List<CharacterItem> Character;
    List<StackableItem> Stackable;
    List<CurrencyItem> Currency;
    List<AccessoryItem> Accessory;
    std::map<AccessoryType, std::string> ActiveAccessory;
    std::map<std::string, int> GachaRecord;
    std::map<std::string, int> GachaGuranteedRecord;
    One<GachaRollRecord> UnseenGachaRoll;  // may be null: every roll has been shown
    std::vector<std::string> Collection;
    int UnlockedAwaken = 0;
    List<AgentTalentRecord> Talent;

    // The worlds
    List<WorldRecord> Worlds;
    List<FloorRecord> Floors;
    List<BankRecord> Banks;
    List<ElevatorRecord> Elevators;
    std::string CurrentMap = "1";
    std::string TutorialProgress = "-1";

    // Progression
    List<BoostMultiplierRecord> Boost;
    List<GardenRecord> Garden;
    std::map<int, int> Prestige;
    std::map<std::string, int> ResearchMap;
    std::map<std::string, int> ResearchPackageCount;
    std::map<DailyLimitType, int> DailyLimit;
    List<DailyRewardRecord> DailyReward;
    List<AchievementRecord> Achievement;
    One<MainMissionRecord> MainMission;  // may be null
    List<DailyMissionRecord> DailyMission;
    One<MiscRecord> Misc;  // may be null

    // The modes
    List<ExpeditionRecord> ActiveExpedition;
    One<ExpeditionChoiceRecord> ExpeditionChoice;  // may be null
    List<BountyMissionRecord> BountyMissions;
    One<InvasionRecord> Invasion;  // never null after a load

    // The shop
    std::map<std::string, int> ProductBought;
    List<SubscriptionRecord> Subscription;
    IntPair ForeverMultiplier;
    int InvasionTokenMultiplier = 0;
    One<Orvale::PackageRecord> PackageRecord;  // never null after a load

    // Statistics and red dots
    One<StatisticsRecord> Statistics;                // may be null
    One<Orvale::StatisticDisplay> StatisticDisplay;  // never null after a load
    std::vector<std::string> Notifier;
    bool isRunOneTimeNotifierSetup = false;
};

}  // namespace Kestin::Orvale
