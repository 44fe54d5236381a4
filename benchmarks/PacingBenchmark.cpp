#include "DataDirectory.h"
#include "PacingModes.h"
#include "game/characters/gacha/GachaController.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/core/ConfigDataLoader.h"
#include "game/config/tables/WorldInfo.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/expeditions/ExpeditionController.h"
#include "game/persistence/save/Json.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/persistence/save/SavedControllers.h"
#include "game/progression/boosts/BoostController.h"
#include "game/progression/missions/MainMissionController.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/progression/research/ResearchController.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "platform/scene/FrameLoop.h"
#include "zuengine/foundation/core/Random.h"
#include "zuengine/foundation/time/Clock.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/storage/DiskStorage.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// How long a new player who buys nothing takes to reach each stage of the game. The player plays the real controllers
// greedily in a few short visits a day and is away the rest of the time. The fights are not run frame by frame: while
// the player watches, a world earns what its slowest stage moves, as the idle controller works it out, without the
// idle penalty; while the player is away, it earns what the idle controller books, which the player collects on the
// next visit. Prices, rewards, unlocks and resets are the controllers' own. At every visit the player also goes the
// round of the side modes (PacingModes.h). Their timers run on the game's schedulers, which are stepped in a frame at
// every watched second and in one frame on arrival, as the game steps them when it comes back to the front.
namespace Kestin::Orvale {
namespace {

const DateTime firstVisit{2026, 1, 5, 8};
DateTime simulatedNow = firstVisit;

struct Visit {
    int startMinute;  // after midnight
    int minutes;
};
constexpr std::array<Visit, 4> visitsOfADay{{{8 * 60, 10}, {12 * 60 + 30, 5}, {18 * 60, 8}, {22 * 60, 6}}};
constexpr int sparseMinutes = 10;  // of the first visit, each of which must offer something to buy
constexpr int pacingDays = 30;
constexpr int paybackSeconds = 1800;  // of watching: the longest that a level-up may take to earn its price back

/// The clock is synchronised once, at the start: the synchronised time follows the device's from then on.
void advance(TimeSpan span) {
    simulatedNow = simulatedNow + span;
}

}  // namespace

std::string pacingGameTime() {
    const TimeSpan since = simulatedNow - firstVisit;
    const auto seconds = static_cast<long long>(since.totalSeconds());
    return fmt::format("{}d {:02}:{:02}:{:02}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

namespace {

/// The player: what the greedy choice buys, and the milestones as they come.
class Player {
public:
    Player() : profile(UserProfileController::instance()), inventory(InventoryController::instance()) {
        modes.setPayback(paybackSeconds);
    }

    void begin() {
        // The tutorial hands out the ticket of the first hire.
        static_cast<void>(inventory.addStackable(TokenItem(TokenType::GachaTicket, 1)));
        enter("1");
        buyAll();
    }

    /// Collects what the worlds earned while the player was away, and goes the round of the side modes.
    void arrive(DateTime nextVisit) {
        for (const WorldRecordPtr& world : profile.worldRecordMap()->Values().toList()) {
            if (!world->unlocked)
                continue;
            IdleCashController::instance().updateSavedIdleCash(world->mapID);
            static_cast<void>(profile.collectIdleCash(world->mapID, 1));
        }
        checkMilestones();
        modes.arrive(open, nextVisit);
    }

    /// The current world's account of idle cash starts when the player leaves it.
    void leave() { profile.startAccumulateIdleCash(profile.mapID()); }

    /// One second of watching the current world: its earnings, then whatever they buy.
    void playSecond(DateTime nextVisit) {
        const std::string& mapID = profile.mapID();
        const BigIntFloat rate =
            IdleCashController::instance().getMultipliedWorldIdleCashRate(mapID) * IdleCashController::IdleCashPenalty;
        // As the bank's transporters credit it, boosts included.
        const BigInteger moved(rate * BoostController::instance().getCurrentMultiplier());
        static_cast<void>(RewardDispatcher::dispatch(std::make_shared<CurrencyReward>(currency(), moved), false));
        checkMilestones();
        modes.watchSecond(open, nextVisit);
        buyAll();
    }

    /// Whether anything could be bought at this moment, before the greedy choice spends it.
    bool anythingAffordable() { return affordableNow; }

    /// A line on where the player stands, for whoever tunes the tables.
    void summary() {
        const std::string& mapID = profile.mapID();
        int floors = 0;
        std::string levels;
        for (const FloorRecordPtr& floor : profile.unlockedFloors()->toList())
            if (floor->mapID == mapID) {
                ++floors;
                if (auto agent = inventory.agentMap()->getOrDefault(floor->characterID))
                    levels += fmt::format("{},", agent->level);
            }
        fmt::print(stderr, "{} world {} floors {} bank {} elev {} agents {} rate {} held {}\n", pacingGameTime(), mapID,
                   floors, profile.getBankRecord(mapID)->level, profile.getElevatorRecord(mapID)->level, levels,
                   income().toString(), inventory.getCurrency(currency()).toString());
    }

    void report() const {
        for (const Milestone& milestone : milestones)
            fmt::print("  {:<22} {}\n", milestone.name, milestone.reached ? *milestone.reached : "not reached");
    }

    void reportModes() const { modes.report(); }

private:
    struct Milestone {
        const char* name;
        std::optional<std::string> reached;
    };

    /// True from then on.
    bool reach(int index) {
        if (!milestones[index].reached)
            milestones[index].reached = pacingGameTime();
        return true;
    }

    void checkMilestones() {
        const BigInteger soft0 = inventory.getCurrency(CurrencyType::Soft0);
        if (profile.getFloorRecord("1", 2)->status == FloorStatus::Normal)
            reach(0);
        if (soft0 >= ExpeditionController::unlockCost())
            open.expeditions = reach(1);
        if (profile.getWorldRecord("2")->unlocked)
            reach(2);
        if (soft0 >= BountyMissionController::unlockCost())
            open.bounties = reach(3);
        if (soft0 >= BigInteger(ResearchController::unlockCost))
            open.research = reach(4);
        if (PrestigeController::instance().getPrestigeLevel(0) > 0)
            reach(5);
        if (GalleryController::instance().unlockedAwakenVar().getValue() >= 1)
            reach(6);
    }

    /// Travels there. The tower of a world has its bank and elevator from the start.
    void enter(const std::string& mapID) {
        profile.setMapID(mapID);
        static_cast<void>(profile.getBankRecord(mapID));
        static_cast<void>(profile.getElevatorRecord(mapID));
    }

    CurrencyType currency() const { return WorldInfoManager::instance().at(profile.mapID()).currency; }

    BigIntFloat income() const {
        return IdleCashController::instance().getMultipliedWorldIdleCashRate(profile.mapID()) *
               IdleCashController::IdleCashPenalty;
    }

    int nextRow(const std::string& mapID) {
        const int floors = WorldInfoManager::instance().at(mapID).floorCount;
        for (int row = 1; row <= floors; ++row)
            if (profile.getFloorRecord(mapID, row)->status != FloorStatus::Normal)
                return row;
        return 0;
    }

    /// Spends the tickets on hires, and puts the strongest agents on the deepest floors, which pay most. Gems hire
    /// only for a floor that would stay empty.
    void staffFloors() {
        const std::string mapID = profile.mapID();
        const int awaken = WorldInfoManager::instance().at(mapID).awaken;
        const std::string ticket = TokenItem::genKey(awaken == 0 ? TokenType::GachaTicket : TokenType::GoldenTicket);
        while (inventory.getStackableAmount(ticket) > 0 && hire(awaken)) {
        }

        for (;;) {
            std::vector<FloorRecordPtr> floors;
            for (const FloorRecordPtr& floor : profile.unlockedFloors()->toList())
                if (floor->mapID == mapID)
                    floors.push_back(floor);
            std::ranges::sort(floors, std::greater{}, &FloorRecord::row);

            std::vector<AgentPtr> agents;
            const auto onFloors = inventory.agentFloorMap();
            for (const AgentPtr& agent : inventory.agentMap()->Values().toList()) {
                const auto floor = onFloors->TryGetValue(agent->itemID);
                if (agent->info().awaken == awaken && (!floor || (*floor)->mapID == mapID))
                    agents.push_back(agent);
            }
            std::ranges::stable_sort(agents, std::greater{}, &AgentItem::dpsSortKey);

            // Those that move leave their floors first, so that no agent stands on two.
            std::vector<std::pair<int, ItemID>> moves;
            for (std::size_t index = 0; index < floors.size(); ++index) {
                const ItemID wanted = index < agents.size() ? agents[index]->itemID : 0;
                if (floors[index]->characterID != wanted)
                    moves.emplace_back(floors[index]->row, wanted);
            }
            for (const auto& [row, agent] : moves)
                profile.setAgent(mapID, row, 0);
            for (const auto& [row, agent] : moves)
                if (agent != 0)
                    profile.setAgent(mapID, row, agent);

            if (agents.size() >= floors.size() || !hire(awaken))
                return;
        }
    }

    /// A roll of the gacha of that awaken level, with a ticket or gems.
    bool hire(int awaken) {
        GachaController& gacha = GachaController::instance();
        const std::string id = awaken == 0 ? "Agent_Standard" : "Agent_Moonlit";
        const auto cost = gacha.getGachaCost(id, 1);
        if (!CostHandler::hasEnough(cost))
            return false;
        bool granted = false;
        gacha.startGacha(id, 1, cost).onSuccess([&](const auto& rewards) { granted = rewards.has_value(); });
        affordableNow = true;
        return granted;
    }

    bool prestigeIfAffordable() {
        PrestigeController& prestige = PrestigeController::instance();
        const int awaken = WorldInfoManager::instance().at(profile.mapID()).awaken;
        const CostPtr cost = prestige.getNextCost(awaken);
        if (!cost || !CostHandler::hasEnough(cost))
            return false;
        affordableNow = true;
        if (prestige.prestige(awaken).hasException())
            return false;
        enter(awaken == 0 ? "1" : "4");
        return true;
    }

    /// The next world of the same awaken level, or the first of the next one once it is open; and the way there.
    bool unlockWorldIfAffordable() {
        const int openAwaken = GalleryController::instance().unlockedAwakenVar().getValue();
        for (const WorldInfo* info : WorldInfoManager::instance().allValues()) {
            if (info->awaken > openAwaken)
                break;
            const WorldRecordPtr world = profile.getWorldRecord(info->worldID);
            if (world->unlocked)
                continue;
            if (!CostHandler::hasEnough(info->getUnlockCost()))
                return false;
            affordableNow = true;
            if (profile.unlockWorld(info->worldID).hasException())
                return false;
            leave();
            enter(info->worldID);
            return true;
        }
        return false;
    }

    /// The next floor of that world, or the rock in its way. Gives its price when it cannot be bought yet.
    std::optional<BigIntFloat> buyNextFloor(const std::string& mapID) {
        const int row = nextRow(mapID);
        if (row == 0)
            return std::nullopt;
        const FloorRecordPtr floor = profile.getFloorRecord(mapID, row);
        if (floor->status == FloorStatus::Blocked) {
            if (floor->isUnblocked()) {
                static_cast<void>(profile.completeUnblockFloor(mapID, row));
                return BigIntFloat::Zero();
            }
            if (floor->isActive())
                return std::nullopt;  // the rock is being cleared: the player waits for it
            const auto info = AdjustedFloorInfo::get(mapID, row);
            if (CostHandler::hasEnough(info->unblockCost)) {
                affordableNow = true;
                static_cast<void>(profile.startUnblockFloor(mapID, row));
                return BigIntFloat::Zero();
            }
            return priceOf(info->unblockCost);
        }
        if (!profile.isFloorUnlockable(mapID, row))
            return std::nullopt;
        const CostPtr& cost = AdjustedFloorInfo::get(mapID, row)->unlockCosts.front();
        if (!CostHandler::hasEnough(cost))
            return priceOf(cost);
        affordableNow = true;
        static_cast<void>(profile.unlockFloor(mapID, row, cost));
        return BigIntFloat::Zero();
    }

    /// A main mission may ask for floors of a world that the player has left for the next one. The player goes back
    /// for them whenever a minute of the current world's earnings pays for the next one, which the money of the same
    /// awaken level does.
    bool buyFloorForMission() {
        const MainMissionPtr mission = MainMissionController::instance().currentMission().getValue();
        if (!mission || mission->cleared() || mission->type() != MainMissionType::UnlockFloor ||
            mission->info().parameters.empty())
            return false;
        const std::string& mapID = mission->info().parameters.front();
        const WorldInfo* world = WorldInfoManager::instance().tryGetValue(mapID);
        if (mapID == profile.mapID() || !world || world->currency != currency() ||
            !profile.getWorldRecord(mapID)->unlocked)
            return false;
        const int row = nextRow(mapID);
        if (row == 0)
            return false;
        const FloorRecordPtr floor = profile.getFloorRecord(mapID, row);
        const AdjustedFloorInfo& info = *AdjustedFloorInfo::get(mapID, row);
        const CostPtr& cost = floor->status == FloorStatus::Blocked ? info.unblockCost : info.unlockCosts.front();
        if (priceOf(cost) > income() * 60)
            return false;
        const std::optional<BigIntFloat> left = buyNextFloor(mapID);
        return left && left->IsZero();
    }

    static BigIntFloat priceOf(const CostPtr& cost) {
        const auto* currency = dynamic_cast<const CurrencyCost*>(cost.get());
        return currency ? BigIntFloat(currency->amount) : BigIntFloat::Zero();
    }

    /// The level-up that adds most to the stages near the slowest one for its price, if the player can pay it. Only
    /// a stage within half as much again of the slowest is worth raising: the world earns at the slowest one's rate.
    /// What is held beyond `reserve`, the next floor's price, is spent freely; the rest only on what soon pays back.
    bool levelUpBest(const BigIntFloat& reserve) {
        const std::string mapID = profile.mapID();
        IdleCashController& idle = IdleCashController::instance();
        const auto floorSum = idle.idleCashOfAllFloor()->TryGetValue(mapID);
        const BigIntFloat floors = floorSum ? *floorSum * multiplier() : BigIntFloat::Zero();
        const BigIntFloat bank = idle.getBankIdleCashRate(mapID);
        const BigIntFloat elevator = idle.getElevatorIdleCashRate(mapID);
        const BigIntFloat slowest = std::min({floors, bank, elevator});
        const BigIntFloat nearSlowest = slowest * 1.5;
        const BigIntFloat spare = BigIntFloat(inventory.getCurrency(currency())) - reserve;

        enum class Stage { None, Bank, Elevator, Agent };
        Stage bestStage = Stage::None;
        ItemID bestAgent = 0;
        int bestRow = 0;
        BigIntFloat bestValue;
        bool bestRaisesWorld = false;
        // A level that raises the world's rate beats one that only raises its own stage, as when two stages tie.
        const auto consider = [&](Stage stage, const std::optional<CurrencyCost>& price, const BigIntFloat& gain,
                                  ItemID agent = 0, int row = 0) {
            if (!price || !CostHandler::hasEnough(*price) || gain <= BigIntFloat::Zero())
                return;
            const BigIntFloat world = std::min({floors + (stage == Stage::Agent ? gain : BigIntFloat::Zero()),
                                                bank + (stage == Stage::Bank ? gain : BigIntFloat::Zero()),
                                                elevator + (stage == Stage::Elevator ? gain : BigIntFloat::Zero())});
            const bool raisesWorld = world > slowest;
            const BigIntFloat added = raisesWorld ? world - slowest : gain;
            // What does not pay for itself soon is not worth the wait that it puts on the next floor.
            const BigIntFloat amount(price->amount);
            if (amount > spare && added * IdleCashController::IdleCashPenalty * paybackSeconds < amount)
                return;
            const BigIntFloat value = added / (amount + 1);
            if (bestStage == Stage::None || (raisesWorld && !bestRaisesWorld) ||
                (raisesWorld == bestRaisesWorld && value > bestValue)) {
                bestStage = stage;
                bestAgent = agent;
                bestRow = row;
                bestValue = value;
                bestRaisesWorld = raisesWorld;
            }
        };

        if (bank <= nearSlowest) {
            const int level = profile.getBankRecord(mapID)->level;
            if (level < AdjustedBankLevelInfo::count())
                consider(Stage::Bank, tryCost([&] { return profile.getBankLevelUpCost(mapID, 1); }),
                         buildingRate<AdjustedBankLevelInfo>(mapID, level + 1) - bank);
        }
        if (elevator <= nearSlowest) {
            const int level = profile.getElevatorRecord(mapID)->level;
            if (level < AdjustedElevatorLevelInfo::count())
                consider(Stage::Elevator, tryCost([&] { return profile.getElevatorLevelUpCost(mapID, 1); }),
                         buildingRate<AdjustedElevatorLevelInfo>(mapID, level + 1) - elevator);
        }
        if (floors <= nearSlowest) {
            for (const FloorRecordPtr& floor : profile.unlockedFloors()->toList()) {
                if (floor->mapID != mapID || floor->characterID == 0)
                    continue;
                const AgentPtr agent = inventory.agentMap()->getOrDefault(floor->characterID);
                if (!agent || agent->level >=
                                  AdjustedAgentLevelInfo::RarityMaxLvCount(agent->info().awaken, agent->info().rarity))
                    continue;  // at the top of its rarity, with no level after it to rate
                const auto price = tryCost([&] { return inventory.getAgentUpgradeCost(floor->characterID, 1); });
                const BigIntFloat gain = (IdleCashController::CalculateFloorIdleCashRate(mapID, floor->row, 1) -
                                          IdleCashController::CalculateFloorIdleCashRate(mapID, floor->row)) *
                                         multiplier();
                consider(Stage::Agent, price, gain, floor->characterID, floor->row);
            }
        }

        switch (bestStage) {
        case Stage::Bank: return affordableNow = !profile.levelUpBank(mapID, 1).hasException();
        case Stage::Elevator: return affordableNow = !profile.levelUpElevator(mapID, 1).hasException();
        case Stage::Agent:
            if (inventory.upgradeAgent(bestAgent, 1).hasException())
                return false;
            // The tower books the floor's next kill at once, and with it the floor's new rate.
            idle.updateFloor(mapID, bestRow);
            return affordableNow = true;
        case Stage::None: break;
        }
        return false;
    }

    BigIntFloat multiplier() const { return IdleCashController::instance().totalMultiplierMap()->at(currency()); }

    /// What the stage would move at that level, as the idle controller rates it.
    template <class LevelInfo>
    BigIntFloat buildingRate(const std::string& mapID, int level) const {
        return LevelInfo::get(mapID, level)->totalTransportation / IdleCashController::IdleCashPenalty * multiplier();
    }

    template <class Price>
    static std::optional<CurrencyCost> tryCost(Price price) {
        try {
            return price();
        } catch (const ZuEngine::Exception&) {
            return std::nullopt;  // at the last level
        }
    }

    void buyAll() {
        affordableNow = false;
        for (int bought = 0; bought < 2000; ++bought) {
            // The missions pay tickets and gems, which hire agents.
            modes.claimMainMissions();
            staffFloors();
            if (prestigeIfAffordable() || unlockWorldIfAffordable() || buyFloorForMission())
                continue;
            const std::optional<BigIntFloat> floorPrice = buyNextFloor(profile.mapID());
            if (floorPrice && floorPrice->IsZero())
                continue;
            // A floor that a minute of earnings pays for is worth waiting for.
            const BigIntFloat held(inventory.getCurrency(currency()));
            if (floorPrice && *floorPrice - held <= income() * 60)
                return;
            if (!levelUpBest(floorPrice.value_or(BigIntFloat::Zero())))
                return;
        }
    }

    UserProfileController& profile;
    InventoryController& inventory;
    bool affordableNow = false;
    SideModes modes;
    OpenModes open;
    std::array<Milestone, 7> milestones{{{"second floor", {}},
                                         {"expeditions unlocked", {}},
                                         {"second world", {}},
                                         {"bounties unlocked", {}},
                                         {"research unlocked", {}},
                                         {"first prestige", {}},
                                         {"awaken 1", {}}}};
};

DateTime visitStart(int day, const Visit& visit) {
    return firstVisit + TimeSpan::fromDays(day) +
           TimeSpan::fromMinutes(visit.startMinute - visitsOfADay.front().startMinute);
}

DateTime nextVisitAfter(int day, const Visit& visit) {
    const auto index = static_cast<std::size_t>(&visit - visitsOfADay.data());
    return index + 1 < visitsOfADay.size() ? visitStart(day, visitsOfADay[index + 1])
                                           : visitStart(day + 1, visitsOfADay.front());
}

void Pacing(benchmark::State& state) {
    for (auto _ : state) {
        Clock::setSource([] { return simulatedNow; });
        Clock::setTimeZone([](DateTime) { return TimeSpan::zero(); });
        ZuEngine::Random::seed(1);  // the same hires every run
        // The controllers save the game as they do in it, and the saves come back on the main thread.
        openBenchmarkDataDirectory();
        MainThreadExecutor::create();
        static DiskStorage tables(std::filesystem::path(SHIPPED_DIRECTORY) / ConfigDataLoader::folder);
        ConfigDataLoader::instance().load(tables).value();
        Json::initialize();
        SynchronizedTime::synchronize(simulatedNow);
        SavedControllers::initialize(ProfileData());
        IdleCashController::instance().initialize();

        const bool daily = std::getenv("PACING_DAILY") != nullptr;  // a line after every visit, on stderr
        Player player;
        player.begin();
        std::vector<int> emptyMinutes;
        for (int day = 0; day < pacingDays; ++day) {
            for (const Visit& visit : visitsOfADay) {
                const DateTime start = visitStart(day, visit);
                if (start > simulatedNow)
                    advance(start - simulatedNow);
                const DateTime nextVisit = nextVisitAfter(day, visit);
                // The schedulers run in frames, and none runs while the player is away: their tasks that fell due
                // meanwhile run in the first frame back.
                FrameLoop::runFrame(0);
                player.arrive(nextVisit);
                for (int second = 0; second < visit.minutes * 60; ++second) {
                    advance(TimeSpan::fromSeconds(1));
                    FrameLoop::runFrame(1);
                    player.playSecond(nextVisit);
                    const int minute = second / 60;
                    if (day == 0 && &visit == &visitsOfADay.front() && minute < sparseMinutes) {
                        if (second % 60 == 0)
                            emptyMinutes.push_back(minute);
                        if (player.anythingAffordable() && !emptyMinutes.empty() && emptyMinutes.back() == minute)
                            emptyMinutes.pop_back();
                    }
                }
                player.leave();
                if (daily)
                    player.summary();
            }
        }

        // The saves still queued are not this benchmark's to finish: the next one starts from its own.
        SaveLoadHandler::ClearSaveQueue();
        for (int frame = 0; frame < 600 && SaveLoadHandler::isWriting(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            FrameLoop::runFrame(0);
        }
        SaveLoadHandler::stopSaveThread();
        // Tasks set for this month of game time would all fall due at once on the real clock.
        SynchronizedScheduler::Shared().clear();
        Clock::setSource(nullptr);  // back to the system's, for the benchmarks after this one
        Clock::setTimeZone(nullptr);

        fmt::print("Pacing of a player without purchases, {} visits a day:\n", visitsOfADay.size());
        player.report();
        fmt::print("  minutes of the first {} with nothing to buy: {}\n", sparseMinutes,
                   emptyMinutes.empty() ? "none" : fmt::format("{}", fmt::join(emptyMinutes, ", ")));
        player.reportModes();
    }
}
BENCHMARK(Pacing)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Kestin::Orvale
