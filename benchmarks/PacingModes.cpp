/*
 * Plays what lies beside the tower for a simulated player and tallies when each mode first paid or
 * was used, how often, and the gems, tickets, souls and oil it brought. The visit's opening steps
 * run in arrive, which ends in watchSecond, the part that is also repeated while the player
 * watches. The steps share no plan: they act on the game's single controller instances, so what
 * one step earns or spends is what the next one finds. A refused call comes back as a result
 * holding an exception and is not tallied. The steps record their successes through used and
 * count, and report prints the totals.
 */
#include "PacingModes.h"

#include "game/characters/gacha/GachaController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/BountyMissionInfo.h"
#include "game/config/tables/DailyRewardInfo.h"
#include "game/config/tables/GachaInfo.h"
#include "game/config/tables/GardenInfo.h"
#include "game/config/tables/MissionInfo.h"
#include "game/config/tables/ResearchInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/expeditions/ExpeditionController.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/boosts/BoostController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/garden/GardenController.h"
#include "game/progression/missions/DailyMissionController.h"
#include "game/progression/missions/MainMissionController.h"
#include "game/progression/research/ResearchController.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Kestin::Orvale {

namespace {

// A bounty fight, as its scene plays it: the monsters come out of their doors one a `respawnTime`, take the spawn
// tween's 0.3 s to be targets, and walk the floor's 5.4 units (5.6 from the boss's door) to the line at a tenth of
// `movementSpeed` a second. Every agent shoots the first monster on the field. A monster's death is told a second
// later, and if none is on the field or coming out by then, the fight is won.
constexpr double spawnTween = 0.3;
constexpr double dieDuration = 1;
constexpr double floorLength = 5.4;
constexpr double bossFloorLength = 5.6;
// The agents' damage a second is a rating: their shots fly and miss their moment. A player takes on only a hunt that
// three quarters of it would win.
constexpr double fireThatLands = 0.75;

double toDouble(const BigIntFloat& value) {
    // The value is held as an integer scaled by a power of ten, so an integer of 1234 with an
    // accuracy of 2 becomes 12.34. Large values lose digits here, which is enough for estimates
    // but not for paying.
    return value.bigInteger().toDouble() / std::pow(10.0, value.accuracy());
}

// Follows the monsters in the order they come out, carrying the moment the last one fell. With 300
// health, 200 damage a second, a movementSpeed of 10 and a respawnTime of 1, each monster takes
// 300 / (200 * 0.75) = 2 s to kill and 5.4 s to walk. The fourth is out at 3.3 and falls at 8.3,
// before its limit of 8.7; the fifth is out at 4.3 and would fall at 10.3, after 9.7. So four
// monsters are beaten and five are not.
bool huntWon(const BountyMissionItemInfo& mission, double monsterHealth, double teamDps) {
    // Without damage the division below would give no usable time.
    if (teamDps <= 0)
        return false;
    const bool boss = mission.enemyType == EnemyType::boss;
    const double walk = (boss ? bossFloorLength : floorLength) / (mission.movementSpeed * 0.1);
    const double secondsEach = monsterHealth / (teamDps * fireThatLands);
    double killed = 0;  // when the last monster fell
    for (int monster = 0; monster < mission.monsterCount; ++monster) {
        const double out = monster * mission.respawnTime + spawnTween;
        // Shooting at a monster starts when it is out or when the one before it has fallen,
        // whichever is later, so a slow team falls further behind with each monster.
        killed = std::max(killed, out) + secondsEach;
        if (killed >= out + walk)
            return false;
        // The second condition is the early win: with 2 s a kill and a respawnTime of 4, the first
        // monster falls at 2.3 and the next is not due by 3.3, so the fight ends there whatever
        // monsterCount says.
        if (monster + 1 == mission.monsterCount || (monster + 1) * mission.respawnTime > killed + dieDuration)
            return true;
    }
    // Reached only when monsterCount is zero or less and the loop never ran.
    return true;
}

// Gives null when the reward is of another kind, which lets count try one kind after another.
template <class Reward>
std::shared_ptr<const Reward> as(const RewardPtr& reward) {
    return std::dynamic_pointer_cast<const Reward>(reward);
}

}  // namespace

// The round

void SideModes::arrive(const OpenModes& open, DateTime nextVisit) {
    // Gifts come before chests and instant cash, so that items they add are used in the same
    // visit, and hunts come before research, so that oil they pay can be spent at once. Chests and
    // instant cash are used only here; those that a mission brings in watchSecond wait for the
    // next visit.
    claimLogin();
    rollDaily();
    openChests();
    useInstantCash();
    if (open.bounties)
        huntBounties();
    if (open.research)
        study();
    buildGarden();
    watchSecond(open, nextVisit);
}

// Runs again every second, so each step has to find out for itself that there is nothing to do. A
// trip that ends while the player watches is redeemed and followed by a new one within the same
// call.
void SideModes::watchSecond(const OpenModes& open, DateTime nextVisit) {
    if (open.expeditions)
        runExpeditions(nextVisit);
    keepBoosted();
    castSkills();
    claimDailyMissions();
    claimMainMissions();
}

void SideModes::used(Mode mode) {
    // The mode is the index into tallies, so the names in that array must stand in the order of
    // the enum.
    Tally& tally = tallies[mode];
    ++tally.uses;
    if (!tally.first)
        tally.first = pacingGameTime();
}

void SideModes::count(Mode mode, const std::vector<RewardPtr>& rewards) {
    Tally& tally = tallies[mode];
    // Only the kinds tested here are tallied. Any other reward, such as a currency that is not
    // research oil, passes without a trace in the report.
    for (const RewardPtr& reward : rewards) {
        if (const auto token = as<TokenReward>(reward)) {
            if (token->tokenType == TokenType::HardCurrency || token->tokenType == TokenType::MythicalHard)
                tally.gems += token->amount;
            else
                tally.tickets += token->amount;
        } else if (const auto soul = as<AgentSoulReward>(reward)) {
            tally.souls += soul->amount;
        } else if (const auto currency = as<CurrencyReward>(reward)) {
            // The fraction of each amount is cut off before adding, so two rewards of 2.5 oil
            // count as 4.
            if (currency->currencyType == CurrencyType::ResearchGreen ||
                currency->currencyType == CurrencyType::ResearchRed ||
                currency->currencyType == CurrencyType::ResearchBlue)
                tally.oil += static_cast<long long>(currency->amount.toDouble());
        }
    }
}

// Each day's gifts

void SideModes::claimLogin() {
    const auto claimed = DailyRewardController::instance().claimDailyReward(DailyRewardType::Standard);
    if (claimed.hasException())
        return;  // claimed today already
    used(Login);
    count(Login, {claimed.value()->getReward()});
}

void SideModes::rollDaily() {
    GachaController& gacha = GachaController::instance();
    const std::string daily = "Agent_Daily";
    // The roll's own cost and the table's extra costs are joined into one list, so that the check
    // below and startGacha see the same price.
    std::vector<CostPtr> cost = gacha.getGachaCost(daily, 1);
    for (const CostPtr& extra : GachaInfoManager::instance().at(daily).getExtraCosts())
        cost.push_back(extra);
    if (!CostHandler::hasEnough(cost))
        return;
    // The callback writes to this local by reference and the flag is read right after the call, so
    // the roll has to be finished by the time startGacha returns. What was rolled is not tallied,
    // only that a roll was granted.
    bool granted = false;
    gacha.startGacha(daily, 1, cost).onSuccess([&](const auto& rewards) { granted = rewards.has_value(); });
    if (granted)
        used(DailyRoll);
}

void SideModes::claimDailyMissions() {
    DailyMissionController& missions = DailyMissionController::instance();
    for (const DailyMissionPtr& mission : missions.dailyMissionMap()->Values().toList()) {
        if (!mission->cleared() || mission->claimed)
            continue;
        if (const auto claimed = missions.claimReward(mission->type); !claimed.hasException()) {
            used(DailyMissions);
            count(DailyMissions, {claimed.value()});
        }
    }
}

void SideModes::claimMainMissions() {
    MainMissionController& missions = MainMissionController::instance();
    // Reads the current mission afresh on each pass, so several missions already cleared in a row
    // are claimed in one call. This relies on a successful claim moving the chain on.
    for (;;) {
        const MainMissionPtr mission = missions.currentMission().getValue();
        if (!mission || !mission->cleared())
            return;
        // Taken before the claim, since afterwards the current mission may be the next one with
        // another reward.
        const RewardPtr reward = mission->info().getReward();
        const auto claimed = missions.claimReward();
        if (claimed.hasException())
            return;
        used(MainMissions);
        count(MainMissions, {reward});
        if (!claimed.value())
            return;  // the chain is finished
    }
}

// Expeditions: the best trip that is back by the next visit, and if none is, the shortest

void SideModes::runExpeditions(DateTime nextVisit) {
    ExpeditionController& expeditions = ExpeditionController::instance();
    bool underWay = false;
    for (const ExpeditionPtr& trip : expeditions.activeExpeditionMap()->Values().toList()) {
        if (!trip->isEnded()) {
            underWay = true;
            continue;
        }
        // The screen removes the trip once its rewards are shown, which saves the game.
        const auto redeemed = expeditions.redeemExpedition(trip->uniqueId);
        if (!redeemed.hasException()) {
            used(Expeditions);
            count(Expeditions, redeemed.value());
        }
        // Done even when redeeming failed, so such a trip is not tried again every second.
        expeditions.removeExpedition(trip->uniqueId);
    }
    // One trip at a time: a new one starts only when nothing is still running, though ended trips
    // were redeemed above all the same.
    if (underWay)
        return;

    const std::vector<ExpeditionChoicePtr> offer = expeditions.availbleExpeditionSeq()->toList();
    // With an empty offer min_element would return the end, which must not be dereferenced.
    if (offer.empty())
        return;
    const TimeSpan untilNextVisit = nextVisit - SynchronizedTime::now();
    // Orders by back in time, then higher tier, then shorter duration; tier is ignored among trips
    // that come back too late. With four hours until the next visit and trips of 1 h at tier 1, 3
    // h and 2 h at tier 2 and 8 h at tier 3, the 2 h trip wins. One that lasts exactly four hours
    // counts as late.
    const auto better = [&](const ExpeditionChoicePtr& a, const ExpeditionChoicePtr& b) {
        const bool aBack = a->duration < untilNextVisit;
        const bool bBack = b->duration < untilNextVisit;
        if (aBack != bBack)
            return aBack;
        if (aBack && a->tier != b->tier)
            return a->tier > b->tier;
        return a->duration < b->duration;
    };
    const ExpeditionChoicePtr best = *std::ranges::min_element(offer, better);
    // A refused start needs no handling, because the next watched second tries again. The use is
    // counted when the trip is redeemed, not here.
    static_cast<void>(expeditions.startExpedition(best));
}

// Bounties: every ticket on the hardest hunt that the best agents win

void SideModes::huntBounties() {
    BountyMissionController& bounties = BountyMissionController::instance();
    DailyLimitController& limits = DailyLimitController::instance();
    constexpr DailyLimitType tickets = DailyLimitType::BountyMission_tickets;
    bounties.calculateCountDownReward();  // as the board does when it is shown

    std::vector<AgentPtr> agents = InventoryController::instance().agentMap()->Values().toList();
    // Strongest first, so the first agents up to a mission's maxAgent are its best team. The order
    // is made once and serves every ticket of this call.
    std::ranges::stable_sort(agents, std::greater{}, &AgentItem::dpsSortKey);

    while (limits.dailyLimitMap()->getOrDefault(tickets) > 0) {
        std::optional<Difficulty> hardest;
        for (const BountyMissionPtr& record : bounties.missionRecordMap()->Values().toList()) {
            if (!record->isValid())
                continue;
            const BountyMissionItemInfo& mission = record->missionInfo();
            BigIntFloat team = BigIntFloat::Zero();
            const auto sent = std::min(agents.size(), static_cast<std::size_t>(std::max(0, mission.maxAgent)));
            for (std::size_t index = 0; index < sent; ++index)
                team = team + agents[index]->getDps();
            // The controller gives the health of all monsters together, while huntWon wants that
            // of one. The lower bound of 1 keeps a count of zero from dividing.
            const double health = toDouble(bounties.getOverallEnemyHp(BigIntFloat(mission.hpMultiplier), mission.awaken,
                                                                      mission.rarity)) /
                                  std::max(1, mission.monsterCount);
            if (huntWon(mission, health, toDouble(team)) && (!hardest || record->difficulty > *hardest))
                hardest = record->difficulty;
        }
        if (!hardest)
            return;
        // The first spent ticket starts the hour of the next one, as the board's start button does.
        if (limits.isDailyLimitMaxed(tickets))
            StatisticController::instance().setStatistic(StatisticController::LAST_REWARD_BOUNTY_TICKET_TIMESTAMP,
                                                         SynchronizedTime::now());
        // Leaving here also keeps the loop from running forever on a ticket that cannot be spent.
        // The test for a full limit has to come before this call, which may take the limit below
        // its maximum.
        if (limits.useDailyLimit(tickets).hasException())
            return;
        used(Bounties);
        // The difficulty's number is the index, and at throws if it falls outside the five
        // counted.
        ++huntsWon.at(static_cast<std::size_t>(*hardest));
        count(Bounties, bounties.missionRecordMap()->at(*hardest)->rewards());
        bounties.completeBountyMission(*hardest, true);
    }
}

// Research: its oils buy nothing else, so every level that can be paid

void SideModes::study() {
    ResearchController& research = ResearchController::instance();
    // Each pass buys at most one level of each node, and passes go on until one buys nothing,
    // because a level bought late in a pass may link a node that was skipped earlier in it.
    for (bool bought = true; bought;) {
        bought = false;
        for (const ResearchInfo* node : ResearchInfoManager::instance().allValues()) {
            // The current level is also the index of the next level's cost: a node at level 2 pays
            // the third entry. The maxLevel test therefore has to stand before the lookup.
            const int level = research.GetCurrentResearchLevel(node->nodeID);
            if (level >= node->maxLevel() || !research.isLinked(*node) ||
                !CostHandler::hasEnough(node->getCosts().at(static_cast<std::size_t>(level))))
                continue;
            if (!research.UpgradeResearch(node->nodeID).hasException()) {
                used(Research);
                bought = true;
            }
        }
    }
}

// The garden: a room whose buff earns its price back soon enough in the current world

void SideModes::buildGarden() {
    UserProfileController& profile = UserProfileController::instance();
    const CurrencyType currency = WorldInfoManager::instance().at(profile.mapID()).currency;
    GardenController& garden = GardenController::instance();
    for (const GardenRecordPtr& room : garden.gardenMap()->Values().toList()) {
        // The fights are not played, so a shorter cooldown of skills earns nothing here.
        if (room->type == GardenType::AgentCooldownReduction || room->isActive() ||
            room->level >= static_cast<int>(room->info().list.size()))
            continue;
        const GardenLevelInfo& next = room->nextLevelInfo();
        // Null for a price that is not in currency. Such a price, or one in another world's
        // currency, cannot be weighed against this world's earnings.
        const auto* price = dynamic_cast<const CurrencyCost*>(next.getBuildCost().get());
        if (!price || price->currencyType != currency || !CostHandler::hasEnough(next.getBuildCost()))
            continue;
        const BigIntFloat watched = IdleCashController::instance().getMultipliedWorldIdleCashRate(profile.mapID()) *
                                    IdleCashController::IdleCashPenalty;
        // The relative rise in the room's buff: going from 1.2 to 1.5 gives 0.25. At 1,000 a
        // second watched and a payback of 1,800 s, that earns 450,000, the highest price still
        // paid.
        const double gain = next.effectValue / garden.getGardenBuff(room->type) - 1;
        if (toDouble(watched) * gain * paybackSeconds < price->amount.toDouble())
            continue;
        if (!garden.startUpgrade(room->type).hasException())
            used(Garden);
    }
}

// Items

void SideModes::openChests() {
    InventoryController& inventory = InventoryController::instance();
    for (const StackablePtr& stack : inventory.getStackableMap(StackableType::Chest)->Values().toList()) {
        const auto chest = std::dynamic_pointer_cast<const ChestItem>(stack);
        // Counts down from the amount held at the start, so the loop ends even if a chest is
        // refused. A stack that is not a chest counts as zero.
        for (int left = chest ? chest->amount : 0; left > 0; --left)
            if (!inventory.openChest(chest->tier).hasException())
                ++chestsOpened;
    }
}

void SideModes::useInstantCash() {
    InventoryController& inventory = InventoryController::instance();
    for (const StackablePtr& stack : inventory.getStackableMap(StackableType::InstantCash)->Values().toList()) {
        const auto cash = std::dynamic_pointer_cast<const InstantCashItem>(stack);
        for (int left = cash ? cash->amount : 0; left > 0; --left)
            if (!inventory.useInstantCash(cash->duration).hasException())
                ++instantCashUsed;
    }
}

/// While nothing else runs, the strongest boost item: watched, a boost earns ten times what it earns idle.
void SideModes::keepBoosted() {
    // A running boost is left to finish, so items are not spent on top of one another.
    if (BoostController::instance().firstActiveBoostSingleSeq()->tryGetContent())
        return;
    InventoryController& inventory = InventoryController::instance();
    std::shared_ptr<const BoostItem> strongest;
    for (const StackablePtr& stack : inventory.getStackableMap(StackableType::Boost)->Values().toList())
        if (const auto boost = std::dynamic_pointer_cast<const BoostItem>(stack); boost && boost->amount > 0)
            if (!strongest || boost->multiplier * boost->duration > strongest->multiplier * strongest->duration)
                strongest = boost;
    if (strongest && !inventory.useBoost(strongest->multiplier, strongest->duration).hasException())
        used(Boosts);
}

void SideModes::castSkills() {
    UserProfileController& profile = UserProfileController::instance();
    InventoryController& inventory = InventoryController::instance();
    for (const FloorRecordPtr& floor : profile.unlockedFloors()->toList()) {
        // Floors of other worlds and floors without a character, whose ID is 0, are passed over.
        if (floor->mapID != profile.mapID() || floor->characterID == 0)
            continue;
        const AgentPtr agent = inventory.agentMap()->getOrDefault(floor->characterID);
        if (agent && agent->skillState == SkillState::ready &&
            !inventory.invokeCharacterSkill(agent->itemID).hasException())
            used(Skills);
    }
}

void SideModes::report() const {
    fmt::print("  {:<22} {:<12} {:>6} {:>7} {:>7} {:>6} {:>5}\n", "side mode", "first", "uses", "gems", "tickets",
               "souls", "oil");
    // Modes that were never used keep their row, with "never" and zeros, so a mode that stayed
    // shut is visible.
    for (const Tally& tally : tallies)
        fmt::print("  {:<22} {:<12} {:>6} {:>7} {:>7} {:>6} {:>5}\n", tally.name, tally.first.value_or("never"),
                   tally.uses, tally.gems, tally.tickets, tally.souls, tally.oil);
    fmt::print("  hunts won from easy to hell: {}; chests opened: {}; instant cash used: {}\n",
               fmt::join(huntsWon, ", "), chestsOpened, instantCashUsed);
}

}  // namespace Kestin::Orvale
