#include "game/flow/states/screens/IdleSummaryState.h"

#include "game/flow/idle/IdleSummaryUIPanel.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Map.h"

#include <utility>

namespace Kestin::Orvale {
namespace {

bool hasEarnings(const std::string& mapID) {
    const WorldRecordPtr world = UserProfileController::instance().worldRecordMap()->getOrDefault(mapID);
    return world && world->savedIdleCash > 0;
}

}  // namespace

REGISTER_GAME_STATE(IdleSummaryState);

IdleSummaryState::IdleSummaryState()
    : UIPanelGameState({.id = GameState::UI_IdleSummary,
                        .showMenuUI = MenuUIType::TopBar | MenuUIType::BottomBar,
                        .enableMainCamera = true}) {}

bool IdleSummaryState::resumeWaiting(const std::string& mapID) {
    if (std::exchange(waitingMapID, {}) != mapID || !hasEarnings(mapID))
        return false;
    resuming = true;
    goToState(GameState::UI_IdleSummary, std::make_shared<Param>(mapID));
    return true;
}

void IdleSummaryState::restartIdleEarnings(const std::string& mapID) const {
    UserProfileController& profile = UserProfileController::instance();
    if (mapID == waitingMapID)
        profile.gainWorldIdleCash(mapID, BigInteger());
    else
        profile.startAccumulateIdleCash(mapID);
}

UIPanelElement* IdleSummaryState::myPanel() const {
    return &IdleSummaryUIPanel::instance();
}

void IdleSummaryState::showPanel() {
    const auto param = stateParamAs<Param>();
    if (!param)
        throw ArgumentException("The idle summary must be told its world.");
    waitingMapID.clear();
    // Since it was first shown the player has been at the world's screens, and the world has earned as a watched one.
    if (!std::exchange(resuming, false))
        IdleCashController::instance().updateSavedIdleCash(param->mapID);

    if (hasEarnings(param->mapID))
        PanelState::showPanel();
    else
        goToStateIfCurrentState(GameState::Battle);
}

void IdleSummaryState::onExit(GameState nextState) {
    // A bar's button took the player elsewhere before the earnings were collected, which always leads to the tower.
    if (const auto param = stateParamAs<Param>(); param && nextState != GameState::Battle && hasEarnings(param->mapID))
        waitingMapID = param->mapID;
    PanelState::onExit(nextState);
}

}  // namespace Kestin::Orvale
