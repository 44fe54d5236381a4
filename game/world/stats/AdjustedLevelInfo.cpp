/*
 * Turns rows of the agent, bank and elevator level tables into final costs, payouts and rates.
 * Each kind has its own memo, which builds an entry through the constructor on the first `get`.
 * The payout queries ask the table for level numbers only and then fetch those levels through
 * `get`, so they share the memo's entries. Banks and elevators run the same template code, which
 * picks its table by type, while their constructors hold the formulas that differ.
 */
#include "game/world/stats/AdjustedLevelInfo.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/progression/garden/GardenController.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/progression/research/ResearchController.h"
#include "game/world/stats/StatMemo.h"

#include <concepts>
#include <utility>

// Every product of big numbers is cut to six places, so the order of the factors is part of the game's balance.
namespace Kestin::Orvale {

namespace {

using AgentMemo = StatMemo<AdjustedAgentLevelInfo, std::pair<int, int>>;
// Each `Info` makes a separate memo type with its own instance and event, so clearing the banks'
// entries leaves those of the elevators alone.
template <class Info>
using BuildingMemo = StatMemo<Info, std::string>;

float gardenBuff(GardenType room) {
    return GardenController::instance().getGardenBuff(room);
}

float accessoryBuff(AccessoryType slot) {
    return AccessoryController::instance().getActiveAccessory(slot)->multiplier();
}

float researchBuff(ResearchType type, int awaken) {
    return ResearchController::instance().getAwakenMultiplier(type, awaken);
}

const AgentLevelInfoManager& agentTable() {
    return AgentLevelInfoManager::instance();
}

// The return type is deduced for each `Info`. `if constexpr` drops the branch not taken, without
// which the two manager types would clash. Every type but the bank's gets the elevator table.
template <class Info>
const auto& buildingTable() {
    if constexpr (std::same_as<Info, AdjustedBankLevelInfo>)
        return BankLevelInfoManager::instance();
    else
        return ElevatorLevelInfoManager::instance();
}

/// Level 0 stands for none.
template <class Info, class... Group>
typename Info::Ptr infoOrNull(int level, const Group&... group) {
    // The level comes first here and last in `get`, because the group is a pack that has to be
    // deduced from the trailing arguments: level 10 with awaken 1 and rarity 2 becomes `get(1, 2,
    // 10)`.
    return level > 0 ? Info::get(group..., level) : nullptr;
}

// Keeps the order of `levels`; no levels give an empty vector.
template <class Info, class... Group>
std::vector<typename Info::Ptr> infosOf(const std::vector<int>& levels, const Group&... group) {
    std::vector<typename Info::Ptr> infos;
    for (const int level : levels)
        infos.push_back(Info::get(group..., level));
    return infos;
}

// Fills the base class's cost and payout for both buildings. The world's factor applies to the
// cost only; the payout is the table's amount in the world's token.
void price(AdjustedLevelInfo& building, const BaseUpgradeLevelInfoRow& row, const WorldInfo& world, float costFactor) {
    building.currencyCost = {world.currency, BigInteger(BigIntFloat(row.currencyCost) * costFactor)};
    building.payout = {world.token, row.tokenPayout};
}

}  // namespace

// Agents

AdjustedAgentLevelInfo::AdjustedAgentLevelInfo(int awaken, int rarity, int level)
    : AdjustedLevelInfo(level), awaken(awaken), rarity(rarity) {
    const AgentLevelInfoRow& row = agentTable().get(awaken, rarity, level);
    // An agent belongs to no single world, so its currency follows from `awaken`, and no
    // multiplier touches the cost.
    currencyCost = {CurrencyHelper::getCurrencyTypeFromAwaken(awaken), row.currencyCost};
    // The token type is held once for the whole awaken and rarity pair; only the amount depends on
    // the level.
    payout = {agentTable().at({awaken, rarity}).payoutTokenType, row.tokenPayout};

    // Despite its name, the `Bank` slot is the one that raises damage.
    damageMultiplier = BigIntFloat(row.damageMultiplier) * gardenBuff(GardenType::IncreaseDamage) *
                       accessoryBuff(AccessoryType::Bank) *
                       PrestigeController::instance().getCurrent(awaken).damageMultiplier *
                       researchBuff(ResearchType::AwakenAgentDamage, awaken);
    // The same for every agent and level, since it comes from the garden alone. What the level
    // adds to rewards is `rewardAddend`.
    rewardMultiplier = gardenBuff(GardenType::RewardMultiplier);
    rewardAddend = row.rewardAddend;
}

AdjustedAgentLevelInfo::Ptr AdjustedAgentLevelInfo::get(int awaken, int rarity, int level) {
    // The pair selects the memo's group and the level is the index within it; the remaining
    // arguments repeat them for the constructor.
    return AgentMemo::instance().get({awaken, rarity}, level, awaken, rarity, level);
}

// The number of rows serves as the highest level, which holds as long as a table runs from level 1
// without gaps.
int AdjustedAgentLevelInfo::RarityMaxLvCount(int awaken, int rarity) {
    return static_cast<int>(agentTable().at({awaken, rarity}).list.size());
}

AdjustedAgentLevelInfo::Ptr AdjustedAgentLevelInfo::getLastPayoutInfo(int awaken, int rarity, int level) {
    return infoOrNull<AdjustedAgentLevelInfo>(agentTable().getLastPayoutLevel(awaken, rarity, level), awaken, rarity);
}

AdjustedAgentLevelInfo::Ptr AdjustedAgentLevelInfo::getNextPayoutInfo(int awaken, int rarity, int level) {
    return infoOrNull<AdjustedAgentLevelInfo>(agentTable().getNextPayoutLevel(awaken, rarity, level), awaken, rarity);
}

auto AdjustedAgentLevelInfo::getAllPayoutInfoWithinRange(int awaken, int rarity, int currentLevel, int targetLevel)
    -> std::vector<Ptr> {
    return infosOf<AdjustedAgentLevelInfo>(
        agentTable().getAllPayoutLevelWithinRange(awaken, rarity, currentLevel, targetLevel), awaken, rarity);
}

// Drops the agents' entries only. A multiplier that also enters the buildings' figures, such as an
// accessory's, needs their `clear` as well.
void AdjustedAgentLevelInfo::clear() {
    AgentMemo::instance().clear();
}

const Event<>& AdjustedAgentLevelInfo::onRecalculateInfo() {
    return AgentMemo::instance().onCleared();
}

// Both buildings

template <class Info>
auto AdjustedBuildingLevelInfo<Info>::get(const std::string& mapID, int level) -> Ptr {
    return BuildingMemo<Info>::instance().get(mapID, level, mapID, level);
}

// Takes no world, because all worlds share the one table. As with agents, the number of rows
// stands for the highest level.
template <class Info>
int AdjustedBuildingLevelInfo<Info>::count() {
    return static_cast<int>(buildingTable<Info>().allValues().size());
}

template <class Info>
auto AdjustedBuildingLevelInfo<Info>::getLastPayoutInfo(const std::string& mapID, int level) -> Ptr {
    return infoOrNull<Info>(buildingTable<Info>().getLastPayoutLevel(level), mapID);
}

template <class Info>
auto AdjustedBuildingLevelInfo<Info>::getNextPayoutInfo(const std::string& mapID, int level) -> Ptr {
    return infoOrNull<Info>(buildingTable<Info>().getNextPayoutLevel(level), mapID);
}

template <class Info>
auto AdjustedBuildingLevelInfo<Info>::getAllPayoutInfoWithinRange(const std::string& mapID, int currentLevel,
                                                                  int targetLevel) -> std::vector<Ptr> {
    return infosOf<Info>(buildingTable<Info>().getAllPayoutLevelWithinRange(currentLevel, targetLevel), mapID);
}

template <class Info>
void AdjustedBuildingLevelInfo<Info>::clear() {
    BuildingMemo<Info>::instance().clear();
}

template <class Info>
const Event<>& AdjustedBuildingLevelInfo<Info>::onRecalculateInfo() {
    return BuildingMemo<Info>::instance().onCleared();
}

// The template's members are defined in this source file, and the header declares both
// instantiations `extern`. These two lines emit the code that other files link against; another
// kind of building would need its own line here and in the header.
template class AdjustedBuildingLevelInfo<AdjustedBankLevelInfo>;
template class AdjustedBuildingLevelInfo<AdjustedElevatorLevelInfo>;

// The bank

AdjustedBankLevelInfo::AdjustedBankLevelInfo(const std::string& mapID, int level)
    : AdjustedBuildingLevelInfo(level), info(BankLevelInfoManager::instance().at(level)) {
    const WorldInfo& world = WorldInfoManager::instance().at(mapID);
    price(*this, info, world, world.bankSoftCostMultiplier);

    // Has to be worked out before `totalTransportation`, which uses both this and `loadingSpeed`.
    loadPerTransporter = BigIntFloat(info.loadPerTransporter) * gardenBuff(GardenType::IncreaseBankLoad) *
                         world.loadPerTruckMultiplier * accessoryBuff(AccessoryType::Transporter);
    loadingSpeed = BigIntFloat(info.loadingSpeed) * world.truckLoadingSpeedMultiplier *
                   researchBuff(ResearchType::GalaxyBankLoadSpeed, world.awaken);
    // Research divides the time by raising the speed. `walkingSpeed` still returns the table's
    // value, so the two can't be combined to get this time back.
    const float walkingTime = static_cast<float>(info.distance) /
                              (info.walkingSpeed * researchBuff(ResearchType::GalaxyBankMovementSpeed, world.awaken));
    // The load of all transporters over the time of one round, in which loading counts once: 2
    // transporters with a load of 100, a loading speed of 50 and 3 seconds of walking move 2 * 100
    // / (100 / 50 + 3) = 40 a second.
    totalTransportation = info.transporter * loadPerTransporter / (loadPerTransporter / loadingSpeed + walkingTime);
}

int AdjustedBankLevelInfo::transporter() const {
    return info.transporter;
}

float AdjustedBankLevelInfo::walkingSpeed() const {
    return info.walkingSpeed;
}

// The elevator

AdjustedElevatorLevelInfo::AdjustedElevatorLevelInfo(const std::string& mapID, int level)
    : AdjustedBuildingLevelInfo(level), info(ElevatorLevelInfoManager::instance().at(level)) {
    const WorldInfo& world = WorldInfoManager::instance().at(mapID);
    price(*this, info, world, world.elevatorSoftCostMultiplier);

    maxLoad = BigIntFloat(info.load) * gardenBuff(GardenType::IncreaseElevatorLoad) * world.elevatorLoadMultiplier *
              accessoryBuff(AccessoryType::Elevator);
    // Like the bank's, this takes the research of the world's `awaken`, not of the world itself.
    loadingSpeed = BigIntFloat(info.loadingSpeed) * world.elevatorLoadingSpeedMultiplier *
                   researchBuff(ResearchType::GalaxyElevatorLoadSpeed, world.awaken);
    // The length of a trip goes by the elevator's level, not by the floors that the world has.
    const float travelTime =
        static_cast<float>(2 * level + 2) /
        (info.movementSpeed * researchBuff(ResearchType::GalaxyElevatorMovementSpeed, world.awaken));
    // The load counts twice in the time, unlike at the bank. At level 4 the trip is 2 * 4 + 2 = 10
    // long, which takes 5 seconds at speed 2; with a load of 100 and a loading speed of 40 that
    // gives 100 / (2 * 100 / 40 + 5) = 10 a second.
    totalTransportation = maxLoad / (2 * maxLoad / loadingSpeed + travelTime);
}

float AdjustedElevatorLevelInfo::movementSpeed() const {
    return info.movementSpeed;
}

}  // namespace Kestin::Orvale
