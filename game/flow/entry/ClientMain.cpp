/*
 * Sets the client up when its object is created, then passes on what the platform reports: frames,
 * focus, pause and quit. A pause notes the time, and the next gain of focus takes that time to
 * measure the absence, announces it and may open the idle summary. Focus and pause are ignored
 * until the state machine is initialized.
 */
#include "game/flow/entry/ClientMain.h"

#include "game/config/tables/PackageInfo.h"
#include "game/flow/debug/DebugButtonController.h"
#include "game/flow/entry/OutsideServices.h"
#include "game/flow/entry/ProcessSetup.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/states/screens/IdleSummaryState.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/backend/ServiceEndpoint.h"
#include "game/persistence/backend/SynchronizationService.h"
#include "game/persistence/options/OptionsController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/Json.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/EventSystem.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/device/Settings.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/concurrent/scheduler/IdleScheduler.h"
#include "zustage/services/assets/SpriteAtlasManager.h"

#include <utility>

namespace Kestin::Orvale {
namespace {

namespace Chosen {
const Setting<bool> showGUIDebug("showGUIDebug", false, "in Development, draws errors over the game");
const Setting<bool> useAudioEngine("useAudioEngine", true, "false plays no sound");
const Setting<bool> debugAnalytics("debugAnalytics", true, "the debug mode of the analytics");
const Setting<bool> forceLowSpec("forceLowSpec", false, "frees memory as on a machine that has little");
const Setting<bool> ignoreIOVersioning("ignoreIOVersioning", false, "loads the saves of newer versions");
const Setting<bool> showTutorial("showTutorial", true, "false goes on as if the tutorial were finished");
const Setting<bool> allowBackend("allowBackend", true, "false neither logs in nor saves to the cloud");
}  // namespace Chosen

// Set first thing in onCreate; until then instance() has no object to return.
Handle<ClientMain> entryObject;

GameState currentState() {
    return GameStateMachine::instance().currentState();
}

/// From here on the world earns as an unwatched one.
void leaveWorld() {
    if (!isWorldWatched(currentState()))
        return;
    // Restarted before the save, so that the save is made after the change. A lost focus and a
    // pause both lead here, so one departure may pass through twice.
    IdleSummaryState::instance().restartIdleEarnings(UserProfileController::instance().mapID());
    AutoSaveController::instance().SaveLocal();
}

}  // namespace

REGISTER_COMPONENT(ClientMain);

ClientMain* ClientMain::instance() {
    return entryObject.get();
}

bool ClientMain::debug() {
    // Every mode other than Production counts as debug.
    return ServiceEndpoint::serviceMode() != ServiceEndpoint::ServiceMode::Production;
}

bool ClientMain::useAudioEngine() {
    return Chosen::useAudioEngine.value();
}

bool ClientMain::showTutorial() {
    return Chosen::showTutorial.value();
}

bool ClientMain::allowBackend() {
    return Chosen::allowBackend.value();
}

Relay<float>& ClientMain::onUpdateRelay() {
    // Allocated and never deleted, so the relay is still there for code that runs while the
    // process shuts down. The other two relays are made the same way.
    static auto& relay = *new Relay<float>;
    return relay;
}

Relay<TimeSpan>& ClientMain::onGainFocus() {
    static auto& relay = *new Relay<TimeSpan>;
    return relay;
}

Relay<>& ClientMain::onOffFocus() {
    static auto& relay = *new Relay<>;
    return relay;
}

void ClientMain::onCreate() {
    entryObject = *this;
    // Drawing errors over the game takes both a debug mode and the setting; in Production the
    // setting alone has no effect.
    ProcessSetup::installLog(debug(), debug() && Chosen::showGUIDebug.value());
    Screen::setCanSleep(false);
    Application::setCrashMetadata("service mode", toText(ServiceEndpoint::serviceMode()));
    Application::setTargetFrameRate(60);
    MainThreadExecutor::create();
    Json::initialize();
    PackageInfo::useDebugDurations = debug();

    ProcessSetup::createBackgroundCamera();
    ProcessSetup::installLoaders();
    ProcessSetup::decideLowSpec(Chosen::forceLowSpec.value());
    SaveLoadHandler::setIgnoreIOVersioning(Chosen::ignoreIOVersioning.value());
    ProcessSetup::chooseLanguage();
    SpriteAtlasManager::instance().initialize();
    GameStateMachine::instance().initialize();
    OutsideServices::startAnalytics(Chosen::debugAnalytics.value());
    if (debug())
        DebugButtonController::CreateInstance();

    // In its place among the frame's taps, so that it meets what the taps before it opened, and they what it opened.
    EventSystem::instance().setBackKeyHandler([] { GameStateMachine::instance().backButton(); });

    OptionsController& options = OptionsController::instance();
    powerSaveReg = options.onPowerSaveChanged().register_([this](int minutes) { onPowerSavePrefUpdated(minutes); });
    // The callback above serves later changes, and this call applies the preference as it stands
    // at the start.
    onPowerSavePrefUpdated(options.getPreferenceInt(OPTION_POWERSAVE));
}

void ClientMain::onStart() {
    GameStateMachine::instance().start();
}

void ClientMain::onUpdate() {
    onUpdateRelay().dispatch(Time::deltaTime());
}

// The relays outlive this object, so their listeners are removed here by hand, as is the back key
// handler.
void ClientMain::onDestroy() {
    EventSystem::instance().setBackKeyHandler(nullptr);
    onUpdateRelay().removeAll();
    onGainFocus().removeAll();
    onOffFocus().removeAll();
    SpriteAtlasManager::instance().dispose();
}

void ClientMain::onApplicationFocus(bool focused) {
    if (!GameStateMachine::instance().isInit())
        return;
    Logging::log(formatText("Current state: {0}", currentState()));
    if (!focused) {
        leaveWorld();
        onOffFocus().dispatch();
        return;
    }

    // Taken and cleared before the checks below, so that a pause during the tutorial or a boot
    // state is dropped and not counted at some later gain of focus.
    const std::optional<DateTime> lastPause = std::exchange(lastPauseTime, std::nullopt);
    if (TutorialController::isActive() || isBootState(currentState()))
        return;
    if (!SynchronizationService::instance().requireSynchronization()) {
        checkIdleTimeOnFocus(lastPause);
        return;
    }
    const Future<> synchronized = SynchronizationService::instance().synchronizeServerTime();
    LoadingPopupUIPanel::instance().monitor(synchronized, "LoadingLabel_Connecting");
    // The time is captured by value because the field has already been cleared. The states are
    // checked again in checkIdleTimeOnFocus, as they may change during the wait.
    synchronized.onComplete([lastPause] { checkIdleTimeOnFocus(lastPause); });
}

void ClientMain::checkIdleTimeOnFocus(std::optional<DateTime> lastPause) {
    // Focus can be lost and regained without a pause. No absence is then measured, and onGainFocus
    // is not dispatched.
    if (!lastPause)
        return;
    const TimeSpan away = Clock::utcNow() - *lastPause;
    onGainFocus().dispatch(away);

    // While the server was being asked for the time, the tower may have been taken down.
    const bool hasTower = !isBootState(currentState()) && currentState() != GameState::BattleCleanUp;
    if (hasTower && away.totalMinutes() >= IdleCashTriggerTimeInMinutes) {
        // Also from a welcome-back that is up, which then adds this absence to its own.
        GameStateMachine::instance().goToState(
            GameState::UI_IdleSummary,
            std::make_shared<IdleSummaryState::Param>(UserProfileController::instance().mapID()));
    }
}

void ClientMain::onApplicationPause(bool paused) {
    if (!GameStateMachine::instance().isInit())
        return;
    AutoSaveController::instance().pause(paused);
    if (paused) {
        // Only the first of several pauses counts until focus returns. With pauses at 10:00 and
        // 10:05 and focus at 10:20, the absence is 20 minutes, not 15.
        if (!lastPauseTime)
            lastPauseTime = Clock::utcNow();
        leaveWorld();
    }

    // Reminders are scheduled on leaving and cancelled on return, in both cases only once
    // initialization is past.
    if (!isPastInitialization(currentState()))
        return;
    if (paused)
        OutsideServices::scheduleReminders();
    else
        OutsideServices::cancelReminders();
}

void ClientMain::onApplicationQuit() {
    AutoSaveController::instance().terminate();
    OutsideServices::stopAnalytics();
}

void ClientMain::onPowerSavePrefUpdated(int minutes) {
    // Cancels the task of the previous setting first, or both would run side by side.
    powerSaveTaskCancelAction.dispatch();
    // Anything below one minute turns the power saving off, as no new task is added.
    if (minutes < 1)
        return;
    // The scheduler counts in seconds, so a preference of 5 becomes 300.
    powerSaveTaskCancelAction = IdleScheduler::Shared().addTask(static_cast<float>(minutes) * 60, [] {
        // Checked when the idle time has run out, not when the task is added, because the screen
        // may have changed in between.
        if (!TutorialController::isActive() && isOrdinaryScreen(currentState()))
            GameStateMachine::instance().goToState(GameState::UI_PowerSaving);
    });
}

}  // namespace Kestin::Orvale
