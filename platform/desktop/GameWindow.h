#pragma once

#include "platform/desktop/Lifecycle.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/SdlRenderDevice.h"

namespace Platform {

/// The game's window: it feeds the input, paces the frames and shows them. There is one at a time.
class GameWindow {
public:
    /// Sets the screen's size, so open it before the first scene. From here on SIGINT, SIGTERM and SIGHUP close the
    /// window. Throws NotSupportedException if there is no display.
    GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    /// Runs the game until it has quit.
    void run();

    /// Handles the window's events, runs one frame and waits until the next is due. False once the game has quit.
    bool step();

    SdlRenderDevice& renderDevice() { return device; }

private:
    void handle(const SDL_Event& event);
    void fitScreen();
    void applyWishes();
    void waitForNextFrame();

    SdlRenderDevice device;
    Lifecycle lifecycle;
    WindowMapping mapping;
    double lastStep = 0;  // seconds, counting the machine's sleep; none before the first step
    double nextFrameDue = 0;
    bool minimized = false;
    bool closing = false;
};

}  // namespace Platform
