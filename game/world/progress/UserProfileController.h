#pragma once

#include "game/config/core/Decoded.h"
#include "game/flow/tutorial/TutorialID.h"
#include "game/world/costs/Cost.h"
#include "game/world/progress/WorldRecords.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/events/Variable.h"
#include "zuengine/foundation/core/Equality.h"
#include "zuengine/observable/ObservableFwd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Kestin::Orvale {

struct ProfileData;

/// The one owner of the player's progress in the worlds: their banks, elevators and floors, the world that is shown,
/// and how far the tutorial has come.
class UserProfileController {
public:
    using FloorChange = std::function<void(FloorRecord&)>;
    using ElevatorChange = std::function<void(ElevatorRecord&)>;

    /// What one ad takes off an unblock timer.
    static constexpr int SPEEDUP_FLOOR_UNBLOCK_MINUTE = 30;

    static UserProfileController& instance();

    /// After the inventory and before the boosts.
    void initialize(const ProfileData& profile);
    /// Once all controllers are initialised.
    void initializeMap(std::string mapID) { setMapID(std::move(mapID)); }
    void save(ProfileData& profile) const;

    // The current world

    const std::string& mapID() const { return currentMap.getValue(); }
    const IVariable<std::string>& mapIDVar() const { return currentMap; }
    void setMapID(std::string mapID) { currentMap.setValue(std::move(mapID)); }

    // The tutorial and the account

    const IVariable<TutorialID>& tutorialProgressVar() const { return tutorialProgress; }
    /// Also saves.
    void updateTutorialProgress(TutorialID id);
    const Event<>& onStartTutorial() const { return tutorialStarted; }
    const Event<>& onEndTutorial() const { return tutorialEnded; }
    void fireStartTutorial() { tutorialStarted.fire(); }
    void fireEndTutorial() { tutorialEnded.fire(); }
    DateTime accountCreatedTime() const { return accountCreated; }

    // The records, live

    MapPtr<std::string, BankRecordPtr> bankRecordMap() const;
    MapPtr<std::string, ElevatorRecordPtr> elevatorRecordMap() const;
    MapPtr<StringIntPair, FloorRecordPtr> floorRecordMap() const;
    MapPtr<std::string, WorldRecordPtr> worldRecordMap() const;
    SeqPtr<FloorRecordPtr> unlockedFloors() const { return normalFloors; }
    GroupPtr<std::string, FloorRecordPtr> floorRecordByWorldMap() const { return floorsByWorld; }
    GroupPtr<std::string, FloorRecordPtr> unlockedFloorRecordByWorldMap() const { return normalFloorsByWorld; }

    // These create a record that is missing. An empty map id, or a floor below 1, throws ArgumentException.

    FloorRecordPtr getFloorRecord(const std::string& mapID, int floor);
    BankRecordPtr getBankRecord(const std::string& mapID);
    ElevatorRecordPtr getElevatorRecord(const std::string& mapID);
    WorldRecordPtr getWorldRecord(const std::string& mapID);

    // These need the record to exist. Impossible amounts are logged, never refused. Without a change, observers hear
    // the record again.

    void updateFloorRecord(const std::string& mapID, int floor, const FloorChange& change = nullptr);
    void updateFloorRecord(const StringIntPair& key, const FloorChange& change = nullptr);
    void updateElevatorRecord(const std::string& mapID, const ElevatorChange& change);

    void setAgent(const std::string& mapID, int floor, std::uint64_t characterId);
    void setBankManager(const std::string& mapID, std::uint64_t characterId);
    void setElevatorManager(const std::string& mapID, std::uint64_t characterId);

    /// Removes all records of these worlds and makes the first of them current. Throws if there is none.
    void clearWorlds(const std::vector<std::string>& mapIds);

    // Gaining floors

    /// Pays for the timer that clears a blocked floor.
    Validation<> startUnblockFloor(const std::string& mapID, int floor);
    /// False if the ad was closed early.
    Future<bool> speedUpUnblockWithAd(const std::string& mapID, int floor);
    Validation<bool> speedUpUnblockFloor(const StringIntPair& key);
    Validation<bool> skipUnblockWithToken(const std::string& mapID, int floor, const CostPtr& cost);
    Future<bool> skipUnblockWithAd(const std::string& mapID, int floor);
    /// Ends the timer now.
    void unblockFloor(const StringIntPair& key);
    /// Makes a floor whose timer has ended `Locked`.
    Validation<> completeUnblockFloor(const std::string& mapID, int floor);

    /// It is the first floor, or the one before it is unlocked. `unlockFloor` leaves this question to its caller.
    bool isFloorUnlockable(const std::string& mapID, int row);
    /// `cost` is one of the floor's `unlockCosts`. Gives the reward that was granted.
    Validation<RewardPtr> unlockFloor(const std::string& mapID, int floor, const CostPtr& cost);
    /// A floor went from `Locked` to `Normal`.
    const Event<StringIntPair>& onFloorUnlocked() const { return floorUnlocked; }

    // Level-ups, of as many of the levels as the table has left. With none left the cost throws, and the level-up fails
    // with, LocalizedException::InvalidOperation.

    CurrencyCost getBankLevelUpCost(const std::string& mapID, int levelInc);
    CurrencyCost getElevatorLevelUpCost(const std::string& mapID, int levelInc);
    Validation<bool> levelUpBank(const std::string& mapID, int levelInc);
    Validation<bool> levelUpElevator(const std::string& mapID, int levelInc);

    // Worlds and their idle cash

    Validation<bool> unlockWorld(const std::string& mapID);
    void gainWorldIdleCash(const std::string& mapID, const BigInteger& gain);
    /// Starts the world's account afresh from now.
    void startAccumulateIdleCash(const std::string& mapID);
    /// The world has been watched since its idle cash was last brought up to date: it earns as an unwatched one from
    /// now on, and keeps what it has saved.
    void stopWatchingWorld(const std::string& mapID);
    /// Keeps with the world's saved idle cash what an ad that was watched for it pays once more (zero for none).
    void setWatchedDoubling(const std::string& mapID, const BigInteger& amount);
    /// Pays the world's saved idle cash times `multiplier`, and `extra` on top, and starts its account afresh.
    Validation<RewardPtr> collectIdleCash(const std::string& mapID, float multiplier, const BigInteger& extra = {});
    /// Of every unlocked world but `currentMap`, once the ad has been watched; `collected` is then told what was paid.
    Future<bool> collectAllWorldIdleCashWithAd(const std::string& currentMap, float multiplier,
                                               std::function<void(const std::vector<RewardPtr>&)> collected = {});
    const Event<>& onCollectCash() const { return cashCollected; }

    // The tower books each move of money as it happens, so that a save at any moment finds all of it.

    void floorGenerateMoney(const std::string& mapID, int floor, const BigInteger& amount);
    void elevatorArriveFloor(const std::string& mapID, int floor);
    void elevatorStartLoadingFloorMoney(const std::string& mapID, int floor);
    void elevatorLoadedFloorMoney(const std::string& mapID, int floor, const BigInteger& amount);
    void elevatorOffloadedMoney(const std::string& mapID, const BigInteger& amount);
    void transporterStartLoadMoney(const std::string& mapID, const BigInteger& amount);
    void transporterEndLoadMoney(const std::string& mapID, const BigInteger& loaded);
    /// Credits the player with the amount times the boosts.
    void transportedOffLoadedMoney(const std::string& mapID, const BigInteger& amount);
    // When a world's tower is taken down, its vehicles go with what they were doing. A world without records (a
    // prestige has just removed them) is left alone, and a second call finds nothing more to give back.
    /// What the transporters had reserved or were carrying is the warehouse's again.
    void transportersLeftWorld(const std::string& mapID);
    /// No floor's pile is being loaded any more; the cabin keeps what it had loaded before.
    void elevatorLeftWorld(const std::string& mapID);

private:
    UserProfileController();

    void clearListener();
    void reset();

    void resumeUnblockTimers(bool refreshFloors);
    Validation<> checkCanHurryUnblock(const std::string& mapID, int floor);
    void scheduleUnblockRefresh(const StringIntPair& key);
    void cancelUnblockRefresh(const StringIntPair& key);

    std::shared_ptr<RecordSet<std::string, BankRecord>> bankRecordSet;
    std::shared_ptr<RecordSet<std::string, ElevatorRecord>> elevatorRecordSet;
    std::shared_ptr<RecordSet<StringIntPair, FloorRecord>> floorRecordSet;
    std::shared_ptr<RecordSet<std::string, WorldRecord>> worldRecordSet;
    SeqPtr<FloorRecordPtr> normalFloors;
    GroupPtr<std::string, FloorRecordPtr> floorsByWorld;
    GroupPtr<std::string, FloorRecordPtr> normalFloorsByWorld;

    Variable<std::string> currentMap;
    Variable<TutorialID> tutorialProgress{TutorialID::None};
    DateTime accountCreated;
    StringIntPair lastElevatorArrival;

    SmartEvent<> tutorialStarted;
    SmartEvent<> tutorialEnded;
    SmartEvent<> cashCollected;
    SmartEvent<StringIntPair> floorUnlocked;

    std::unordered_map<StringIntPair, TaskCancelAction, Hash<StringIntPair>> floorScheduledTask;  // on server time
    Registration onSynchronizedReg;
    Registration onFloorUnlockedReg;
};

}  // namespace Kestin::Orvale
