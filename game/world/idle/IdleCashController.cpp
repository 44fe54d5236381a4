/*
 * Keeps the money per second that floors, banks and elevators earn while idle, and turns it into
 * saved earnings. Changes to records and adjusted stats rewrite entries in three base maps, from
 * which observable views derive the rates of worlds and currencies. The garden's multiplier sits
 * in a map of its own, while the time-dependent boost is applied when a rate is read or time away
 * is paid. initialize() connects the sources and fills the maps, clear() disconnects them, and
 * terminate() resets the values.
 */
#include "game/world/idle/IdleCashController.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/progression/boosts/BoostController.h"
#include "game/progression/garden/GardenController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/foundation/core/Enums.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/views/ConsolidatedMap.h"
#include "zuengine/observable/views/ElementAggregateMap.h"
#include "zuengine/observable/views/MinValueMap.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

CurrencyType currencyOf(const std::string& mapID) {
    return WorldInfoManager::instance().at(mapID).currency;
}

template <class LevelInfo, class Record>
BigIntFloat buildingRate(const Map<std::string, Record>& records, const std::string& mapID, int level) {
    // recordedLevel stands for the level in the building's record; any other level is used as
    // given, without a look at the records. A building without a record earns 0.
    if (level == IdleCashController::recordedLevel) {
        const Record record = records.getOrDefault(mapID);
        if (!record)
            return 0;
        level = record->level;
    }
    return LevelInfo::get(mapID, level)->totalTransportation / IdleCashController::IdleCashPenalty;
}

/// Has `update` hear each new record. What loses its record, as a world does in a prestige, earns nothing any more.
template <class Key, class Record, class Update>
Registration follow(Map<Key, Record>& records, MutableMap<Key, BigIntFloat>& rates, Update update) {
    // The rates map is captured by reference and must outlive the registration. A lost record
    // leaves its key at 0 instead of removing it.
    return records.onAnyChange([&rates, update](const Key& key, const Record& record, const Record&) {
        if (record)
            update(*record);
        else
            rates.upsert(key, 0);
    });
}

/// The multiplier is constant between two stamps, so the work depends on the boosts and not on the time away.
BigIntFloat earningsBetween(DateTime start, DateTime end, const BigIntFloat& rate) {
    const BoostController& boosts = BoostController::instance();
    BigIntFloat total;
    // Each piece runs from start to the next stamp, with the multiplier in force at its beginning.
    // For 0 to 100 seconds at a rate of 2, with stamps at 40 and 150 and multipliers 3 and then 1,
    // the pieces earn 40 * 2 * 3 = 240 and 60 * 2 * 1 = 120. The second stamp is cut to the end.
    for (const DateTime stamp : boosts.getBoostTimeStampList(start)) {
        // A boost starts in the future if the clock was set back since.
        const DateTime until = std::min(stamp, end);
        // Once the end is reached, later stamps give empty pieces that add nothing.
        if (until > start)
            total += rate * (until - start).totalSeconds() * boosts.getIdleMutliplierAtTimeStamp(start);
        start = until;
    }
    return total;
}

}  // namespace

IdleCashController& IdleCashController::instance() {
    // Never destroyed, so handlers that captured it stay valid while the program exits.
    static auto& controller = *new IdleCashController;
    return controller;
}

// Later initialisers read earlier members, and members are initialised in the order of their
// declaration, so the maps must be declared before the views built on them. A world earns as much
// as its weakest part: with floors totalling 50, a bank at 40 and an elevator at 60, its rate is
// 40. Another world of the same currency at 10 brings the currency to 50, and a multiplier of 2
// makes that 100.
IdleCashController::IdleCashController()
    : floorRates(MutableMap<StringIntPair, BigIntFloat>::create()),
      bankRates(MutableMap<std::string, BigIntFloat>::create()),
      elevatorRates(MutableMap<std::string, BigIntFloat>::create()),
      multipliers(MutableMap<CurrencyType, BigIntFloat>::create()),
      floorSums(floorRates | consolidate([](const StringIntPair& floor, const BigIntFloat&) { return floor.key; })),
      worldRates(MinValueMap<std::string, BigIntFloat>::create({floorSums, bankRates, elevatorRates})),
      currencyRates(worldRates |
                    consolidate([](const std::string& mapID, const BigIntFloat&) { return currencyOf(mapID); })),
      multipliedCurrencyRates(currencyRates | elementAggregate(&BigIntFloat::Multiply, multipliers)) {
    // multiplierOf() reads with at(), so the entries must exist before the garden has supplied a
    // value.
    for (const CurrencyType currency : CurrencyHelper::SoftCurrencyTypes)
        multipliers->add(currency, 1);
    GameStateMachine::instance().onResetUser([this] { clear(); }, nullptr);
}

void IdleCashController::initialize() {
    // Drops the registrations of an earlier call, so that no change is handled twice.
    clear();
    const UserProfileController& profile = UserProfileController::instance();
    regs.addRegistration({
        follow(*profile.bankRecordMap(), *bankRates,
               [this](const BankRecord& bank) { updateBank(bank.mapID, bank.level); }),
        follow(*profile.elevatorRecordMap(), *elevatorRates,
               [this](const ElevatorRecord& elevator) { updateElevator(elevator.mapID, elevator.level); }),
        follow(*profile.floorRecordMap(), *floorRates,
               [this](const FloorRecord& floor) { updateFloor(floor.mapID, floor.row); }),
        GardenController::instance().gardenMap()->monitor(GardenType::IncreaseIdleCash,
                                                          [this] { updateAllMultiplier(); }),
        AdjustedAgentLevelInfo::onRecalculateInfo().register_([this] { updateAllFloor(); }),
        AdjustedFloorInfo::onRecalculateInfo().register_([this] { updateAllFloor(); }),
        AdjustedBankLevelInfo::onRecalculateInfo().register_([this] { updateAllBank(); }),
        AdjustedElevatorLevelInfo::onRecalculateInfo().register_([this] { updateAllElevator(); }),
    });
    // The handlers react to changes; this fills in what the records already hold.
    CalculateAllIdleCash();
}

void IdleCashController::clear() {
    // The rates keep their last values until terminate().
    regs.unregister();
}

void IdleCashController::terminate() {
    floorRates->clear();
    bankRates->clear();
    elevatorRates->clear();
    // Set back to 1 and not removed, as multiplierOf() expects an entry.
    for (const CurrencyType currency : enumValues<CurrencyType>())
        multipliers->upsert(currency, 1);
}

auto IdleCashController::idleCashOfEachFloor() const -> Rates<StringIntPair> {
    return floorRates;
}

auto IdleCashController::idleCashOfEachBank() const -> Rates<std::string> {
    return bankRates;
}

auto IdleCashController::idleCashOfEachElevator() const -> Rates<std::string> {
    return elevatorRates;
}

MapPtr<CurrencyType, BigIntFloat> IdleCashController::totalMultiplierMap() const {
    return multipliers;
}

BigIntFloat IdleCashController::getMultipliedWorldIdleCashRate(const std::string& mapID) const {
    return multiplied(*worldRates, mapID);
}

BigIntFloat IdleCashController::getBankIdleCashRate(const std::string& mapID) const {
    return multiplied(*bankRates, mapID);
}

BigIntFloat IdleCashController::getElevatorIdleCashRate(const std::string& mapID) const {
    return multiplied(*elevatorRates, mapID);
}

BigIntFloat IdleCashController::GetFloorTotalIdleCashRate(const std::string& mapID) const {
    // Expects the world to have at least one floor in the rates, where the bank and elevator
    // getters answer zero for a missing entry.
    return floorSums->at(mapID) * multiplierOf(mapID);
}

BigIntFloat IdleCashController::getFloorIdleCashRate(const std::string& mapID, int row) {
    const StringIntPair floor{mapID, row};
    // A floor not yet in the map is calculated and stored, so this getter can also change the
    // world and currency rates derived from it.
    if (!floorRates->ContainsKey(floor))
        updateFloor(mapID, row);
    return floorRates->at(floor) * multiplierOf(mapID);
}

BigIntFloat IdleCashController::multiplierOf(const std::string& mapID) const {
    return multipliers->at(currencyOf(mapID));
}

BigIntFloat IdleCashController::multiplied(const Map<std::string, BigIntFloat>& rates, const std::string& mapID) const {
    const auto rate = rates.TryGetValue(mapID);
    // Without a rate the world's currency is not looked up at all.
    return rate ? *rate * multiplierOf(mapID) : BigIntFloat::Zero();
}

BigIntFloat IdleCashController::ApplyBoostToIdleCashRate(const BigIntFloat& rate) {
    // The boost depends on the moment, so it is applied on reading and kept out of the stored
    // rates.
    return rate * BoostController::instance().getIdleMutliplierAtTimeStamp(SynchronizedTime::now());
}

BigIntFloat IdleCashController::GetBoostedAllWorldIdleCashRate(CurrencyType currency) const {
    const auto rate = multipliedCurrencyRates->TryGetValue(currency);
    return rate ? ApplyBoostToIdleCashRate(*rate) : BigIntFloat::Zero();
}

BigIntFloat IdleCashController::GetBoostedAllWorldIdleCashRate(const std::string& mapID) const {
    return GetBoostedAllWorldIdleCashRate(currencyOf(mapID));
}

// Pays for the time since the world's last update. The world's present rate is taken for the whole
// span; just the boost varies within it.
void IdleCashController::updateSavedIdleCash(const std::string& mapID) {
    UserProfileController& profile = UserProfileController::instance();
    const DateTime since = profile.getWorldRecord(mapID)->lastIdleCashUpdate;
    const DateTime now = SynchronizedTime::now();
    BigIntFloat earned;
    // A world with no earlier update, marked by minValue(), earns nothing, and neither does one
    // whose last update lies ahead of the clock. gainWorldIdleCash() is called in either case,
    // with 0.
    if (since != DateTime::minValue() && since < now)
        earned = earningsBetween(since, now, getMultipliedWorldIdleCashRate(mapID));
    profile.gainWorldIdleCash(mapID, BigInteger(earned));
}

void IdleCashController::CalculateAllIdleCash() {
    const UserProfileController& profile = UserProfileController::instance();
    for (const StringIntPair& floor : profile.floorRecordMap()->Keys().toList())
        updateFloor(floor.key, floor.value);
    // Goes by worlds and not by building records, so a world without a bank or elevator record
    // gets an entry of 0.
    for (const std::string& mapID : profile.worldRecordMap()->Keys().toList()) {
        updateBank(mapID);
        updateElevator(mapID);
    }
    updateAllMultiplier();
}

// Works out a rate without storing it. levelInc is passed on to the agent's damage, addend and
// multiplier, so a caller can ask about a higher level while the record and the maps stay as they
// are.
BigIntFloat IdleCashController::CalculateFloorIdleCashRate(const std::string& mapID, int floor, int levelInc) {
    const FloorRecordPtr record = UserProfileController::instance().getFloorRecord(mapID, floor);
    // A floor that is not Normal, or has no agent, earns nothing.
    if (record->status != FloorStatus::Normal)
        return 0;
    const AgentPtr agent = InventoryController::instance().agentMap()->getOrDefault(record->characterID);
    if (!agent)
        return 0;

    const auto stats = AdjustedFloorInfo::get(mapID, floor);
    const BigIntFloat dps = agent->getDps(levelInc);
    const BigIntFloat health = stats->enemyHealth;
    // A kill counts as at least one second. Against 100 health, 500 damage per second still takes
    // 1 second, and 50 takes 2; a respawnTime of 3 makes the cycles 4 and 5 seconds. At equal
    // damage and health both branches give 1 second plus the respawn.
    const BigIntFloat cycleTime =
        dps >= health ? BigIntFloat(stats->respawnTime + 1.0f) : health / dps + stats->respawnTime;
    const BigIntFloat cycleReward = stats->enemyCount * stats->enemyReward + agent->getRewardAddend(levelInc);
    // Divided by the same penalty as in buildingRate(), which keeps floors comparable with banks
    // and elevators when the lowest is chosen.
    return cycleReward / cycleTime * agent->getRewardMultiplier(levelInc) / IdleCashPenalty;
}

void IdleCashController::updateFloor(const std::string& mapID, int row) {
    floorRates->upsert({mapID, row}, CalculateFloorIdleCashRate(mapID, row));
}

void IdleCashController::updateBank(const std::string& mapID, int level) {
    const auto banks = UserProfileController::instance().bankRecordMap();
    bankRates->upsert(mapID, buildingRate<AdjustedBankLevelInfo>(*banks, mapID, level));
}

void IdleCashController::updateElevator(const std::string& mapID, int level) {
    const auto elevators = UserProfileController::instance().elevatorRecordMap();
    elevatorRates->upsert(mapID, buildingRate<AdjustedElevatorLevelInfo>(*elevators, mapID, level));
}

void IdleCashController::updateMultiplier(CurrencyType currency) {
    // One garden buff serves every soft currency; the currency selects just the entry to write.
    multipliers->upsert(currency, GardenController::instance().getGardenBuff(GardenType::IncreaseIdleCash));
}

void IdleCashController::updateAllFloor() {
    // Walks a list of the keys, because updateFloor() writes to the same map.
    for (const StringIntPair& floor : floorRates->Keys().toList())
        updateFloor(floor.key, floor.value);
}

void IdleCashController::updateAllBank() {
    for (const std::string& mapID : bankRates->Keys().toList())
        updateBank(mapID);
}

void IdleCashController::updateAllElevator() {
    for (const std::string& mapID : elevatorRates->Keys().toList())
        updateElevator(mapID);
}

void IdleCashController::updateAllMultiplier() {
    for (const CurrencyType currency : CurrencyHelper::SoftCurrencyTypes)
        updateMultiplier(currency);
}

}  // namespace Kestin::Orvale
