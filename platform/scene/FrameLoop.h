#pragma once

#include <functional>

/// Runs the frames: background work, input, fixed steps, updates, routines, animation, late updates, layout, drawing
/// and destruction, in that order. The window, the play scripts and the tests each decide when a frame runs.
namespace Platform::FrameLoop {

/// Where the areas above the scene hook in.
enum class Phase {
    Background,  // delivers finished loads and requests
    Input,
    Layout,  // runs again while it activates components that have yet to start
    Draw,
    End,  // after drawing, before destruction
};

/// The system runs in every frame from now on, after those added to its phase before it.
void addSystem(Phase phase, std::function<void()> system);

/// `elapsed` is the real time since the last frame, in seconds.
void runFrame(double elapsed = 1.0 / 60);
/// Runs frames at 60 a second until that much time has passed.
void runFor(double seconds);
/// Counts seconds in which no frame ran, because the player was away, as real time only.
void skipTime(double seconds);

void sendFocus(bool focused);
void sendPause(bool paused);
/// Sets the quitting flag, sends the quit hook and destroys every object.
void sendQuit();
bool isQuitting();

}  // namespace Platform::FrameLoop
