// What missions, achievements, the daily features, prestige, the garden and research take for granted.
#include "game/config/AllTables.h"
#include "tools/pack/checks/CellChecks.h"

namespace Pack {

namespace {

// The whole cell must parse as a member of CurrencyType. Mission parameters and achievement ids
// both come through here.
void expectCurrencyName(TableCheck& check, const std::string& cell) {
    check.expect(EnumExtension::tryParse<CurrencyType>(cell).has_value(), cell, "must name a currency");
}

// The cell is compared with the rarities that agents really have, not with the enum. A valid
// rarity that no agent carries is therefore reported, and with no agents at all every cell is.
void expectRarity(TableCheck& check, const std::string& cell) {
    const auto fits = [&](const AgentInfo& agent) { return toText(agent.rarity) == cell; };
    check.expect(std::ranges::any_of(check.rows<AgentInfo>(), fits), cell, "must be the rarity of an agent");
}

// What the first parameter stands for depends on the mission's type, so each case brings its own
// test. Types that end in the default case have no parameter checked.
void checkSubject(TableCheck& check, const MainMissionInfo& mission) {
    // All tests of the parameter go through this wrapper: front() would be undefined on an empty
    // list, so a mission without parameters is stopped by expectFilled before its cell is read.
    // Further parameters are not looked at.
    const auto subject = [&](const std::function<void(const std::string&)>& checkCell) {
        if (expectFilled(check, mission.parameters))
            checkCell(mission.parameters.front());
    };
    const auto eitherOf = [&](std::string_view one, std::string_view other) {
        subject([&](const std::string& cell) {
            check.expect(cell == one || cell == other, cell, formatText("must be {0} or {1}", one, other));
        });
    };

    using enum MainMissionType;
    switch (mission.type) {
    case LevelUpBank:
    case LevelUpElevator:
    case UnlockFloor:
    case UnlockWorld: subject([&](const std::string& cell) { check.lookUp<WorldInfoManager>(cell); }); break;
    // std::bind_front stores copies of its arguments. std::ref makes the bound function report to
    // the caller's TableCheck and not to a copy.
    case Gacha: subject(std::bind_front(expectRarity, std::ref(check))); break;
    case CollectCurrency: subject(std::bind_front(expectCurrencyName, std::ref(check))); break;
    case UseItem: eitherOf("Boost", "InstantCash"); break;
    case Prestige:
    case Awaken: eitherOf("0", "1"); break;
    default: break;
    }
    if (mission.type == Gacha || mission.type == UnlockWorld)
        check.expect(mission.value == 1, mission.value, "must be 1: this kind of mission counts no further");
}

void checkMissions(TableCheck& check) {
    // Ids run from 1 upwards, and the mission with id 1 is also demanded by itself.
    check.expectRow<MainMissionInfoManager>(1);
    expectCounting(check, check.rows<MainMissionInfo>(), &MainMissionInfo::id, 1);
    for (const MainMissionInfo& mission : check.rows<MainMissionInfo>()) {
        expectPositive(check, mission.value);
        checkSubject(check, mission);
        checkReward(check, mission.reward);
    }

    expectRowForEachMember<DailyMissionInfoManager>(check);
    for (const DailyMissionInfo& mission : check.rows<DailyMissionInfo>()) {
        expectPositive(check, mission.value);
        checkReward(check, mission.reward);
    }
}

void checkAchievements(TableCheck& check) {
    expectDistinct(check, check.rows<AchievementInfo>(), &AchievementInfo::order);
    for (const AchievementInfo& achievement : check.rows<AchievementInfo>()) {
        // The id column changes its meaning with the type: a currency's name here, a world's id
        // below. The ids of other types are not judged.
        if (achievement.type == AchievementType::CurrentSoftCurrency)
            expectCurrencyName(check, achievement.id);
        if (achievement.type == AchievementType::WorldProgress)
            check.lookUp<WorldInfoManager>(achievement.id);

        expectFilled(check, achievement.progress);
        // The bound is declared in the loop's head, so it starts afresh for each achievement. It
        // moves on even after a failure, which means each tier is compared with its direct
        // neighbour: with 10, 500, 100, 200 only the 100 is reported.
        for (BigInteger reached; const AchievementLevelInfo& tier : achievement.progress) {
            check.expect(tier.value > reached, tier.value, "must be above the tier before, and above 0");
            reached = tier.value;
            checkReward(check, tier.reward);
        }
    }
}

void checkDailyFeatures(TableCheck& check) {
    // A limit of 0 passes; only negative ones are refused.
    expectRowForEachMember<DailyLimitInfoManager>(check);
    for (const DailyLimitInfo& limit : check.rows<DailyLimitInfo>())
        expectNotNegative(check, limit.dailyLimit);

    expectRowForEachMember<DailyRewardInfoManager>(check);
    for (const DailyRewardInfo& calendar : check.rows<DailyRewardInfo>()) {
        // Standard must be free, and every other calendar must name a product that exists. Leaving
        // the product empty is thus right for one type and an error for the rest.
        if (calendar.type == DailyRewardType::Standard)
            check.expect(calendar.free(), calendar.productId, "the Standard calendar has no product");
        else
            check.lookUp<ProductInfoManager>(calendar.productId);
        expectFilled(check, calendar.list);
        // Days count from 1, unlike the bounty missions, which count from 0.
        expectCounting(check, calendar.list, &DailyRewardItemInfo::day, 1);
        for (const DailyRewardItemInfo& day : calendar.list)
            checkReward(check, day.reward);
    }
}

// Every awaken level needs its row, and the first step of each row describes the state before any
// prestige. Its multipliers must be 1 so that they change nothing until the player has prestiged.
void checkPrestige(TableCheck& check) {
    for (const int awaken : awakenLevels)
        check.expectRow<PrestigeInfoManager>(awaken);
    for (const PrestigeInfo& prestige : check.rows<PrestigeInfo>()) {
        // The code below reads front(), so a row without steps is reported and then skipped.
        if (!expectFilled(check, prestige.info))
            continue;
        const AwakenPrestigeInfo& start = prestige.info.front();
        // The loop goes over pointers so that expect receives the row's own field and not a copy
        // of its value.
        for (const int* multiplier : {&start.rewardMultiplier, &start.damageMultiplier})
            check.expect(*multiplier == 1, *multiplier, "must be 1 before the first prestige");
        for (const AwakenPrestigeInfo& step : prestige.info) {
            checkCost(check, step.cost);
            expectPositive(check, step.rewardMultiplier, step.damageMultiplier);
        }
    }
}

// Levels count from 1 within each room, and both the cost of building and the cost of skipping
// must be readable at every level.
void checkGarden(TableCheck& check) {
    expectRowForEachMember<GardenInfoManager>(check);
    for (const GardenInfo& room : check.rows<GardenInfo>()) {
        expectFilled(check, room.list);
        expectCounting(check, room.list, &GardenLevelInfo::level, 1);
        for (const GardenLevelInfo& level : room.list) {
            checkCost(check, level.buildCost);
            checkCost(check, level.skipCost);
            checkDuration(check, level.buildingTime);
            expectFactor(check, level.effectValue);
        }
    }
}

// A cell that checkCost cannot turn into a cost is not judged further. Of those it can, both
// another type of cost and an empty Currency cost are refused.
void expectCurrencyCost(TableCheck& check, const std::string& cell) {
    if (const CostPtr cost = checkCost(check, cell))
        check.expect(cost->type() == CostType::Currency && !cost->isEmpty(), cell, "must be a Currency above 0");
}

/// The ids that the game asks for with the node's type. Under any other the node would do nothing.
bool hasKnownSubject(const TableCheck& check, const ResearchInfo& node) {
    // This takes a const TableCheck and uses find, so it only answers the question. The caller
    // reports a failure, with one message that covers both kinds of node.
    if (node.type == ResearchType::WorldIncome)
        return node.id == "all" || check.find<WorldInfoManager>(node.id);
    return node.id == "Awaken0" || node.id == "Awaken1";
}

void checkResearch(TableCheck& check) {
    for (const ResearchInfo& node : check.rows<ResearchInfo>()) {
        // A node without a predecessor leaves this column empty, so only a filled one is looked
        // up.
        if (!node.previousNodeID.empty())
            check.lookUp<ResearchInfoManager>(node.previousNodeID);
        check.expect(hasKnownSubject(check, node), node.id,
                     "must be a world's id or \"all\" for WorldIncome, and else \"Awaken0\" or \"Awaken1\"");
        expectFilled(check, node.costs);
        // Costs and values belong together step by step: a node with five costs needs five values.
        // A difference is reported at the values.
        check.expect(node.values.size() == node.costs.size(), node.values, "must be as long as costs");
        for (const std::string& cost : node.costs)
            expectCurrencyCost(check, cost);
    }

    // Each step of a package has its own cost, held to the same rule as the costs of the nodes: a
    // Currency above 0.
    for (const ResearchPackageInfo& pack : check.rows<ResearchPackageInfo>()) {
        checkReward(check, pack.reward);
        expectFilled(check, pack.costs);
        for (const ResearchPackageCostInfo& step : pack.costs)
            expectCurrencyCost(check, step.cost);
    }
}

[[maybe_unused]] const bool added =
    TableCheck::add({checkMissions, checkAchievements, checkDailyFeatures, checkPrestige, checkGarden, checkResearch});

}  // namespace

}  // namespace Pack
