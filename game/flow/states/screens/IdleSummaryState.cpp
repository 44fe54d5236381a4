#include "game/flow/states/screens/IdleSummaryState.h"

#include "game/flow/idle/IdleSummaryUIPanel.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/tower/OrvaleController.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>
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
                        .enableMainCamera = true}) {
    // What was owed belongs to the player who is reset.
    GameStateMachine::instance().onResetUser(nullptr, [this] {
        owedMapID.clear();
        resuming = false;
    });
}

bool IdleSummaryState::resumeWaiting(const std::string& mapID) {
    if (const std::string owed = std::exchange(owedMapID, {}); owed != mapID || !hasEarnings(mapID)) {
        UserProfileController::instance().setWatchedDoubling(owed, 0);
        return false;
    }
    // Since it was first shown the player has been at the world's screens, and the world has earned as a watched one.
    UserProfileController::instance().stopWatchingWorld(mapID);
    resuming = true;
    goToState(GameState::UI_IdleSummary, std::make_shared<Param>(mapID));
    return true;
}

void IdleSummaryState::restartIdleEarnings(const std::string& mapID) const {
    UserProfileController& profile = UserProfileController::instance();
    if (mapID == owedMapID)
        profile.stopWatchingWorld(mapID);
    else
        profile.startAccumulateIdleCash(mapID);
}

BigInteger IdleSummaryState::watchedDoubling(const std::string& mapID) const {
    const WorldRecordPtr world = UserProfileController::instance().worldRecordMap()->getOrDefault(mapID);
    if (mapID != owedMapID || !world)
        return 0;
    // Nothing else pays out the current world's earnings, but what is paid once more is never more than is owed.
    return std::min(world->watchedDoubling, world->savedIdleCash);
}

void IdleSummaryState::keepDoubling(const std::string& mapID, const BigInteger& amount) {
    if (mapID != owedMapID)
        return;
    // The ad has paid: a game that is killed or closed before Collect still owes the doubling, and offers no second ad.
    UserProfileController::instance().setWatchedDoubling(mapID, amount);
    AutoSaveController::instance().Save();
}

UIPanelElement* IdleSummaryState::myPanel() const {
    return &IdleSummaryUIPanel::instance();
}

void IdleSummaryState::showPanel() {
    const auto param = stateParamAs<Param>();
    if (!param)
        throw ArgumentException("The idle summary must be told its world.");
    // Its panel covers the tower once it is up; until then the tower's buttons, whose screens only the tower opens, are
    // not offered.
    if (OrvaleController* tower = OrvaleController::tryGetInstance())
        tower->setTakesInput(false);
    if (!std::exchange(resuming, false))
        IdleCashController::instance().updateSavedIdleCash(param->mapID);

    if (hasEarnings(param->mapID)) {
        owedMapID = param->mapID;
        PanelState::showPanel();
    } else {
        owedMapID.clear();
        goToStateIfCurrentState(GameState::Battle);
    }
}

void IdleSummaryState::onExit(GameState nextState) {
    // A bar's button took the player elsewhere before the earnings were collected, or to the tower with a popup over
    // it; either way leads back to the tower.
    if (const auto param = stateParamAs<Param>(); !param || !hasEarnings(param->mapID))
        owedMapID.clear();
    if (OrvaleController* tower = OrvaleController::tryGetInstance())
        tower->setTakesInput(true);
    PanelState::onExit(nextState);
}

}  // namespace Kestin::Orvale
