// What the gacha and the chests take for granted of draws, groups and pools.
#include "game/config/AllTables.h"
#include "tools/pack/checks/CellChecks.h"

namespace Pack {

namespace {

// Searches depth first from one entry for a way back to poolId. If A draws from B, B from C and C
// from A, the entry for B in A is followed through C until A turns up. An entry that is no draw,
// or does not decode, leads nowhere.
bool leadsTo(const TableCheck& check, const std::string& entry, const std::string& poolId, std::set<std::string>& met) {
    const auto draw = as<GachaReward>(peekReward(entry));
    // A pool met before has been searched or is being searched, so skipping it loses no path. It
    // also ends loops that do not pass through poolId, such as B to C and back to B.
    if (!draw || !met.insert(draw->gachaPoolId).second)
        return false;
    const GachaPoolInfo* pool = check.find<GachaPoolInfoManager>(draw->gachaPoolId);
    const auto leadsOn = [&](const GachaPoolItem& inner) { return leadsTo(check, inner.reward, poolId, met); };
    // The id is compared before the pool is opened, so a pool that draws from itself is found at
    // once. A pool that does not exist has no entries to follow.
    return draw->gachaPoolId == poolId || (pool && std::ranges::any_of(pool->rewards, leadsOn));
}

void checkPools(TableCheck& check) {
    for (const GachaPoolInfo& pool : check.rows<GachaPoolInfo>()) {
        expectWeighted(check, pool.rewards);
        for (const GachaPoolItem& entry : pool.rewards) {
            checkPoolEntry(check, entry.reward);
            // Each entry needs a set of its own. With a shared one, a second entry drawing from
            // the same pool would count as met and go unblamed.
            std::set<std::string> met;
            check.expect(!leadsTo(check, entry.reward, pool.gachaPoolId, met), entry.reward,
                         "leads back to its own pool");
        }
    }
}

/// Blames the cell unless all that its pool can give fits.
void expectOnly(TableCheck& check, const std::string& cell, const std::string& poolId, std::string_view what,
                const std::function<bool(const RewardPtr&)>& fits) {
    // Nested pools are already flattened, so a stray reward is found however deep it lies; only
    // the first is named. A missing pool has no contents and passes, which is why callers check
    // separately that it exists.
    const auto contents = contentsOfPool(check, poolId);
    if (const auto stray = std::ranges::find_if_not(contents, fits); stray != contents.end())
        check.fail(cell, formatText("may give only {0}, but can give {1}", what, (*stray)->encode()));
}

// Rewards that are not characters, souls among them, pass as well.
bool isNoManager(const RewardPtr& reward) {
    const auto character = as<CharacterReward>(reward);
    return !character || character->characterType == CharacterType::Agent;
}

void checkChests(TableCheck& check) {
    expectRowForEachMember<ChestInfoManager>(check);
    for (const ChestInfo& chest : check.rows<ChestInfo>()) {
        // Without a draw the cell has already been blamed, and there is no pool to look into.
        if (const GachaRewardPtr draw = checkDraw(check, chest.reward))
            expectOnly(check, chest.reward, draw->gachaPoolId, "accessories",
                       [](const RewardPtr& reward) { return reward->type() == RewardType::Accessory; });
    }
}

template <class Managers>
void checkHiring(TableCheck& check, CharacterType type, int awaken) {
    // The row's id is built from kind and awaken level, as in "BankManager_1". checkDraws
    // recognises the same rows by their prefix, so the two must stay in step.
    const GachaInfo* gacha = check.expectRow<GachaInfoManager>(formatText("{0}_{1}", type, awaken));
    if (!gacha)
        return;
    for (const std::string& cell : gacha->costs) {
        // Peeks because checkDraws goes over the costs of all rows and reports those that do not
        // decode.
        const CostPtr cost = peekCost(cell);
        check.expect(!cost || cost->type() == CostType::Currency, cell, "a manager must cost Currency");
    }
    for (const int& increase : gacha->increase)
        check.expect(increase >= 1, increase, "must be at least 1 for managers");

    // The type is compared before the id is looked up, because the id has meaning only in the
    // table of its own kind. A manager without a row does not fit either.
    const auto fits = [&](const RewardPtr& reward) {
        const auto character = as<CharacterReward>(reward);
        const auto* manager =
            character && character->characterType == type ? check.find<Managers>(character->id) : nullptr;
        return manager && manager->awaken == awaken;
    };
    if (const auto draw = as<GachaReward>(peekReward(gacha->reward)))
        expectOnly(check, gacha->reward, draw->gachaPoolId, "its own kind and awaken level of manager", fits);
}

void checkHirings(TableCheck& check) {
    for (const int awaken : awakenLevels) {
        checkHiring<BankManagerInfoManager>(check, CharacterType::BankManager, awaken);
        checkHiring<ElevatorManagerInfoManager>(check, CharacterType::ElevatorManager, awaken);
    }
}

void checkDraws(TableCheck& check) {
    for (const GachaInfo& gacha : check.rows<GachaInfo>()) {
        // These rows are left out of the agent rules below, on contents and on increases;
        // checkHiring sets the ones for managers.
        const bool hiresManagers =
            gacha.gachaID.starts_with("BankManager_") || gacha.gachaID.starts_with("ElevatorManager_");
        const auto checkPrize = [&](const std::string& cell) {
            // checkDraw comes in the initialiser so that it runs for managers too; only the look
            // into the pool is skipped for them.
            if (const GachaRewardPtr draw = checkDraw(check, cell); draw && !hiresManagers)
                expectOnly(check, cell, draw->gachaPoolId, "agents as characters", isNoManager);
        };
        checkPrize(gacha.reward);
        // The guaranteed reward is optional, and its count matters only when there is one.
        if (!gacha.guaranteedReward.empty()) {
            checkPrize(gacha.guaranteedReward);
            expectPositive(check, gacha.guaranteedCount);
        }

        expectFilled(check, gacha.costs);
        // Only the main costs must be present. The extra ones may be an empty list, but each cell
        // in either list has to hold a valid cost.
        for (const auto* costs : {&gacha.costs, &gacha.extraCosts}) {
            for (const std::string& cost : *costs)
                checkCost(check, cost);
        }
        check.expect(gacha.increase.size() == gacha.costs.size(), gacha.increase, "must be as long as costs");
        // A button keeps the price that it was built with.
        for (const int& increase : gacha.increase)
            check.expect(hiresManagers || increase == 0 || increase == 1, increase, "must be 0 or 1 for agents");
    }
}

void checkGroups(TableCheck& check) {
    for (const GachaGroupInfo& group : check.rows<GachaGroupInfo>()) {
        // The loot table names its pool directly rather than through a Gacha reward, so it serves
        // both as the cell to blame and as the pool to open.
        if (check.lookUp<GachaPoolInfoManager>(group.lootTable))
            expectOnly(check, group.lootTable, group.lootTable, "agents as characters", isNoManager);
        check.lookUp<GachaInfoManager>(group.guaranteedGachaId);
        if (!group.unlockWorldId.empty())
            check.lookUp<WorldInfoManager>(group.unlockWorldId);

        expectFilled(check, group.gachas);
        expectDistinct(check, group.gachas, &GachaGroupRowInfo::buttonType);
        for (const GachaGroupRowInfo& button : group.gachas) {
            check.lookUp<GachaInfoManager>(button.gachaId);
            expectPositive(check, button.gachaCount);
        }
    }
}

/// Whether one of the group's buttons makes a single draw that fits.
bool offers(const TableCheck& check, const GachaGroupInfo& group, bool (*fits)(const GachaInfo&)) {
    return std::ranges::any_of(group.gachas, [&](const GachaGroupRowInfo& button) {
        const GachaInfo* gacha = check.find<GachaInfoManager>(button.gachaId);
        // The order matters: the row must exist before it is read, and its costs must not be empty
        // because both tests passed as fits read the front one.
        return gacha && button.gachaCount == 1 && !gacha->costs.empty() && fits(*gacha);
    });
}

bool costsOneTicket(const GachaInfo& gacha) {
    const auto cost = as<TokenCost>(peekCost(gacha.costs.front()));
    return cost && cost->tokenType == TokenType::GachaTicket && cost->amount == 1;
}

bool isDailyFreeDraw(const GachaInfo& gacha) {
    const auto cost = as<CurrencyCost>(peekCost(gacha.costs.front()));
    // The first cost must be Currency that comes to nothing, and the daily limit may stand
    // anywhere among the extra costs. A free draw without that limit does not count.
    return cost && cost->isEmpty() && std::ranges::any_of(gacha.extraCosts, [](const std::string& cell) {
               const auto limit = as<DailyLimitCost>(peekCost(cell));
               return limit && limit->dailyLimitType == DailyLimitType::DailyGacha;
           });
}

/// The red dot of the daily draw is cleared by a page whose id says so.
void checkDailyDraw(TableCheck& check) {
    const auto hasDailyDraw = [&](const GachaGroupInfo& group) {
        // The word may stand anywhere in the id, but must match in case. One such group is enough,
        // so a failure is laid on the table as a whole and not on a row.
        return group.groupId.find("Standard") != std::string::npos && offers(check, group, isDailyFreeDraw);
    };
    check.expectOfTable<GachaGroupInfo>(std::ranges::any_of(check.rows<GachaGroupInfo>(), hasDailyDraw),
                                        "needs a \"Standard\" group with a free draw limited by DailyGacha");
}

/// The tutorial hands out one ticket, points at the first page, and then waits for a level of rarity 1 to be
/// affordable.
void checkTutorialDraw(TableCheck& check) {
    // "First" is the order of the rows, so putting another group on top changes which one must
    // meet these rules. An empty table has no front() and is skipped here; checkDailyDraw fails on
    // it anyway.
    if (const auto& groups = check.rows<GachaGroupInfo>(); !groups.empty()) {
        const GachaGroupInfo& first = groups.front();
        check.expect(first.unlockWorldId.empty(), first.unlockWorldId, "the first group must be open from the start");
        check.expect(offers(check, first, costsOneTicket), first.gachas,
                     "the first group needs a single draw for Token(GachaTicket,1)");
    }

    const GachaInfo* gacha = check.expectRow<GachaInfoManager>("Agent_Tutorial");
    if (!gacha)
        return;
    check.expect(!gacha->requireAd(), gacha->ad, "the tutorial must need no ad");
    const auto isFirstAgent = [&](const RewardPtr& reward) {
        const auto character = as<CharacterReward>(reward);
        // A reward that is no character, or whose id has no agent row, gives null and so does not
        // fit.
        const AgentInfo* agent = character ? check.find<AgentInfoManager>(character->id) : nullptr;
        return agent && agent->awaken == 0 && agent->rarity == 1;
    };
    if (const auto draw = as<GachaReward>(peekReward(gacha->reward)))
        expectOnly(check, gacha->reward, draw->gachaPoolId, "agents of awaken level 0 and rarity 1", isFirstAgent);
}

// A check runs only if it is listed here; defining it above is not enough.
[[maybe_unused]] const bool added = TableCheck::add(
    {checkPools, checkChests, checkHirings, checkDraws, checkGroups, checkDailyDraw, checkTutorialDraw});

}  // namespace

}  // namespace Pack
