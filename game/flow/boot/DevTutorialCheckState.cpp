#include "game/flow/boot/DevTutorialCheckState.h"

#include "game/flow/entry/ClientMain.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/foundation/logging/Logging.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(DevTutorialCheckState);

TutorialID DevTutorialCheckState::getNextTutorial() {
    const TutorialID done = UserProfileController::instance().tutorialProgressVar().getValue();
    return done >= TutorialID::TotalTutorialNum ? TutorialID::TotalTutorialNum
                                                : static_cast<TutorialID>(static_cast<int>(done) + 1);
}

void DevTutorialCheckState::run() {
    if (ClientMain::showTutorial())
        Logging::log(formatText("DevTutorialCheckState, next tutorial: {0}", getNextTutorial()));
    UserProfileController::instance().fireEndTutorial();
    goToState(GameState::BattleInitialization);
}

void DevTutorialCheckState::startTutorialController() {
    goToState(GameState::Battle);
}

}  // namespace Kestin::Orvale
