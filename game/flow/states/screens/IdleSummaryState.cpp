#include "game/flow/states/screens/IdleSummaryState.h"

#include "game/flow/idle/IdleSummaryUIPanel.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(IdleSummaryState);

IdleSummaryState::IdleSummaryState()
    : UIPanelGameState({.id = GameState::UI_IdleSummary,
                        .showMenuUI = MenuUIType::TopBar | MenuUIType::BottomBar,
                        .enableMainCamera = true}) {}

UIPanelElement* IdleSummaryState::myPanel() const {
    return &IdleSummaryUIPanel::instance();
}

void IdleSummaryState::showPanel() {
    const auto param = stateParamAs<Param>();
    if (!param)
        throw ArgumentException("The idle summary must be told its world.");
    IdleCashController::instance().updateSavedIdleCash(param->mapID);

    const WorldRecordPtr world = UserProfileController::instance().worldRecordMap()->getOrDefault(param->mapID);
    if (world && world->savedIdleCash > 0)
        PanelState::showPanel();
    else
        goToStateIfCurrentState(GameState::Battle);
}

}  // namespace Kestin::Orvale
