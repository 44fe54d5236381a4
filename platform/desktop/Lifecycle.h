#pragma once

#include "zuengine/foundation/time/Clock.h"

namespace Platform {

/// Tells the scene when the player leaves, comes back and ends the game, in the order in which a phone would.
/// The window and the play scripts share it, so that scripts meet what players meet.
class Lifecycle {
public:
    /// A longer gap between two frames means that the machine slept, or that the process was stopped.
    static constexpr double longestFrameGap = 10;  // seconds

    /// Makes `wallClock` the game's clock. Any thread may call it, so make this before other threads start.
    explicit Lifecycle(ZuEngine::Clock::Source wallClock);

    /// Runs a frame, `elapsed` real seconds after the last call. A long gap is first delivered as an absence that began
    /// with the last frame. While the player is away, the time only passes.
    void runFrame(double elapsed);

    /// Focus-lost and pause; resume and focus-gained. Either does nothing when repeated.
    void leave();
    void comeBack();
    bool isAway() const { return away; }

    /// The end that the player or the system asks for. It leaves first, because it is leaving that saves.
    void close();
    /// The end that the game asks for itself.
    void quit();

private:
    void leaveAtLastFrame();

    ZuEngine::DateTime lastFrame;
    bool away = false;
};

}  // namespace Platform
