/*
 * Runs the part of the boot that depends on the player, as a chain in which each link starts when
 * the one before it has ended. The save comes first, because the name of the map's atlas is read
 * from the profile it fills. The battle scene follows the atlas, then come the comparison with the
 * cloud, the store and the server's time, and last the tutorial check.
 */
#include "game/flow/boot/BootState.h"
#include "game/flow/boot/CloudSaveCheck.h"
#include "game/flow/boot/LocalSaveCheck.h"
#include "game/flow/entry/ClientMain.h"
#include "game/flow/entry/OutsideServices.h"
#include "game/flow/loading/LoadingUIPanel.h"
#include "game/persistence/backend/SynchronizationService.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/services/assets/SpriteAtlasManager.h"

namespace Kestin::Orvale {
namespace {

/// Makes the loaded game this player's: the save, the outside services, the battle scene and the cloud's copy. The game
/// can be played without the network, so only the save and the scene can stop it.
class InitializationState final : public BootState<InitializationState, GameState::Initialization> {
    void run() override {
        LoadingUIPanel::instance().showPanel(false, "Loading_PlayerProfile");
        then(LocalSaveCheck::run(), [this] { startGame(); });
    }

    void startGame() {
        OutsideServices::cancelReminders();
        OutsideServices::start();
        AutoSaveController::instance().init();

        LoadingUIPanel::instance().showPanel(true, "Loading_GameScene");
        const std::string atlas = "Atlas/map_" + UserProfileController::instance().mapID();
        // The two ways of waiting differ on purpose: `then` ends the boot if the atlas or the
        // scene fails, while `onComplete` goes on whatever the cloud check gave. A cloud without a
        // save, for instance, makes that check fail, and the game still starts.
        then(SpriteAtlasManager::instance().loadAtlas(atlas).flatmap(loadBattleScene),
             [this] { CloudSaveCheck::run().onComplete([this] { ProceedToGame(); }); });
    }

    static Future<bool> loadBattleScene() {
        const Future<bool> scene =
            AssetManager::instance().loadSceneAsync("battle", LoadSceneMode::Additive, AssetLoadOption::ForceLoadLocal);
        LoadingUIPanel::instance().monitorProgress(scene, LoadingUIPanel::sceneLoaded);
        return scene;
    }

    void ProceedToGame() {
        LoadingUIPanel::instance().showPanel(true, "Loading_GameScene");
        const Future<> answered = Futures::batch<void>(
            {OutsideServices::startStore(), SynchronizationService::instance().synchronizeServerTime()});
        LoadingUIPanel::instance().monitorProgress(answered, LoadingUIPanel::servicesAnswered);
        goToStateAfter(answered, GameState::TutorialCheck);
    }

    void onExit(GameState nextState) override {
        BootStep::onExit(nextState);
        // This comes after the cloud check, where `takeCopy` may have set the same flag to true,
        // so the value given here is the one that remains.
        AutoSaveController::instance().cloudsavePref = ClientMain::allowBackend();
    }
};

REGISTER_GAME_STATE(InitializationState);

}  // namespace
}  // namespace Kestin::Orvale
