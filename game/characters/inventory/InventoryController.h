#pragma once

#include "game/characters/items/CharacterItem.h"
#include "game/characters/items/CurrencyItem.h"
#include "game/characters/items/StackableItem.h"
#include "game/config/core/Decoded.h"
#include "game/world/costs/Cost.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/events/Variable.h"
#include "zuengine/foundation/containers/IdentifierGenerator.h"
#include "zuengine/observable/ObservableFwd.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

class AccessoryReward;
class CharacterReward;
struct FloorRecord;
struct ProfileData;
struct RegionRecord;

/// Holds everything that the player owns: currencies, stacks of items and characters. Other features pay through
/// CostHandler and grant through RewardDispatcher. The views are made once and shared.
class InventoryController {
public:
    static constexpr int DEFAULT_AWAKEN_REQUIRED_COUNT = 5;
    static constexpr int REDUCED_AWAKEN_REQUIRED_COUNT = 3;

    static InventoryController& instance();

    /// Before the world records are loaded: it is their arrival that marks characters as busy.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    Validation<bool> dispatchReward(const RewardPtr& reward);
    Validation<bool> dispatchReward(std::string_view text);

    // Currencies

    /// A currency has an entry once it has been held.
    MapPtr<CurrencyType, CurrencyPtr> currencyMap() const;
    BigInteger getCurrency(CurrencyType type) const;
    Validation<CurrencyPtr> addCurrency(CurrencyType type, const BigInteger& amount);
    Validation<CurrencyPtr> consumeCurrency(CurrencyType type, const BigInteger& amount);
    Validation<CurrencyPtr> consumeCurrency(const CurrencyCost& cost);
    /// Zeroes that awaken level's currency. Throws NotEnoughCurrencyException if it was never held.
    void resetCurrency(int awaken);
    /// The currency that the top bar shows. It cycles through those that are being earned.
    const IVariable<CurrencyType>& currencyDisplayVar() const { return displayedCurrency; }

    // Stacks

    MapPtr<std::string, StackablePtr> getStackableMap(StackableType type);
    int getStackableAmount(const std::string& id) const;
    /// Gives what was added, not the whole stack.
    Validation<StackablePtr> addStackable(const StackableItem& item);
    /// Gives what is left, or null if the stack was used up. Such a stack is updated to 0 and then removed.
    Validation<StackablePtr> consumeStackable(const StackableItem& item);

    Validation<bool> useBoost(int multiplier, int duration);
    Validation<bool> useInstantCash(int duration);
    /// For the burst of coins on the screen.
    const Event<>& onInstantCashUsed() const { return instantCashUsed; }
    BigIntFloat calculateInstantCash(int duration, CurrencyType currency) const;

    /// Draws the chest's accessories, uses the chest up and grants them. The same accessory drawn twice comes once,
    /// with both amounts, in the place where it was first drawn. Nothing is used up if the draw fails.
    Validation<std::vector<std::shared_ptr<const AccessoryReward>>> openChest(ChestTier tier);

    bool hasEnoughAgentSouls(const AgentSoulCost& cost) const;
    /// Takes the agent's own souls first.
    Validation<bool> consumeAgentSouls(const AgentSoulCost& cost);

    // Characters

    MapPtr<ItemID, CharacterPtr> characterMap() const;
    /// A character is available while it is not busy.
    MapPtr<ItemID, CharacterPtr> getCharacterMap(CharacterType type, bool availableOnly);
    GroupPtr<int, CharacterPtr> getCharacterAwakenGroup(CharacterType type, bool availableOnly);
    MapPtr<ItemID, AgentPtr> agentMap();
    // The copies of each agent, by table id, from the lowest level up.
    GroupPtr<std::string, AgentPtr> sortedAgentIdGroup();
    GroupPtr<std::string, AgentPtr> availableSortedAgentIdGroup();
    /// The floor of each agent that works on one.
    MapPtr<ItemID, std::shared_ptr<const FloorRecord>> agentFloorMap();
    std::vector<AgentPtr> getHighestLevelAgentList(int count);

    Validation<CharacterPtr> addCharacterItem(const std::string& id, CharacterType type);
    bool isValid(const CharacterReward& reward) const;
    /// Whether this version's tables hold a character of that kind by that id.
    static bool hasCharacterRow(CharacterType type, const std::string& id);
    /// The table ids of characters that were granted as new. Whoever presents one removes it.
    std::vector<std::string> newCharacterSeq;

    Validation<> invokeCharacterSkill(ItemID itemID, float durationMultiplier = 1);

    // The defenders of the invasion's regions, who are busy

    void UpdateInvasionTower(int regionIndex, const std::vector<ItemID>& oldIds, const std::vector<ItemID>& newIds);
    void ClearInvasionTowerDictionary();
    void ResetTowerRegionDict(const Map<int, std::shared_ptr<const RegionRecord>>& regions);

    // Growth and selling

    /// Of as many of the levels as are left below the cap. Throws KeyNotFoundException unless the agent is on a floor.
    CurrencyCost getAgentUpgradeCost(ItemID itemID, int levels);
    Validation<bool> upgradeAgent(ItemID itemID, int levels);

    Validation<RewardPtr> getSellCost(ItemID itemID, float multiplier);
    /// Does not ask whether the character is busy.
    Validation<RewardPtr> sellCharacter(ItemID itemID, float multiplier);

    /// How many copies an awakening takes.
    int awakenRequiredCount() const;
    /// Uses up all the copies, and gives the row of the agent that they become.
    Validation<const AgentInfo*> awakenAgent(const std::vector<ItemID>& itemIDs);
    /// Turns agents into their souls, and gives those.
    Validation<std::vector<RewardPtr>> transformAgents(const std::vector<ItemID>& itemIDs);
    const Event<std::vector<RewardPtr>>& soulTransformEvent() const { return soulsTransformed; }

    /// Sends every agent of that awaken level back to level 1.
    void prestigeAgents(int awaken);

private:
    using ViewKey = std::pair<CharacterType, bool>;

    InventoryController();

    void release();
    void reset();
    Validation<StackablePtr> grantSouls(const AgentSoulReward& reward);
    Validation<CharacterPtr> grantCharacter(const CharacterReward& reward);
    void showNextCurrency();
    void watchUses();

    ItemID ensureNewID();
    void watchAssignments();
    void setBusy(ItemID itemID, bool busy);

    void watchSkills();
    void rearmSkills();
    void triggerCharacterSkillUpdate(ItemID itemID);
    void registerTriggerSchedulerCallback(ItemID itemID, DateTime time);
    void cancelSkillTask(ItemID itemID);

    RewardPtr getManagerSellCost(const CharacterItem& manager, float multiplier);
    Validation<bool> removeAgentsAtomic(const std::vector<ItemID>& itemIDs);

    std::shared_ptr<RecordSet<ItemID, CharacterItem>> characters;
    std::shared_ptr<RecordSet<std::string, StackableItem>> stackables;
    std::shared_ptr<RecordSet<CurrencyType, CurrencyItem>> currencies;
    std::shared_ptr<MutableMap<ItemID, int>> regionAssignments;
    IdentifierGenerator itemIds;

    std::map<StackableType, MapPtr<std::string, StackablePtr>> stackableViews;
    std::map<ViewKey, MapPtr<ItemID, CharacterPtr>> characterViews;
    std::map<ViewKey, GroupPtr<int, CharacterPtr>> awakenGroups;
    MapPtr<ItemID, AgentPtr> agents;
    GroupPtr<std::string, AgentPtr> agentsById;
    GroupPtr<std::string, AgentPtr> availableAgentsById;
    MapPtr<ItemID, std::shared_ptr<const FloorRecord>> agentFloors;

    Variable<CurrencyType> displayedCurrency{CurrencyType::Soft0};
    SmartEvent<> instantCashUsed;
    SmartEvent<std::vector<RewardPtr>> soulsTransformed;

    RegistrationGroup watches;
    TaskCancelAction displayTask;
    std::map<ItemID, TaskCancelAction> skillTasks;  // on server time, at most one for a character
};

}  // namespace Kestin::Orvale
