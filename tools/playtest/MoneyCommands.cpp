// The lines that follow the money of the tower.

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/WorldInfo.h"
#include "game/world/progress/UserProfileController.h"
#include "tools/playtest/script/Command.h"
#include "zuengine/observable/core/Map.h"

namespace Playtest {
namespace {

using namespace Kestin::Orvale;

/// Where the money of a world is: on the floors, in the lift, in the warehouse, on its way to the bank and in the
/// purse.
BigInteger moneyInTheWorld(const std::string& mapID) {
    auto& profile = UserProfileController::instance();
    BigInteger held = InventoryController::instance().getCurrency(WorldInfoManager::instance().at(mapID).currency);
    for (const FloorRecordPtr& floor : profile.floorRecordByWorldMap()->at(mapID)->toList())
        held += floor->currentMoney;
    const ElevatorRecordPtr elevator = profile.getElevatorRecord(mapID);
    return held + elevator->elevatorCurrentMoney + elevator->warehouseCurrentMoney +
           elevator->warehouseMoneyTransporting;
}

/// The kills paid since `tally money`: only a kill adds to a floor's pile.
struct MoneyTally {
    std::string mapID;
    BigInteger atStart;
    BigInteger paid;
    Registration piles;
};

MoneyTally& moneyTally() {
    static auto& tally = *new MoneyTally;
    return tally;
}

void tallyMoney(Playthrough&, Arguments& line) {
    line.requireEnd();
    MoneyTally& tally = moneyTally();
    tally.mapID = UserProfileController::instance().mapID();
    tally.atStart = moneyInTheWorld(tally.mapID);
    tally.paid = BigInteger();
    tally.piles = UserProfileController::instance().floorRecordMap()->registerUpdateOnly(
        [](const StringIntPair&, const FloorRecordPtr& now, const FloorRecordPtr& old) {
            if (now->mapID == moneyTally().mapID && now->currentMoney > old->currentMoney)
                moneyTally().paid += now->currentMoney - old->currentMoney;
        });
}

void expectMoneyTallied(Playthrough&, Arguments& line) {
    line.requireEnd();
    const MoneyTally& tally = moneyTally();
    if (!tally.piles)
        throw ScriptFailure("nothing is tallied: begin with tally money");
    const BigInteger gained = moneyInTheWorld(tally.mapID) - tally.atStart;
    if (gained != tally.paid)
        throw ScriptFailure("the kills paid " + tally.paid.toString() + ", but the world holds " + gained.toString() +
                            " more");
    if (tally.paid.sign() <= 0)
        throw ScriptFailure("no kill was paid");
}

const Command commands[] = {
    {"tally money", "", "counts the kills paid in the current world from now on", tallyMoney},
    {"expect money tallied", "",
     "the kills paid since then are on the floors, in the lift and the warehouse, on their way, or in the purse",
     expectMoneyTallied},
};

}  // namespace
}  // namespace Playtest
