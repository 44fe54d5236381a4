#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

namespace Kestin::Orvale {

/// Saves every minute and a half, on pause and whenever a feature asks; sends the saves to the cloud in batches; and
/// runs the save thread. The futures are those of SaveLoadHandler::requestSaveGame.
class AutoSaveController {
public:
    static constexpr float saveInterval = 90;  // seconds of game time
    static constexpr float uploadInterval = 5;

    static AutoSaveController& instance();

    /// Starts the timers and the save thread, with `cloudsavePref` off.
    void init();
    void resetTimer() { timer = saveInterval; }

    /// What a feature calls after an important change. With `forceSave` an upload does not wait for the next batch.
    Future<bool> Save(bool forceSave = false);
    Future<bool> SaveLocal();
    /// The player's own request, so it also ends `uploadsHeld`.
    Future<bool> SaveLocalAndCloud(bool forceSave = false);

    /// Has written the save by the time it returns, if there is one worth writing.
    void pause(bool isPaused);
    /// On quit: stops the save thread and writes what is still queued. It makes no new save.
    void terminate();

    /// The timer's saves and those of `Save` go to the cloud too...
    bool cloudsavePref = false;
    /// ...unless the cloud may hold a better copy than this device.
    bool uploadsHeld = false;

private:
    AutoSaveController() = default;

    void update(float deltaTime);
    Future<bool> request(bool saveToCloud, bool forceSave);
    bool uploadsAutomatically() const { return cloudsavePref && !uploadsHeld; }

    bool initialized = false;
    bool uploadForced = false;
    float timer = saveInterval;
    float cloudTimer = uploadInterval;
};

}  // namespace Kestin::Orvale
