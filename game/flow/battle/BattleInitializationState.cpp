/*
 * Brings a world up as a chain: atlases first, then the template pools, then the tower itself.
 * `then` starts a step only after the one before it has succeeded, and a failure ends the chain in
 * the boot's failure display. Leaving the state ages the pools, flushes the asset manager and
 * hides the loading panel.
 */
#include "game/flow/battle/BattleInitializationState.h"

#include "game/flow/battle/WorldAssets.h"
#include "game/flow/boot/DevTutorialCheckState.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/loading/LoadingUIPanel.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/tower/OrvaleController.h"
#include "zustage/concurrent/executor/ThreadUtil.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {
namespace {

/// A pool that has not been used for more than this many changes of world is emptied.
constexpr int poolAgeLimit = 5;

}  // namespace

REGISTER_GAME_STATE(BattleInitializationState);

void BattleInitializationState::run() {
    const auto param = stateParamAs<Param>();
    const std::string mapID = param ? param->mapID : UserProfileController::instance().mapID();
    then(WorldAssets::loadAtlases(mapID), [mapID] {
        // Set only once the atlases are there, so a failed load leaves the profile on its former
        // world.
        UserProfileController::instance().setMapID(mapID);
        preloadTemplates(mapID);
    });
}

void BattleInitializationState::preloadTemplates(const std::string& mapID) {
    // One fill serves both the progress display and the step that follows it.
    const Future<> pools = WorldAssets::fillPools(mapID);
    LoadingUIPanel::instance().showPanel(true, "Loading_GameAssets");
    LoadingUIPanel::instance().monitorProgress(pools);
    then(ThreadUtil::currentThreadResolve(pools), [mapID] { buildTower(mapID); });
    AutoSaveController::instance().SaveLocal();
}

void BattleInitializationState::buildTower(const std::string& mapID) {
    OrvaleController::instance().initialize(mapID);
    CameraController::instance().SetUpCamera();
    DevTutorialCheckState::instance().startTutorialController();
}

void BattleInitializationState::onExit(GameState nextState) {
    BootStep::onExit(nextState);
    // With the limit of 5, a pool of age 5 is kept and one of age 6 is emptied.
    TemplatePoolManager::instance().incrementAndFlushAgeGreaterThan(poolAgeLimit);
    AssetManager::instance().flush();
    AssetManager::instance().flushBundles();
    LoadingUIPanel::instance().hidePanel();
}

}  // namespace Kestin::Orvale
