// UserProfileController: the way of the money from the floors, through elevator and warehouse, to the bank.

#include "game/config/tables/WorldInfo.h"
#include "game/progression/boosts/BoostController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/observable/containers/KeyedSet.h"

namespace Kestin::Orvale {

void UserProfileController::floorGenerateMoney(const std::string& mapID, int floor, const BigInteger& amount) {
    updateFloorRecord(mapID, floor, [&](FloorRecord& record) { record.currentMoney += amount; });
}

// Repeated reports of the same arrival are dropped here, which spares the record an update that
// changes nothing. Only the latest pair is remembered, so the same floor number in another world
// still counts as new.
void UserProfileController::elevatorArriveFloor(const std::string& mapID, int floor) {
    if (lastElevatorArrival.key == mapID && lastElevatorArrival.value == floor)
        return;
    lastElevatorArrival = {mapID, floor};
    updateElevatorRecord(mapID, [&](ElevatorRecord& record) { record.elevatorCurrentFloor = floor; });
}

void UserProfileController::elevatorStartLoadingFloorMoney(const std::string& mapID, int floor) {
    updateFloorRecord(mapID, floor, [](FloorRecord& record) { record.loadingMoney = true; });
}

// Subtracts what was loaded instead of clearing the floor, because the floor may go on earning
// meanwhile: with 500 being loaded and 40 added since, 40 remain.
void UserProfileController::elevatorLoadedFloorMoney(const std::string& mapID, int floor, const BigInteger& amount) {
    updateElevatorRecord(mapID, [&](ElevatorRecord& record) { record.elevatorCurrentMoney += amount; });
    updateFloorRecord(mapID, floor, [&](FloorRecord& record) {
        record.currentMoney -= amount;
        record.loadingMoney = false;
    });
}

void UserProfileController::elevatorOffloadedMoney(const std::string& mapID, const BigInteger& amount) {
    updateElevatorRecord(mapID, [&](ElevatorRecord& record) {
        record.warehouseCurrentMoney += amount;
        record.elevatorCurrentMoney -= amount;
    });
}

// This only reserves; the money stays in the warehouse until loading ends. With 1000 there and 300
// reserved, the record reads 1000 and 300. transporterEndLoadMoney() turns that into 700 left,
// nothing held and 300 on its way.
void UserProfileController::transporterStartLoadMoney(const std::string& mapID, const BigInteger& amount) {
    updateElevatorRecord(mapID, [&](ElevatorRecord& record) { record.warehouseMoneyHold += amount; });
}

void UserProfileController::transporterEndLoadMoney(const std::string& mapID, const BigInteger& loaded) {
    updateElevatorRecord(mapID, [&](ElevatorRecord& record) {
        record.warehouseCurrentMoney -= loaded;
        record.warehouseMoneyHold -= loaded;
        record.warehouseMoneyTransporting += loaded;
    });
}

// The boost applies on arrival at the bank, at the multiplier of that moment, and not to the sum
// in transit: 300 at a multiplier of 2 credits 600 but takes 300 off what is on its way.
void UserProfileController::transportedOffLoadedMoney(const std::string& mapID, const BigInteger& amount) {
    const auto credit = std::make_shared<CurrencyReward>(WorldInfoManager::instance().at(mapID).currency,
                                                         amount * BoostController::instance().getCurrentMultiplier());
    updateElevatorRecord(mapID, [&](ElevatorRecord& record) { record.warehouseMoneyTransporting -= amount; });
    if (const auto grant = RewardDispatcher::dispatch(credit, false); grant.hasException())
        LogUtil::logError(describe(grant.exception()));
}

// A world without an elevator record, or with nothing held or on its way, is left without an
// update.
void UserProfileController::transportersLeftWorld(const std::string& mapID) {
    const auto warehouse = elevatorRecordSet->TryGetValue(mapID);
    if (warehouse && !((*warehouse)->warehouseMoneyHold.isZero() && (*warehouse)->warehouseMoneyTransporting.isZero()))
        updateElevatorRecord(mapID, [](ElevatorRecord& record) { record.returnTransportersMoney(); });
}

// Ends loadings that were cut short. The money is still on the floors, as it is taken off only
// when loading is done. The keys are gathered first, because updating while walking the set would
// change it underfoot.
void UserProfileController::elevatorLeftWorld(const std::string& mapID) {
    std::vector<StringIntPair> loading;
    for (const FloorRecordPtr& floor : floorRecordSet->Values())
        if (floor->mapID == mapID && floor->loadingMoney)
            loading.push_back(floor->key());
    for (const StringIntPair& floor : loading)
        updateFloorRecord(floor, [](FloorRecord& record) { record.loadingMoney = false; });
}

}  // namespace Kestin::Orvale
