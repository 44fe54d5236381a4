/*
 * Reads figures from the inventory and the world records, and forwards later changes of them to a
 * callback. The watches return a registration that the caller has to hold, and a caller that needs
 * the present figure reads it separately.
 */
#include "game/progression/missions/Measures.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>

namespace Kestin::Orvale::Measures {

namespace {

SeqPtr<FloorRecordPtr> unlockedFloorsOf(const std::string& mapID) {
    return UserProfileController::instance().unlockedFloorRecordByWorldMap()->at(mapID);
}

}  // namespace

int highestAgentLevel() {
    int highest = 0;
    for (const AgentPtr& agent : InventoryController::instance().agentMap()->Values())
        highest = std::max(highest, agent->level);
    return highest;
}

Registration watchAgentLevels(Report report) {
    // Reports the level of the agent that changed, which may be below the highest, so the receiver
    // has to compare.
    return InventoryController::instance().agentMap()->registerNewValue(
        [report = std::move(report)](ItemID, const AgentPtr& agent, const AgentPtr&) { report(agent->level); });
}

int unlockedWorldCount() {
    int count = 0;
    // `unlocked` adds 1 or 0.
    for (const WorldRecordPtr& world : UserProfileController::instance().worldRecordMap()->Values())
        count += world->unlocked;
    return count;
}

int unlockedFloorCount(const std::string& mapID) {
    return unlockedFloorsOf(mapID)->Count();
}

Registration watchUnlockedFloors(const std::string& mapID, Report report) {
    // The count is read afresh for each added floor, so the report is the world's total and not a
    // step of 1.
    return unlockedFloorsOf(mapID)->registerAddedOnly(
        [mapID, report = std::move(report)](int, const FloorRecordPtr&) { report(unlockedFloorCount(mapID)); });
}

Registration watchCurrency(CurrencyType currency, Report report) {
    return InventoryController::instance().currencyMap()->monitorNewValue(
        currency, [report = std::move(report)](const CurrencyPtr& held) { report(held->amount); });
}

}  // namespace Kestin::Orvale::Measures
