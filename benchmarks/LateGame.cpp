/*
 * Fills the game's controllers with a generated profile in place of a saved one. The profile is
 * derived from the config tables, which supply the agents' kinds, the worlds and their floor
 * counts, so the tables are loaded before it is built. One running counter hands out agents, first
 * to the floors and then to the invasion's regions.
 */
#include "LateGame.h"

#include "game/characters/items/CharacterItem.h"
#include "game/characters/items/CurrencyItem.h"
#include "game/config/core/ConfigDataLoader.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/modes/invasion/InvasionRecord.h"
#include "game/persistence/save/Json.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SavedControllers.h"
#include "game/world/progress/WorldRecords.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/storage/DiskStorage.h"

namespace Kestin::Orvale {
namespace {

constexpr ItemID agentCount = 2000;

/// Every floor of every world at work, far more agents than anyone keeps, and an invasion under way.
ProfileData lateGameProfile() {
    // Forty digits do not fit in 64 or even 128 bits, so the amounts are truly big integers.
    const BigInteger fortune = BigInteger::parse(std::string(40, '7'));
    ProfileData profile;
    profile.UnlockedAwaken = 1;
    for (const CurrencyType currency : {CurrencyType::Soft0, CurrencyType::Soft1})
        profile.Currency.push_back(std::make_shared<CurrencyItem>(currency, fortune));

    const auto& agentRows = AgentInfoManager::instance().allValues();
    for (ItemID itemID = 1; itemID <= agentCount; ++itemID) {
        // Cycles through the table's rows, which must not be empty, because the remainder is taken
        // by their number.
        auto agent = std::make_shared<AgentItem>(itemID, agentRows[itemID % agentRows.size()]->id);
        agent->level = 200;
        agent->rewardedLevels = {50, 100, 150};
        profile.Character.push_back(std::move(agent));
    }

    // Agent IDs start at 1, and counting up puts no agent in two places. The floors of all worlds
    // plus the 33 region places must not exceed agentCount, or the last IDs would name no agent.
    ItemID assigned = 0;
    for (const WorldInfo* info : WorldInfoManager::instance().allValues()) {
        auto world = std::make_shared<WorldRecord>(info->worldID);
        world->unlocked = true;
        profile.Worlds.push_back(std::move(world));
        profile.Banks.push_back(std::make_shared<BankRecord>(info->worldID));
        profile.Elevators.push_back(std::make_shared<ElevatorRecord>(info->worldID));
        for (int row = 1; row <= info->floorCount; ++row) {
            auto floor = std::make_shared<FloorRecord>(info->worldID, row, false);
            floor->status = FloorStatus::Normal;
            floor->characterID = ++assigned;
            floor->currentMoney = fortune;
            profile.Floors.push_back(std::move(floor));
        }
    }

    auto invasion = std::make_shared<InvasionRecord>();
    invasion->regions.emplace();
    for (int index = 0; index < 11; ++index) {
        auto region = std::make_shared<RegionRecord>(index);
        // A braced list is evaluated from left to right, so after 300 floors the first region
        // would get 301, 302 and 303.
        region->towerList = {++assigned, ++assigned, ++assigned};
        invasion->regions->push_back(std::move(region));
    }
    profile.Invasion = std::move(invasion);
    return profile;
}

}  // namespace

void loadLateGame() {
    // Being static, the storage outlives this call and is built only once.
    static DiskStorage tables(std::filesystem::path(SHIPPED_DIRECTORY) / ConfigDataLoader::folder);
    ConfigDataLoader::instance().load(tables).value();
    Json::initialize();
    SynchronizedTime::synchronize(Clock::utcNow());
    SavedControllers::initialize(lateGameProfile());
}

}  // namespace Kestin::Orvale
