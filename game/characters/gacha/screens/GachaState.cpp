#include "game/characters/gacha/screens/GachaState.h"

#include "game/characters/gacha/GachaController.h"
#include "game/characters/gacha/screens/GachaUIPanel.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/states/Registry.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/tutorial/TutorialID.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(GachaState);

GachaState::GachaState() : UIPanelGameState({.id = GameState::UI_Gacha, .allowTutorial = true}) {}

void GachaState::physicalBackButton() {
    // The tutorial holds the player here until the first roll has been seen through.
    const int step = TutorialController::currentStateId();
    if (step == static_cast<int>(TutorialID::T3_RollFreeGacha) ||
        step == static_cast<int>(TutorialID::T3B_PostRollGachaState))
        return;
    goToState(GameState::Battle);
    if (TutorialController::isActive())
        EventManager::instance().triggerEvent(TutorialEvents::onGachaToBattleMapResumed);
}

UIPanelElement* GachaState::myPanel() const {
    return &GachaUIPanel::instance();
}

void GachaState::showPanel() {
    PanelState::showPanel();
    NotifyController::instance().setNotifier(NotifierID::GACHA, false);
}

void GachaState::onExit(GameState nextState) {
    PanelState::onExit(nextState);
    // A roll left before it was seen through waits behind the recruit button, which says so.
    if (GachaController::instance().unseenRoll())
        NotifyController::instance().setNotifier(NotifierID::GACHA, true);
}

}  // namespace Kestin::Orvale
