/*
 * Starts the tutorial's step machine once the voice bank has settled, feeds it the intro's taps
 * and tidies up at the end. Creation begins the bank load, and start() waits for its result before
 * the first step runs, with or without sound. While the chain runs, the back key is off and the
 * first floor's fit targets are enabled; the clean-up reverses both. Other code asks about
 * progress through static methods that work without a live controller.
 */
#include "game/flow/tutorial/TutorialController.h"

#include "game/flow/camera/CameraController.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/tutorial/TutorialState.h"
#include "game/flow/tutorial/TutorialUIPanel.h"
#include "game/persistence/options/OptionsController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/world/floors/FloorController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/tower/OrvaleController.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/Input.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/services/assets/ResourceUnloader.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/IAudioSystem.h"
#include "zustage/ui/layout/Fitter.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(TutorialController);

bool TutorialController::isActive() {
    return isAwake && current && current->stateMachine && current->stateMachine->currentState();
}

int TutorialController::currentStateId() {
    return isActive() ? current->stateMachine->currentState()->stateId() : -1;
}

void TutorialController::onCreate() {
    isAwake = true;
    current = *this;
    stateMachine = getComponent<TutorialStateMachine>();
    // Without an audio system the future simply yields false, so start() takes the same path and
    // runs silently.
    if (IAudioSystem* audio = AudioController::instance())
        audioLoadFuture = audio->loadBankAudio(AudioChannels::TUTORIAL);
    else
        audioLoadFuture = Futures::sFalse();
}

void TutorialController::onDestroy() {
    // Another controller may have put itself in `current` since; its handle must survive this
    // one's end.
    if (current.get() == this)
        current = {};
}

void TutorialController::start(const TutorialStateID& startAt) {
    GameStateMachine::instance().forceDisableBackButton = true;
    startTutorialState_ = &startAt;
    // For whole ids this means up to and including A4_StartingLineThree; a chain that starts later
    // has no intro lines to tap through.
    needCheckClick = startAt.id() < TutorialStateID::A4_StartingLineThree.id() + 1;
    // Reset before the load is waited on: a settled load calls back at once, and a reset after
    // that would let the machine be started twice.
    started = false;

    // The load can settle after this component is gone, so the callback holds a handle and checks
    // it rather than capturing `this`.
    afterBankLoad(audioLoadFuture, [self = Handle<TutorialController>(*this)](bool voiceLines) {
        if (!self)
            return;
        self->voiceLines = voiceLines;
        self->startMachine();
    });
    // The targets are gathered once and reused by later starts. If floor 1 had no controller, the
    // list is still empty and the next start looks again.
    if (firstFloorTargets.empty())
        collectFirstFloorTargets();
    setFirstFloorTargets(true);
}

void TutorialController::afterBankLoad(const Future<bool>& load, std::function<void(bool voiceLines)> start) {
    // The voice lines are a nicety: a bank that will not load is reported, and the tutorial goes on without them.
    load.onComplete([start = std::move(start)](const Validation<bool>& loaded) {
        if (loaded.hasException())
            ConfirmationPopupUIPanel::instance().showException(loaded.exception());
        // The exception is tested first, so value() is read only from a load that succeeded. A
        // load that yields false also means no voice lines.
        start(!loaded.hasException() && loaded.value());
    });
}

void TutorialController::restoreMusicVolume() {
    if (IAudioSystem* audio = AudioController::instance())
        audio->setVolume(AudioChannels::BGM, OptionsController::instance().getPreferenceFloat(OPTION_MUSIC_VOLUME));
}

void TutorialController::startMachine() {
    if (std::exchange(started, true) || !stateMachine)
        return;
    stateMachine->start();
}

void TutorialController::collectFirstFloorTargets() {
    if (FloorController* floor = OrvaleController::instance().getFloorController(1))
        for (FitTarget* target : floor->sceneObject().getComponentsInChildren<FitTarget>(true))
            firstFloorTargets.emplace_back(*target);
}

void TutorialController::setFirstFloorTargets(bool enabled) {
    for (const Handle<FitTarget>& target : firstFloorTargets)
        if (target)
            target->setEnabled(enabled);
}

void TutorialController::onUpdate() {
    if (!needCheckClick || !isActive() || !Input::pointerWentDown())
        return;
    // The step is read once and the branches exclude each other, so one tap triggers at most one
    // event, even if its handler moves the chain on.
    const int step = currentStateId();
    if (step == TutorialStateID::A2_StartingLineOne.id()) {
        EventManager::instance().triggerEvent(TutorialEvents::onDialogOneClicked);
    } else if (step == TutorialStateID::A3_StartingLineTwo.id()) {
        EventManager::instance().triggerEvent(TutorialEvents::onDialogTwoClicked);
    } else if (step == TutorialStateID::A4_StartingLineThree.id()) {
        EventManager::instance().triggerEvent(TutorialEvents::onDialogThreeClicked);
        // The third line is the last that waits for a tap here, so polling stops until start()
        // sets the flag again.
        needCheckClick = false;
    }
}

void TutorialController::goToStep(const TutorialStateID& step, Value param) {
    if (stateMachine)
        stateMachine->forceGoToState(step, std::move(param));
}

void TutorialController::flagWatchedTutorial(TutorialID id) {
    UserProfileController::instance().updateTutorialProgress(id);
}

void TutorialController::playAudio(const std::string& audioId) {
    // The panel is told of the line even when no sound can play. An id of "Hello" would play
    // "event:/Tutorial/Hello".
    TutorialUIPanel::instance().setVoiceLine(audioId);
    if (!voiceLines)
        return;
    if (IAudioSystem* audio = AudioController::instance())
        audio->play(AudioChannels::VO, "event:/Tutorial/" + audioId, false);
}

void TutorialController::TutorialCleanUp() {
    if (stateMachine)
        stateMachine->clear();
    auto& machine = GameStateMachine::instance();
    machine.forceDisableBackButton = false;
    machine.goToState(GameState::Battle);
    // The end is announced before the local save, so that profile changes made during the call are
    // in place when saving begins.
    UserProfileController::instance().fireEndTutorial();
    AutoSaveController::instance().SaveLocal();
    CameraController::instance().setEnabled(true);
    CameraController::instance().SetCameraToDestination(Direction::Upward);
    TutorialUIPanel::instance().hidePanel();

    restoreMusicVolume();
    if (IAudioSystem* audio = AudioController::instance())
        audio->unloadSound(AudioChannels::TUTORIAL);
    AssetManager::instance().flush();
    AssetManager::instance().flushBundles();
    static_cast<void>(ResourceUnloader::gcUnloadUnusedAssets());
    setFirstFloorTargets(false);
}

}  // namespace Kestin::Orvale
