/*
 * Turns the saved tutorial progress into either a tutorial to play or the plain way into the game.
 * `run` is the boot step: it loads the tutorial's panel if a step is due, and goes on to
 * BattleInitialization with or without it. `startTutorialController` belongs to a later moment and
 * works the next id out afresh from the saved progress, as the state keeps nothing between the two
 * calls.
 */
#include "game/flow/boot/DevTutorialCheckState.h"

#include "game/characters/gacha/GachaController.h"
#include "game/characters/gacha/GachaRollRecord.h"
#include "game/flow/entry/ClientMain.h"
#include "game/flow/loading/LoadingUIPanel.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/tutorial/TutorialUIPanel.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/ui/core/panels/UIRoot.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(DevTutorialCheckState);

namespace {

constexpr TutorialID lastStep = TutorialID::T7B_UpgradeTower;

}  // namespace

TutorialID DevTutorialCheckState::getNextTutorial() {
    // The saved value is the last step done, so a progress of 5 gives id 6. At or beyond
    // `TotalTutorialNum` the result stays there and the addition is never made.
    const TutorialID done = UserProfileController::instance().tutorialProgressVar().getValue();
    return done >= TutorialID::TotalTutorialNum ? TutorialID::TotalTutorialNum
                                                : static_cast<TutorialID>(static_cast<int>(done) + 1);
}

const TutorialStateID* DevTutorialCheckState::getTutorialStateID(TutorialID next) {
    using ID = TutorialID;
    switch (next) {
    // Either id resumes at the return to the main screen. The group below gives null, which makes
    // `startTutorialController` look for a later step.
    case ID::T3C_Click_Evolved:
    case ID::T3D_Click_OK_On_New_Agent: return &TutorialStateID::T4_GoBackToMainScreen;
    case ID::A4_StartingLineThree:
    case ID::T5C_BackToTowerSelection:
    case ID::T7A2_UpgradePanelOpened:
    case ID::None:
    case ID::TotalTutorialNum: Logging::logError(formatText("Unhandled tutorial ID: {0}", next)); return nullptr;
    default: return TutorialStateID::find(static_cast<int>(next));
    }
}

const TutorialStateID* DevTutorialCheckState::resumeStep(TutorialID next) {
    // The free roll saves the return to the tower as soon as it is paid. Left before its newcomer was answered, as by
    // a kill, it is shown again from the spin, and the tutorial goes on from there as after the roll.
    const GachaRollRecord* roll = GachaController::instance().unseenRoll();
    if (next == TutorialID::T5_ClickTower && roll && !roll->greetings.empty())
        return &TutorialStateID::T3B_PostRollGachaState;
    return getTutorialStateID(next);
}

void DevTutorialCheckState::run() {
    if (!ClientMain::showTutorial()) {
        UserProfileController::instance().fireEndTutorial();
        goToState(GameState::BattleInitialization);
        return;
    }
    const TutorialID next = getNextTutorial();
    Logging::log(formatText("DevTutorialCheckState, next tutorial: {0}", next));
    if (next > lastStep || TutorialController::instance()) {
        UserProfileController::instance().fireEndTutorial();
        goToState(GameState::BattleInitialization);
        return;
    }
    LoadingUIPanel::instance().showPanel(true, "Loading_LoadTutorial");
    const auto loaded = UIRoot::instance().loadPanel(TutorialUIPanel::templatePath, false, AssetLoadOption::None);
    LoadingUIPanel::instance().monitorProgress(loaded, LoadingUIPanel::tutorialLoaded);
    // The start is announced only once the panel has loaded. After a failed load neither the event
    // nor the change of state happens.
    then(loaded, [this] {
        UserProfileController::instance().fireStartTutorial();
        goToState(GameState::BattleInitialization);
    });
}

void DevTutorialCheckState::startTutorialController() {
    const TutorialID next = getNextTutorial();
    TutorialController* controller = TutorialController::instance();
    if (next > lastStep || !ClientMain::showTutorial() || !controller) {
        goToState(GameState::Battle);
        return;
    }
    // A progress that no step saves resumes at the step after it, so that the player is never left without one.
    const TutorialStateID* step = resumeStep(next);
    // The search asks `find` directly, past the switch above. If id 8 has no step, 9 is tried,
    // then 10, up to and including `lastStep`; if none is found, the controller starts at CleanUp.
    for (int later = static_cast<int>(next) + 1; !step && later <= static_cast<int>(lastStep); ++later)
        step = TutorialStateID::find(later);
    TutorialUIPanel::instance().showPanel();
    controller->start(step ? *step : TutorialStateID::CleanUp);
}

}  // namespace Kestin::Orvale
