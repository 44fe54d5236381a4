/*
 * Drives the overlay through two tweens, "show" and "hide", and the intro timeline. showTutorial
 * picks the hint, setVoiceLine the words, and ShowDialog brings guide and dialog box in or out;
 * the box and guide appear only if there are words. Pauses and the end of the intro go out on the
 * event bus, where the steps wait for them. currentTween and the finish callback decide whether a
 * hint switches at once or after the old one has hidden.
 */
#include "game/flow/tutorial/TutorialUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/states/Registry.h"
#include "game/flow/tutorial/TutorialController.h"

namespace Kestin::Orvale {

REGISTER_PANEL(TutorialUIPanel, TutorialUIPanel::templatePath);

TutorialUIPanel& TutorialUIPanel::instance() {
    static auto& panel = *new TutorialUIPanel;
    return panel;
}

TutorialUIPanel::TutorialUIPanel() {
    tutorialGuideTween.setTweenFinishCallback([this](const std::string& tweenId) { onTweenFinish(tweenId); });
    tutorialTimeline.setTriggerCallback([this](const std::string& key) { onTimelineSignalTrigger(key); });
    // The panel hides even if there is no controller to clean up.
    end.setLeftClick([this] {
        if (TutorialController* controller = TutorialController::instance())
            controller->TutorialCleanUp();
        hidePanel();
    });
    tutorialGuide.setEnabled(false);
    tutorialDialog.setEnabled(false);
    setVoiceLine({});
}

void TutorialUIPanel::showTutorial(TutorialUIState state, bool skipTween) {
    if (state == TutorialUIState::A1_IntroMovie) {
        tutorialState.setCurrentState(state);
        ShowDialog(false);
        return;
    }
    // Drops a switch still waiting for its hide to finish, so an older hint cannot replace this
    // one later.
    tutorialGuideTween.setTweenFinishCallback(nullptr);
    const TutorialUIState shown = tutorialState.currentState();
    if (!skipTween && currentTween && shown != TutorialUIState::None &&
        shown != TutorialUIState::T3D_Click_OK_On_New_Agent) {
        ShowDialog(false);
        // The show started in here ends in this callback too; the id test keeps it from switching
        // again. From T2_GachaIcon to T3_RollFreeGacha, the old hint hides, then the picture
        // changes, then the new one shows.
        tutorialGuideTween.setTweenFinishCallback([this, state](const std::string& tweenId) {
            if (tweenId != TWEEN_HIDE)
                return;
            tutorialState.setCurrentState(state);
            if (state != TutorialUIState::None)
                ShowDialog(true);
        });
        return;
    }
    ShowDialog(false);
    tutorialState.setCurrentState(state);
    ShowDialog(true);
}

void TutorialUIPanel::SetTutorialTimelinePlay() {
    // Set before playing, so that the first pause is not missed.
    tutorialTimeline.setPauseCallback(
        [] { EventManager::instance().triggerEvent(TutorialEvents::onMovieCheckPointArrived); });
    tutorialTimeline.setPlay(true);
}

void TutorialUIPanel::ContinueTimeline() {
    ShowDialog(false);
    tutorialTimeline.setPlay(true);
    tutorialAnimator.setSpeed(1);
}

void TutorialUIPanel::setVoiceLine(const std::string& audioId) {
    hasLine = !audioId.empty();
    tutorialDialog.setProperty("line",
                               hasLine ? LocalizationInfoManager::instance().getString(audioId) : std::string());
    // With the dialog up, the change has to show now; otherwise the next ShowDialog(true) reads
    // hasLine.
    if (dialogShown) {
        tutorialGuide.setEnabled(hasLine);
        tutorialDialog.setEnabled(hasLine);
    }
}

std::string TutorialUIPanel::silentLine(TutorialUIState state) {
    // Three hints go unvoiced yet need a word: what the second look pointed at is, that the portrait takes a tap, and
    // where the first coins come in.
    switch (state) {
    case TutorialUIState::T3C_Click_Evolved: return "TutorialUI_MoonlitLook";
    case TutorialUIState::T5B_InteractAgent: return "TutorialUI_PortraitLook";
    case TutorialUIState::UpgradeInterval_Floor: return "TutorialUI_FloorMoney";
    default: return {};
    }
}

void TutorialUIPanel::showLine(TutorialDialogState line) {
    ShowDialog(true);
    tutorialDialog.setCurrentState(line);
    tutorialGuide.setCurrentState(line);
}

void TutorialUIPanel::ShowDialog(bool show) {
    dialogShown = show;
    // On a hide after an earlier tween, both stay enabled so that the tween can be seen;
    // onTweenFinish, while it is the callback, then switches them off. Before the first tween they
    // go at once.
    if (show || !currentTween) {
        // A step without words shows only its pointer.
        tutorialGuide.setEnabled(show && hasLine);
        tutorialDialog.setEnabled(show && hasLine);
    }
    startTween(show ? TWEEN_SHOW : TWEEN_HIDE);
}

void TutorialUIPanel::startTween(const std::string& tweenId) {
    if (currentTween)
        tutorialGuideTween.resetTween(*currentTween);
    tutorialGuideTween.startTween(tweenId);
    scaleUpTween.startTween(tweenId);
    currentTween = tweenId;
}

void TutorialUIPanel::onTweenFinish(const std::string& tweenId) {
    if (tweenId == TWEEN_HIDE) {
        tutorialGuide.setEnabled(false);
        tutorialDialog.setEnabled(false);
    }
}

void TutorialUIPanel::onTimelineSignalTrigger(const std::string& key) {
    if (key == MOVIE_TRIGGER_END)
        EventManager::instance().triggerEvent(TutorialEvents::onMovieEnd);
}

}  // namespace Kestin::Orvale
