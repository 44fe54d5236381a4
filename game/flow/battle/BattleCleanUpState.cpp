/*
 * Clears the tower behind a loading panel, unloads unused assets, and only when that has succeeded
 * moves on to BattleInitialization.
 */
#include "game/flow/battle/BattleCleanUpState.h"

#include "game/flow/battle/BattleInitializationState.h"
#include "game/flow/loading/LoadingUIPanel.h"
#include "game/world/tower/OrvaleController.h"
#include "zustage/services/assets/ResourceUnloader.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(BattleCleanUpState);

BattleCleanUpState::BattleCleanUpState()
    : UIPanelGameState({.id = GameState::BattleCleanUp, .enableMainCamera = true, .allowTutorial = true}) {}

void BattleCleanUpState::showPanel() {
    const auto param = stateParamAs<Param>();
    // Without a param null is handed on, and BattleInitializationState then takes the world id
    // from the profile.
    const auto next = param ? std::make_shared<BattleInitializationState::Param>(param->nextMapID) : nullptr;

    LoadingUIPanel::instance().showPanel(false, "Loading_CleanUp");
    OrvaleController::instance().clear();
    ResourceUnloader::gcUnloadUnusedAssets().onSuccess(
        [this, next] { goToState(GameState::BattleInitialization, next); });
}

}  // namespace Kestin::Orvale
