/*
 * Hands each frame to FrameLoop or, while `away` is set, only the time it took. A gap above
 * longestFrameGap is played as leaving, skipped time and coming back before its frame runs.
 * Leaving and quitting both send their messages first and save the preferences after.
 */
#include "platform/desktop/Lifecycle.h"

#include "platform/device/EngineLog.h"
#include "platform/device/Input.h"
#include "platform/device/Preferences.h"
#include "platform/scene/FrameLoop.h"

#include <optional>
#include <utility>

namespace Platform {
namespace {

using ZuEngine::DateTime;

/// What the main thread's clock shows while an absence is dated back.
thread_local std::optional<DateTime> backdated;

// A failed save is logged and goes no further, so close() still gets from leave() to quit().
void savePreferences() {
    try {
        Preferences::save();
    } catch (...) {
        EngineLog::logException(std::current_exception());
    }
}

}  // namespace

Lifecycle::Lifecycle(ZuEngine::Clock::Source wallClock) : lastFrame(wallClock()) {
    ZuEngine::Clock::setSource([wallClock = std::move(wallClock)] { return backdated ? *backdated : wallClock(); });
}

void Lifecycle::runFrame(double elapsed) {
    if (!away && elapsed > longestFrameGap) {
        leaveAtLastFrame();
        // Of a gap of 25 seconds all 25 are skipped here and the frame below runs with 0, so no
        // time counts twice.
        FrameLoop::skipTime(std::exchange(elapsed, 0));
        comeBack();
    }
    lastFrame = ZuEngine::Clock::utcNow();
    if (away)
        FrameLoop::skipTime(elapsed);
    else
        FrameLoop::runFrame(elapsed);
}

void Lifecycle::leaveAtLastFrame() {
    backdated = lastFrame;
    leave();
    backdated.reset();
}

void Lifecycle::leave() {
    // Set before the messages go out, so a leave() called while they are handled returns at once.
    if (std::exchange(away, true))
        return;
    Input::releaseAll();
    FrameLoop::sendFocus(false);
    FrameLoop::sendPause(true);
    savePreferences();
}

void Lifecycle::comeBack() {
    if (!std::exchange(away, false))
        return;
    FrameLoop::sendPause(false);
    FrameLoop::sendFocus(true);
}

void Lifecycle::close() {
    leave();
    quit();
}

void Lifecycle::quit() {
    FrameLoop::sendQuit();
    savePreferences();
}

}  // namespace Platform
