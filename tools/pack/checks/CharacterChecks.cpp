// What the inventory takes for granted of agents, their talents, managers and accessories.
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/skills/CharacterSkill.h"
#include "game/characters/skills/SkillFactory.h"
#include "game/config/AllTables.h"
#include "tools/pack/checks/CellChecks.h"

namespace Pack {

namespace {

/// The skill widget shows only minutes and seconds.
constexpr int longestSkill = 3599;

// The rules that agents and both kinds of manager share; each caller adds those of its own kind.
void checkCharacter(TableCheck& check, const BaseCharacterInfo& character) {
    expectAwakenLevel(check, character.awaken);
    expectPositive(check, character.rarity, character.skillDuration, character.skillCooldown);
    check.expect(character.skillDuration <= longestSkill, character.skillDuration, "a skill must last under an hour");
}

void checkAgentSkill(TableCheck& check, const std::string& cell) {
    std::shared_ptr<const CharacterSkill> skill;
    check.attempt(cell, [&] { skill = SkillFactory::decodeAgentSkill(cell); });
    // A skill that failed to decode is null and skips this test. With 3 hits a probability of 0.3
    // gives 0.9 and passes; 4 hits at 0.25 give exactly 1 and fail, since each hit would then
    // bring on one more on average.
    if (const auto repeating = as<MultipleHitAgentSkill>(skill))
        check.expect(repeating->probability * static_cast<float>(repeating->hitCount) < 1, cell,
                     "probability times hits must be below 1: each hit can set off more");
}

void checkAgents(TableCheck& check) {
    const auto& agents = check.rows<AgentInfo>();
    // Many agents share a rarity. Remembering those already seen reports a missing price or text
    // once instead of once for each agent.
    std::set<int> rarities;
    for (const AgentInfo& agent : agents) {
        checkCharacter(check, agent);
        expectPositive(check, agent.attackDamage, agent.attackSpeed, agent.attackAnimLength);
        for (const std::string& skill : agent.skills)
            checkAgentSkill(check, skill);

        // Rows with the same index are forms of one agent, and there must be exactly one for each
        // awaken level. Index 7 with two rows of level 0 and none of level 1 fails twice, with
        // counts of 2 and 0, on each of its rows.
        for (const int awaken : awakenLevels) {
            const auto forms = std::ranges::count_if(
                agents, [&](const AgentInfo& other) { return other.index == agent.index && other.awaken == awaken; });
            check.expect(forms == 1, agent.index, formatText("has {0} rows of awaken level {1}, not 1", forms, awaken));
        }

        check.lookUp<AgentLevelInfoManager>(agent.rarity, {agent.awaken, agent.rarity});
        if (rarities.insert(agent.rarity).second) {
            check.lookUp<AgentPriceInfoManager>(agent.rarity);
            check.expectText(agent.rarity, formatText("Item_AgentSoul_General_{0}", agent.rarity));
        }
    }
    for (const AgentPriceInfo& price : check.rows<AgentPriceInfo>())
        checkReward(check, price.reward);
}

void checkAgentLevels(TableCheck& check) {
    constexpr int awakeningLevel = GalleryController::UNLOCK_AWAKEN_REQUIRE_LV;
    for (const AgentLevelInfo& table : check.rows<AgentLevelInfo>()) {
        // Only the tables of unawakened agents must reach the level at which awakening opens.
        // Comparing the size is enough because the levels are required below to count 1, 2, 3
        // without gaps, which makes the size the highest level. An empty list is reported just
        // once.
        if (expectFilled(check, table.list) && table.awaken == 0)
            check.expect(table.list.size() >= awakeningLevel, table.list,
                         formatText("must reach level {0}, at which awakening opens", awakeningLevel));
        expectCounting(check, table.list, &AgentLevelInfoRow::level, 1);
        for (const AgentLevelInfoRow& level : table.list) {
            expectPositive(check, level.damageMultiplier);
            expectNotNegative(check, level.currencyCost, level.tokenPayout, level.rewardAddend);
        }
    }
}

void checkTalentCosts(TableCheck& check, const std::vector<std::string>& costs) {
    expectFilled(check, costs);
    for (const std::string& cell : costs) {
        const CostPtr cost = checkCost(check, cell);
        // Compares addresses, not texts, so a later cost that reads the same as the first is not
        // held to the rule. With an empty list the loop body never runs and front() is not
        // reached.
        if (cost && &cell == &costs.front())
            check.expect(cost->type() == CostType::AgentSoul, cell, "the first cost of a level must be AgentSoul");
    }
}

void checkTalents(TableCheck& check) {
    // Each type needs its tier 1, and the loop below asks each higher tier for the one beneath it.
    // Together they rule out gaps: tier 3 needs tier 2, which needs tier 1.
    for (const TalentType type : EnumExtension::getValuesAs<TalentType>())
        check.expectRow<AgentTalentInfoManager>(AgentTalentInfo::genKey(type, 1));

    for (float reduction = 0; const AgentTalentInfo& talent : check.rows<AgentTalentInfo>()) {
        if (talent.tier != 1)
            check.lookUp<AgentTalentInfoManager>(talent.tier, AgentTalentInfo::genKey(talent.type, talent.tier - 1));
        expectPositive(check, talent.increment);
        expectFilled(check, talent.costs);
        for (const auto& costs : talent.costs)
            checkTalentCosts(check, costs);
        if (talent.type == TalentType::CostReduction) {
            // Adds up what all tiers give at their highest level. Tiers of 0.05 * 10 and 0.04 * 10
            // total 0.9 and pass; a third of 0.01 * 10 would reach 1. The fault lands on the row
            // that crosses the limit and on any CostReduction row after it.
            reduction += talent.increment * static_cast<float>(talent.maxLevel());
            check.expect(reduction < 1, talent.increment, "the tiers of CostReduction must total below 1");
        }
    }
}

/// The tower preloads one model for each kind of manager.
template <class Manager>
void checkManagersOf(TableCheck& check, const std::string& model, auto decodeSkill) {
    for (const Manager& manager : check.rows<Manager>()) {
        checkCharacter(check, manager);
        check.expect(manager.modelPath == model, manager.modelPath, "must be " + model);
        // The decoded skill is thrown away; what matters is whether decoding succeeds.
        check.attempt(manager.skill, [&] { decodeSkill(manager.skill); });
    }
}

void checkManagers(TableCheck& check) {
    checkManagersOf<BankManagerInfo>(check, "Characters/character_bank_manager", SkillFactory::decodeBankManagerSkill);
    checkManagersOf<ElevatorManagerInfo>(check, "Characters/character_elevator_manager",
                                         SkillFactory::decodeElevatorManagerSkill);
}

void checkAccessories(TableCheck& check) {
    for (const AccessoryType slot : EnumExtension::getValuesAs<AccessoryType>()) {
        // The first accessory of a slot is found by its id, the slot followed by "_0". If that row
        // is missing there is no type to compare.
        if (const AccessoryInfo* first = check.expectRow<AccessoryInfoManager>(formatText("{0}_0", slot)))
            check.expect(first->type == slot, first->type, formatText("must be {0}, whose slot it starts in", slot));
    }
    for (const AccessoryInfo& accessory : check.rows<AccessoryInfo>())
        check.lookUp<AccessoryLevelInfoManager>(accessory.tier);

    for (const AccessoryLevelInfo& table : check.rows<AccessoryLevelInfo>()) {
        // An empty list has no front(), so the rest must be skipped.
        if (!expectFilled(check, table.list))
            continue;
        // A reference, because the check is to be given the cell itself and not a copy of it.
        const int& firstAmount = table.list.front().levelUpAmount;
        check.expect(firstAmount > 1, firstAmount, "must be above 1: the first copy only unlocks the accessory");
        expectCounting(check, table.list, &AccessoryInfoRow::level, 1);
        for (const AccessoryInfoRow& level : table.list) {
            expectFactor(check, level.multiplier);
            expectPositive(check, level.levelUpAmount);
        }
    }
}

// Registers the checks while static objects are initialised, so no other code has to name them.
// The variable exists only to make that call happen.
[[maybe_unused]] const bool added =
    TableCheck::add({checkAgents, checkAgentLevels, checkTalents, checkManagers, checkAccessories});

}  // namespace

}  // namespace Pack
