/*
 * Works out which atlases and pools a world needs and starts to load them. `fillPools` and
 * `preloadAgent` collect their loads in a `Preloads`, whose switch decides whether copies are
 * requested, and return one future for them together. The world to be built gets copies, some of
 * them in numbers taken from the player's floors and crew; the first worlds of the awaken levels,
 * where they differ from it, get none. The profile, the inventory and the config tables are read
 * on the way, so they must be ready before `fillPools` is called.
 */
#include "game/flow/battle/WorldAssets.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/effects/GainControllers.h"
#include "game/flow/models/SkeletonGraphicController.h"
#include "game/world/combat/AgentController.h"
#include "game/world/combat/EnemyController.h"
#include "game/world/combat/EnemyDamageController.h"
#include "game/world/combat/ProjectileController.h"
#include "game/world/floors/FloorController.h"
#include "game/world/floors/FloorStates.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/tower/SkeletonController.h"
#include "game/world/transport/BankController.h"
#include "game/world/transport/ElevatorController.h"
#include "game/world/transport/TransporterController.h"
#include "game/world/transport/WarehouseController.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/core/SlotDictionary.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/services/assets/SpriteAtlasManager.h"
#include "zustage/services/assets/bundles/AssetBundleLoader.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

#include <set>

namespace Kestin::Orvale::WorldAssets {
namespace {

/// Gathers the loads of the pools that it is asked for.
class Preloads {
public:
    template <class V>
    void add(const std::string& path, int count) {
        // The load starts here, not in `all`. Without copies the path is still preloaded, with a
        // count of 0.
        loads.push_back(TemplatePoolManager::instance().preloadAsset<V>(path, makesCopies ? count : 0));
    }

    Future<> all() const { return Futures::sequence(loads); }

    // Read at each `add`, so a change affects only the loads added after it.
    bool makesCopies = true;

private:
    std::vector<Future<>> loads;
};

// Keeps the first row of each awaken level in table order, so the order of the table matters: rows
// with levels 0, 0, 1, 1 give the first and the third.
std::vector<const WorldInfo*> firstWorlds() {
    std::vector<const WorldInfo*> first;
    std::set<int> awakenLevels;
    for (const WorldInfo* world : WorldInfoManager::instance().allValues())
        if (awakenLevels.insert(world->awaken).second)
            first.push_back(world);
    return first;
}

void addBuildings(Preloads& preloads, const WorldInfo& world) {
    preloads.add<FloorController>(world.floorPath, 30);
    preloads.add<WarehouseController>(world.warehousePath, 1);
    preloads.add<BankController>(world.bankPath, 1);
    preloads.add<ElevatorController>(world.elevatorPath, 1);
    preloads.add<TransporterController>(world.transporterPath, 3);
    preloads.add<FloorUnlockState::Effect>(world.floorUnlockAnimPath, 1);
    preloads.add<CurrencyGainController>(
        CurrencyHelper::getAssetKey(CurrencyHelper::getCurrencyTypeFromAwaken(world.awaken), 0), 1);
}

void addEnemies(Preloads& preloads, const WorldInfo& world) {
    const EnemyInfo& enemy = EnemyInfoManager::instance().at(world.enemyId);
    // One enemy is made for each unlocked floor, whether or not an agent works there.
    const int unlockedFloors =
        UserProfileController::instance().unlockedFloorRecordByWorldMap()->at(world.worldID)->Count();
    preloads.add<EnemyController>(enemy.modelPath, unlockedFloors);
    preloads.add<SkeletonGraphicController>(enemy.UIPath, 1);
    preloads.add<EnemyDamageController>(enemy.damageTextPath, 10);
}

// `floors` is the number of floors this kind of agent works on: each gets a model and a
// projectile, while one UI model serves them all.
void addAgent(Preloads& preloads, const AgentInfo& agent, int floors) {
    preloads.add<AgentController>(agent.modelPath, floors);
    preloads.add<ProjectileController>(agent.projectilePath, floors);
    preloads.add<SkeletonGraphicController>(agent.uiModelPath, 1);
}

void addAgents(Preloads& preloads, const WorldInfo& world) {
    const auto agents = InventoryController::instance().agentMap();
    // Counts by kind, not by agent, because agents of a kind share their pools: two agents of one
    // kind and one of another give counts of 2 and 1.
    SlotDictionary<std::string, int> floorsByKind;
    for (const FloorRecordPtr& floor : *UserProfileController::instance().floorRecordByWorldMap()->at(world.worldID)) {
        if (floor->characterID == 0)
            continue;
        // An agent that the inventory does not know is logged and passed over, so one bad record
        // does not stop the world from loading.
        if (const auto agent = agents->getOrDefault(floor->characterID))
            ++floorsByKind[agent->id];
        else
            Logging::logException(std::make_exception_ptr(
                KeyNotFoundException("Agent id cannot be found: " + toText(floor->characterID))));
    }
    for (const auto& [kind, floors] : floorsByKind)
        addAgent(preloads, AgentInfoManager::instance().at(kind), floors);
}

// Gains and managers that do not depend on the world, so `fillPools` adds them once, and with
// copies.
void addShared(Preloads& preloads) {
    for (const TokenType ticket : CurrencyHelper::GachaTokenTypes)
        preloads.add<GachaTicketGainController>(CurrencyHelper::getAssetKey(ticket, 0), 1);
    for (const TokenType token : CurrencyHelper::getHardCurrenciesType())
        preloads.add<CurrencyGainController>(CurrencyHelper::getAssetKey(token, 0), 1);
    preloads.add<InvasionTokenGainController>(CurrencyHelper::getAssetKey(CurrencyType::InvasionToken, 0), 1);
    preloads.add<SkeletonController>("Characters/character_bank_manager", 1);
    preloads.add<SkeletonController>("Characters/character_elevator_manager", 1);
}

// Also runs for worlds other than the current one, so their floor records are looked up as well.
void addWorld(Preloads& preloads, const WorldInfo& world) {
    addBuildings(preloads, world);
    addAgents(preloads, world);
    addEnemies(preloads, world);
}

}  // namespace

// Each world brings two atlases: an id of "x" gives "Atlas/map_x" and "Atlas/map_x_top".
Future<> loadAtlases(const std::string& mapID) {
    std::vector<std::string> atlases;
    const auto add = [&](const std::string& id) {
        atlases.push_back("Atlas/map_" + id);
        atlases.push_back("Atlas/map_" + id + "_top");
    };
    add(mapID);
    for (const WorldInfo* world : firstWorlds())
        add(world->worldID);
    return SpriteAtlasManager::instance().loadAtlas(atlases);
}

Future<> fillPools(const std::string& mapID) {
    Preloads preloads;
    addWorld(preloads, WorldInfoManager::instance().at(mapID));
    addShared(preloads);

    // Must stay below the adds for the current world and the shared pools, which would otherwise
    // get no copies.
    preloads.makesCopies = false;
    // The current world may itself be the first of its level; it is skipped because its pools have
    // been requested above.
    for (const WorldInfo* world : firstWorlds())
        if (world->worldID != mapID)
            addWorld(preloads, *world);
    return preloads.all();
}

Future<> preloadAgent(const AgentInfo& agent) {
    // The rules also run without the game's content, as in the pacing benchmark, and then there is nothing to load.
    if (!AssetBundleLoader::instance().initialized())
        return Futures::success();
    Preloads preloads;
    preloads.makesCopies = false;
    // The count of 0 has no effect of its own, since no copies are made here, not even of the UI
    // model.
    addAgent(preloads, agent, 0);
    return preloads.all();
}

}  // namespace Kestin::Orvale::WorldAssets
