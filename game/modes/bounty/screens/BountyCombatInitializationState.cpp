/*
 * Prepares a bounty fight in two waves of loading, then hands over to the combat state. setUp()
 * numbers the entry, loadAssets() fetches the scene and both monster templates, and setUpLevel()
 * follows with the agents' models, their projectiles and the background. The callbacks carry the
 * number of their entry, so that loads finishing after a newer entry has begun change nothing.
 * Thrown exceptions and failed loads both end in fail(), which leads back to the world map once
 * the player has answered.
 */
#include "game/modes/bounty/screens/BountyCombatInitializationState.h"

#include "game/characters/gallery/screens/SelectAgentPopupPanel.h"
#include "game/config/tables/AgentInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/combat/BountyCombatController.h"
#include "game/modes/bounty/combat/BountyEnemyController.h"
#include "game/modes/bounty/screens/BountyMapUIPanel.h"
#include "game/modes/bounty/screens/BountyMissionCombatUIPanel.h"
#include "game/world/combat/AgentController.h"
#include "game/world/combat/ProjectileController.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(BountyCombatInitializationState);

namespace {

constexpr char fightScene[] = "bounty_combat";
constexpr char monsterFolder[] = "BountyMission/Monsters/";

// Turns a pool of whatever type into a plain true, so that loads of agents, projectiles and the
// background fit in one list. The value says nothing; a failure shows as the exception of the
// future.
template <class V>
Future<bool> preloadOne(const std::string& path) {
    return TemplatePoolManager::instance().preloadAsset<V>(path, 1).map(
        [](const std::shared_ptr<TemplatePool<V>>&) { return true; });
}

}  // namespace

void BountyCombatInitializationState::showPanel() {
    if (const auto param = stateParamAs<BountyCombatInitializationStateParam>())
        setUp(*param);
    else
        fail(entry);
}

void BountyCombatInitializationState::setUp(const BountyCombatInitializationStateParam& param) {
    // The first entry gets 1. If a second begins while its loads are under way, the field becomes
    // 2, and a callback holding 1 no longer matches.
    const int thisEntry = ++entry;
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Loading", true);
    failing(thisEntry, [&] { loadAssets(param, thisEntry); });
}

void BountyCombatInitializationState::loadAssets(const BountyCombatInitializationStateParam& param, int thisEntry) {
    const BountyMissionItemInfo& mission =
        BountyMissionController::instance().missionRecordMap()->at(param.difficulty)->missionInfo();

    // The list outlives an entry, so what an earlier one waited for is dropped before the new
    // loads go in.
    futures.clear();
    // A fight controller that exists means the scene is already there; loading it additively again
    // would put a second copy beside it.
    if (!BountyCombatController::tryGetInstance())
        futures.push_back(AssetManager::instance().loadSceneAsync(fightScene, LoadSceneMode::Additive,
                                                                  AssetLoadOption::ForceLoadLocal));
    TemplatePoolManager& pools = TemplatePoolManager::instance();
    futures.push_back(pools.preloadAsset<BountyEnemyController>(monsterFolder + mission.templateName, 1));
    futures.push_back(pools.preloadAsset<BountyEnemyController>(monsterFolder + mission.templateVariantName, 1));

    // A copy: the parameter is the state's, and a later entry replaces it.
    const auto setUpWith = [this, thisEntry, param] {
        // By the time this runs, the failing() around loadAssets() may have returned, so the step
        // needs its own; otherwise an exception from setUpLevel() would miss fail().
        if (stillCurrent(thisEntry))
            failing(thisEntry, [&] { setUpLevel(param, thisEntry); });
    };
    Futures::sequence(futures).onComplete([this, thisEntry, setUpWith](const Validation<>& loaded) {
        if (loaded.hasException())
            fail(thisEntry);
        else
            setUpWith();
    });
}

void BountyCombatInitializationState::setUpLevel(const BountyCombatInitializationStateParam& param, int thisEntry) {
    LoadingPopupUIPanel::instance().setTransparent(false);
    const BountyMissionItemInfo& mission =
        BountyMissionController::instance().missionRecordMap()->at(param.difficulty)->missionInfo();

    std::vector<Future<bool>> loads;
    for (const AgentPtr& agent : param.selectedTowers) {
        loads.push_back(preloadOne<AgentController>(agent->agentInfo().modelPath));
        loads.push_back(preloadOne<ProjectileController>(agent->agentInfo().projectilePath));
    }
    loads.push_back(BountyMapUIPanel::instance().SetBackground(mission.bgSprite, mission.rockColor));
    // Has to come before the combat state is entered, as its panel starts the countdown with this
    // duration.
    BountyMissionCombatUIPanel::instance().setUp(static_cast<float>(mission.fightDuration),
                                                 mission.displayMissionName.localized());

    Futures::sequence(loads).onComplete([this, thisEntry, param](const Validation<std::vector<bool>>& loaded) {
        if (!stillCurrent(thisEntry))
            return;
        if (loaded.hasException()) {
            fail(thisEntry);
            return;
        }
        failing(thisEntry, [&] {
            // The fight is set up before the state changes: if this throws, the combat state is
            // not entered and the player gets the error popup instead.
            BountyCombatController::instance().setupCombat(param.difficulty, param.selectedTowers);
            goToState(GameState::BountyCombat);
            LoadingPopupUIPanel::instance().hidePanel();
        });
    });
}

void BountyCombatInitializationState::failing(int thisEntry, const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        Logging::logException(std::current_exception());
        fail(thisEntry);
    }
}

// The busy popup would otherwise stay up for good, and the back key with it off.
void BountyCombatInitializationState::fail(int thisEntry) {
    if (thisEntry != entry)
        return;
    LoadingPopupUIPanel::instance().hidePanel();
    ConfirmationPopupUIPanel::instance()
        .inquire("Exception_Generic", "OK", ConfirmationType::Error)
        .onComplete([this, thisEntry](const Validation<ConfirmationResponse>&) {
            // The state may have been left while the popup was open; a late answer must not pull
            // the player out of another screen.
            if (stillCurrent(thisEntry))
                goToState(GameState::UI_WorldMap);
        });
}

void BountyCombatInitializationState::onExit(GameState nextState) {
    PanelState::onExit(nextState);
    // Left before the fight was set up, as when a long absence brings the welcome back: the loads that are still
    // under way no longer count, and nothing else would take the busy popup down or give the back key back.
    LoadingPopupUIPanel::instance().hidePanel();
    AssetManager::instance().flushBundles();
    // The popup where the agents were chosen is put away on every way out, be it to the fight or
    // back to the map.
    SelectAgentPopupPanel::instance().hidePanel();
}

}  // namespace Kestin::Orvale
