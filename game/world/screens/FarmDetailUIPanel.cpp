/*
 * Fills a panel with one floor's figures each time it is shown. The state's parameter names the
 * map and the floor; from these the world table gives the enemy, the adjusted stats give health,
 * reward, respawn time and count, and the floor's record gives the agent whose bonus is printed.
 * The figures are set before the base class handles the show.
 */
#include "game/world/screens/FarmDetailUIPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/FarmDetailState.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "zuengine/foundation/containers/LocalizedText.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

REGISTER_PANEL(FarmDetailUIPanel, "UI/FarmDetail/farm_detail_panel");

FarmDetailUIPanel& FarmDetailUIPanel::instance() {
    // Created on first use and never deleted, so the reference stays valid until the process ends.
    static auto& panel = *new FarmDetailUIPanel;
    return panel;
}

FarmDetailUIPanel::FarmDetailUIPanel() {
    cancelButton.setLeftClick([] { FarmDetailState::instance().physicalBackButton(); });
    setEnabled(false);
}

void FarmDetailUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    // A cast to a reference throws std::bad_cast if the panel is shown with another kind of
    // parameter.
    const auto& shown = dynamic_cast<const FarmDetailState::Param&>(*param);
    updateFloorStatus(shown.mapID, shown.floor);
    AnimatedUIPanelElement::onPanelShown(param, prevState);
}

void FarmDetailUIPanel::onHideAnimationEnd() {
    // Cleared after the animation and not before, so the enemy stays in view while the panel
    // closes.
    model.clearModel();
}

void FarmDetailUIPanel::updateFloorStatus(const std::string& mapID, int floor) {
    const WorldInfo& world = WorldInfoManager::instance().at(mapID);
    const AdjustedFloorInfo::Ptr stats = AdjustedFloorInfo::get(mapID, floor);
    const EnemyInfo& enemy = *world.enemyInfo();

    model.setModel(enemy.UIPath);
    setProperty("name", enemy.name);
    setProperty("health", BigIntegerExtension::toDisplayString(stats->enemyHealth));
    setProperty("reward", CurrencyHelper::setRichTextSpritePrefix(world.currency, stats->enemyReward.toString()));
    setProperty("respawnTime", LocalizedText("TimerFormat_Ss", toText(stats->respawnTime)));
    setProperty("enemyCount", stats->enemyCount);

    const ItemID agentID = UserProfileController::instance().getFloorRecord(mapID, floor)->characterID;
    // An ID of 0 means that nobody works here. That case and a null from the lookup both end at
    // the "no bonus" text below.
    const AgentPtr agent = agentID != 0 ? InventoryController::instance().agentMap()->getOrDefault(agentID) : nullptr;
    // The money that the agent adds to every gloom's reward, in the words and figure of its level-up window.
    const BigInteger addend = agent ? agent->getRewardAddend(0) : BigInteger();
    // An agent with an addend of zero gets the same words as no agent. A positive one is printed
    // with the sprite of the agent's own currency, not the world's.
    setProperty("multiplier", addend.sign() > 0 ? Value(CurrencyHelper::setRichTextSpritePrefix(
                                                      CurrencyHelper::getCurrencyTypeFromAwaken(agent->info().awaken),
                                                      BigIntFloat(addend).toString()))
                                                : Value(LocalizationKey("UpgradeUI_NoBonus")));
}

}  // namespace Kestin::Orvale
