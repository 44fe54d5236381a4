#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <optional>

namespace Kestin::Orvale {

/// Saves every minute and a half, on pause and whenever a feature asks; sends the saves to the cloud in batches; and
/// runs the save thread. The futures are those of SaveLoadHandler::requestSaveGame.
class AutoSaveController {
public:
    static constexpr float saveInterval = 90;  // seconds of game time
    static constexpr float uploadInterval = 5;
    static constexpr float purchaseSaveDelay = 2;  // seconds of game time from a purchase to its save

    static AutoSaveController& instance();

    /// Starts the timers and the save thread, with `cloudsavePref` off.
    void init();
    /// Also drops the save that `SaveSoon` asked for: whoever resets the timer saves at once, or starts another player.
    void resetTimer() {
        timer = saveInterval;
        soonTimer.reset();
    }

    /// What a feature calls after an important change. With `forceSave` an upload does not wait for the next batch.
    Future<bool> Save(bool forceSave = false);
    /// After a purchase: a `Save` within `purchaseSaveDelay`, one for all that are made by then, so that a crash loses
    /// none of a burst of buys and the burst costs one save.
    void SaveSoon();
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
    std::optional<float> soonTimer;  // until the save that `SaveSoon` asked for
};

}  // namespace Kestin::Orvale
