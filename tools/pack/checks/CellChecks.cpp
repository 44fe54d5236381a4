/*
 * Decodes single table cells with the game's own decoders and tests what they refer to against the
 * other tables, reporting faults through TableCheck. Reward cells go through checkPoolEntry first,
 * and checkReward and checkDraw then narrow what it accepts. The peek functions decode without
 * reporting, which lets contentsOfPool walk nested pools quietly.
 */
#include "tools/pack/checks/CellChecks.h"

#include "game/config/AllTables.h"
#include "game/config/core/TimeResolver.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/RewardDispatcher.h"

namespace Pack {

namespace {

// An id is unique only together with its type, so the type picks the table to search.
void checkCharacter(TableCheck& check, const std::string& cell, const CharacterReward& character) {
    switch (character.characterType) {
    case CharacterType::Agent: check.lookUp<AgentInfoManager>(cell, character.id); break;
    case CharacterType::BankManager: check.lookUp<BankManagerInfoManager>(cell, character.id); break;
    case CharacterType::ElevatorManager: check.lookUp<ElevatorManagerInfoManager>(cell, character.id); break;
    }
}

// The content is a rarity for a General soul and an agent's index for the others. General with
// content 3 therefore needs just one agent of rarity 3.
void checkSoul(TableCheck& check, const std::string& cell, const AgentSoulReward& soul) {
    const bool isGeneral = soul.soulType == SoulType::General;
    const auto fits = [&](const AgentInfo& agent) { return (isGeneral ? agent.rarity : agent.index) == soul.content; };
    check.expect(std::ranges::any_of(check.rows<AgentInfo>(), fits), cell,
                 isGeneral ? "no agent has this rarity" : "no agent has this index");
}

void collectContents(const TableCheck& check, const std::string& poolId, std::set<std::string>& met,
                     std::vector<RewardPtr>& contents) {
    const GachaPoolInfo* pool = check.find<GachaPoolInfoManager>(poolId);
    // The set of met pools ends loops and keeps a shared pool from being listed twice. If A holds
    // x and B, and B holds y and A, then starting at A gives x and y and stops on the way back to
    // A.
    if (!pool || !met.insert(poolId).second)
        return;
    for (const GachaPoolItem& entry : pool->rewards) {
        // Entries that do not decode are passed over here; checkPoolEntry is what reports them.
        const RewardPtr reward = peekReward(entry.reward);
        if (const auto inner = as<GachaReward>(reward))
            collectContents(check, inner->gachaPoolId, met, contents);
        else if (reward)
            contents.push_back(reward);
    }
}

// The return type is spelled out from the decoder's because the two returns, a pointer and
// nullptr, could not be deduced to one type. Exceptions of other kinds pass through.
template <class Decode>
auto orNull(Decode decode, const std::string& cell) -> decltype(decode(cell)) {
    try {
        return decode(cell);
    } catch (const Exception&) {
        return nullptr;
    }
}

}  // namespace

CostPtr checkCost(TableCheck& check, const std::string& cell) {
    CostPtr cost;
    if (check.expect(!cell.empty(), cell, "must not be empty: free is Currency(Soft0,0)"))
        check.attempt(cell, [&] { cost = CostHandler::decodeCost(cell); });
    return cost;
}

RewardPtr checkPoolEntry(TableCheck& check, const std::string& cell) {
    RewardPtr reward;
    // Stops at the first failure, so an empty cell is not also reported as undecodable, and the
    // lines below can use the reward without a null test.
    if (!expectFilled(check, cell) || !check.attempt(cell, [&] { reward = RewardDispatcher::decodeReward(cell); }))
        return nullptr;

    check.expect(reward->getAmount() > 0, cell, "the amount must be above 0");
    if (const auto character = as<CharacterReward>(reward))
        checkCharacter(check, cell, *character);
    else if (const auto soul = as<AgentSoulReward>(reward))
        checkSoul(check, cell, *soul);
    else if (const auto accessory = as<AccessoryReward>(reward))
        check.lookUp<AccessoryInfoManager>(cell, accessory->id);
    else if (const auto permanent = as<NonConsumableReward>(reward))
        check.lookUp<ProductInfoManager>(cell, permanent->id);
    else if (const auto draw = as<GachaReward>(reward))
        check.lookUp<GachaPoolInfoManager>(cell, draw->gachaPoolId);
    return reward;
}

RewardPtr checkReward(TableCheck& check, const std::string& cell) {
    RewardPtr reward = checkPoolEntry(check, cell);
    // After a failed entry the reward is null and so are both casts, so neither expectation adds a
    // second fault to the same cell.
    check.expect(!as<GachaReward>(reward), cell, "a Gacha reward belongs only in pools, draws and chests");
    // A manager's selling price is worked out from how many were hired.
    const auto character = as<CharacterReward>(reward);
    check.expect(!character || character->characterType == CharacterType::Agent, cell, "managers can only be hired");
    return reward;
}

GachaRewardPtr checkDraw(TableCheck& check, const std::string& cell) {
    const RewardPtr reward = checkPoolEntry(check, cell);
    GachaRewardPtr draw = as<GachaReward>(reward);
    // A null reward was already reported by checkPoolEntry and passes; only a decoded reward of
    // another class is blamed.
    check.expect(!reward || draw, cell, "must be a Gacha reward");
    return draw;
}

std::optional<int> checkDuration(TableCheck& check, const std::string& cell) {
    std::optional<int> seconds;
    if (check.expect(!cell.empty(), cell, "must not be empty: write 0"))
        check.attempt(cell, [&] { seconds = TimeResolver::decodeTime(cell); });
    // A cell that gave no number counts as 0 here, so it is not blamed again, yet the empty
    // optional is what comes back. A real 0 comes back as 0, while -5 is blamed and gives nothing.
    return check.expect(seconds.value_or(0) >= 0, cell, "must not be below 0") ? seconds : std::nullopt;
}

CostPtr peekCost(const std::string& cell) {
    return orNull(CostHandler::decodeCost, cell);
}

RewardPtr peekReward(const std::string& cell) {
    return orNull(RewardDispatcher::decodeReward, cell);
}

std::vector<RewardPtr> contentsOfPool(const TableCheck& check, const std::string& poolId) {
    std::set<std::string> met;
    std::vector<RewardPtr> contents;
    collectContents(check, poolId, met, contents);
    return contents;
}

bool expectAwakenLevel(TableCheck& check, const int& cell) {
    return check.expect(std::ranges::count(awakenLevels, cell), cell, "must be 0 or 1");
}

}  // namespace Pack
