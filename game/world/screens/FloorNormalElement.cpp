/*
 * Keeps the display of an unlocked floor in step with its record and its agent. Money is drawn
 * again for each record, the agent only when its ID changes. updateAgent looks the agent up and
 * starts two watches: one on the agent's inventory entry, for skill state and level, and one on
 * the floor's cost reduction, for the price behind the upgrade button's arrow.
 */
#include "game/world/screens/FloorNormalElement.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/skills/CharacterSkill.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/battle/BattleState.h"
#include "game/world/floors/FloorController.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/screens/MoneyBoxElement.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

namespace {

// The cap depends on the agent's awaken value and rarity. A level above it counts as capped too.
bool isAtLevelCap(const AgentItem& agent) {
    return agent.level >= AdjustedAgentLevelInfo::RarityMaxLvCount(agent.info().awaken, agent.info().rarity);
}

}  // namespace

FloorNormalElement::FloorNormalElement(const FloorController& floorCtrl)
    : floorCtrl(floorCtrl), agentButton(attach<StateButtonElement<ActiveInactiveState>>("agentButton")),
      upgradeButton(attach<LevelUpButtonElement>("upgradeButton")), moneyBox(attach<MoneyBoxElement>("moneybox")) {
    // The callbacks hold the controller and ask it for the floor number at the click, so the
    // controller must outlive this element.
    agentButton.setLeftClick([&floorCtrl] { BattleState::instance().onClickAgent(floorCtrl.floor()); });
    upgradeButton.setLeftClick([&floorCtrl] { BattleState::instance().onClickAgentUpgrade(floorCtrl.floor()); });
    attach<ButtonElement>("detailButton",
                          [&floorCtrl] { BattleState::instance().onClickFloorDetail(floorCtrl.floor()); });
}

void FloorNormalElement::initialize(const FloorRecord& record) {
    setProperty("floor", record.row);
    setProperty("currencyType",
                CurrencyHelper::toRichTextSprite(WorldInfoManager::instance().at(record.mapID).currency));
    background.setSpriteName(SpriteResolver::getFloorBackgroundSprite(record.mapID));
    foreground.setSpriteName(SpriteResolver::getFloorForegroundSprite(record.mapID));
    updateAgent(record.characterID);
    moneyBox.initialize();
    showMoney(record);
}

void FloorNormalElement::updateRecord(const FloorRecord& record, const FloorRecord& old) {
    showMoney(record);
    if (record.characterID != old.characterID)
        updateAgent(record.characterID);
}

void FloorNormalElement::unregister() {
    // Ends what calls back into this element. The agent pointer keeps its value until the next
    // initialize replaces it.
    agentWatches.unregister();
    upgradeButton.unregisterUpgradeCost();
    moneyBox.unregister();
}

void FloorNormalElement::showMoney(const FloorRecord& record) {
    setProperty("money", BigIntegerExtension::toDisplayString(record.currentMoney));
    moneyBox.follow(record);
}

void FloorNormalElement::updateAgent(ItemID characterID) {
    // The old watches go first, because their callback writes to agent and could put the previous
    // character back.
    agentWatches.unregister();
    const auto agents = InventoryController::instance().agentMap();
    agent = agents->getOrDefault(characterID);
    agentButton.setCurrentState(agent ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    upgradeButton.setEnabled(agent != nullptr);
    // A floor without an agent has no upgrade button. The price and the skill of the last agent
    // are dropped here, since no watch is left to correct them.
    if (!agent) {
        upgradeButton.unregisterUpgradeCost();
        skillButton.clearCharacter();
        return;
    }
    skillButton.setCharacter(*agent);
    setupLevel();

    // The new agent is stored first, because setupLevel reads it. The skill state is drawn on each
    // update, level and price only when the level differs.
    const auto onAgentUpdated = [this](const AgentPtr& now, const AgentPtr& old) {
        agent = now;
        skillButton.showSkillState(*now);
        if (now->level != old->level)
            setupLevel();
    };
    // The price follows the modifier and not the skill's state, of which this hears before the floor does.
    agentWatches.addRegistration({
        agents->monitorUpdateOnly(characterID, onAgentUpdated),
        floorCtrl.modifier()->monitor(SkillType::CostReduction, [this] { registerUpgradeCost(); }),
    });
}

void FloorNormalElement::setupLevel() {
    upgradeButton.setCurrentLevel(agent->level, isAtLevelCap(*agent));
    registerUpgradeCost();
}

// Runs for a new agent, a new level and a changed modifier. Without an entry for the modifier the
// multiplier is 1, the plain price; an entry of 0.8 asks for 0.8 times the cost. At the cap there
// is nothing to pay for, so the watch ends and the arrow goes off.
void FloorNormalElement::registerUpgradeCost() {
    if (isAtLevelCap(*agent))
        upgradeButton.unregisterUpgradeCost();
    else
        upgradeButton.registerUpgradeCost(agent->getLevelInfo(1)->currencyCost,
                                          floorCtrl.modifier()->getOrDefault(SkillType::CostReduction, 1));
}

}  // namespace Kestin::Orvale
