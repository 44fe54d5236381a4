/*
 * Counts down to the next save and the next upload at the end of each frame, and passes the work
 * to SaveLoadHandler. The regular timer and the one of `SaveSoon` both lead to `Save`, while
 * uploads have a countdown of their own. Pausing and quitting stop the save thread first and then
 * write on the calling thread. Nothing counts until `init` has registered `update`.
 */
#include "game/persistence/save/AutoSaveController.h"

#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/logging/Logging.h"

#include <utility>

namespace Kestin::Orvale {
namespace {

// Both callers stop the save thread before this, so the queue is emptied here, before they return.
void writeQueuedSaves() {
    while (SaveLoadHandler::ProcessSaveRequest()) {
    }
}

}  // namespace

AutoSaveController& AutoSaveController::instance() {
    static auto& controller = *new AutoSaveController;
    return controller;
}

void AutoSaveController::init() {
    resetTimer();
    cloudsavePref = false;
    SaveLoadHandler::startSaveThread();
    // A second `init` restarts the timers but adds no second system, which would make time count
    // double.
    if (!std::exchange(initialized, true))
        FrameLoop::addSystem(FrameLoop::Phase::End, [this] { update(Time::deltaTime()); });
}

Future<bool> AutoSaveController::Save(bool forceSave) {
    resetTimer();
    return request(uploadsAutomatically(), forceSave);
}

void AutoSaveController::SaveSoon() {
    // Later calls do not push the save back: after purchases at 0, 1 and 1.5 seconds it still
    // comes at about 2.
    if (!soonTimer)
        soonTimer = purchaseSaveDelay;
}

Future<bool> AutoSaveController::SaveLocal() {
    return request(false, false);
}

Future<bool> AutoSaveController::SaveLocalAndCloud(bool forceSave) {
    uploadsHeld = false;
    return request(true, forceSave);
}

Future<bool> AutoSaveController::request(bool saveToCloud, bool forceSave) {
    // Stays set through later unforced requests, and a forced save without an upload does not set
    // it.
    uploadForced |= saveToCloud && forceSave;
    SaveLoadHandler::startSaveThread();
    return SaveLoadHandler::requestSaveGame(saveToCloud);
}

void AutoSaveController::update(float deltaTime) {
    timer -= deltaTime;
    if (soonTimer)
        *soonTimer -= deltaTime;
    // `Save` resets both timers, so one save serves when both are due.
    if (timer <= 0 || (soonTimer && *soonTimer <= 0))
        Save();

    // A forced save has nothing to upload until it is on the disk.
    cloudTimer -= deltaTime;
    if (cloudTimer <= 0 || (uploadForced && !SaveLoadHandler::isWriting())) {
        cloudTimer = uploadInterval;
        // If the interval runs out during the writing, the flag survives and a further upload
        // follows once the writing ends.
        uploadForced = uploadForced && SaveLoadHandler::isWriting();
        SaveLoadHandler::ProcessCloudSaveRequest();
    }
}

void AutoSaveController::pause(bool isPaused) {
    if (!isPaused)
        return;
    SaveLoadHandler::stopSaveThread();
    try {
        if (SaveLoadHandler::isAdopting()) {
            writeQueuedSaves();
        } else if (isWorldRunning(GameStateMachine::instance().currentState())) {
            // One new request replaces all that were queued, and it asks for no upload.
            SaveLoadHandler::ClearSaveQueue();
            SaveLoadHandler::requestSaveGame(false);
            writeQueuedSaves();
        }
    } catch (...) {
        Logging::logException(std::current_exception());
    }
}

void AutoSaveController::terminate() {
    SaveLoadHandler::stopSaveThread();
    writeQueuedSaves();
}

}  // namespace Kestin::Orvale
