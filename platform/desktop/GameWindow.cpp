#include "platform/desktop/GameWindow.h"

#include "platform/device/Application.h"
#include "platform/device/Settings.h"
#include "platform/render/DrawPass.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

namespace Platform {
namespace {

const Setting<int> windowHeight("windowHeight", 960, "how high the window opens, if the display has the room");

constexpr int smallestHeight = 320;
constexpr int titleBarAllowance = 48;
constexpr int signalPollMilliseconds = 200;  // a signal does not end SDL's wait for events

std::atomic<bool> closeSignalled = false;

void closeOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { closeSignalled = true; };
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

/// Unlike the steady clock, this one goes on while the machine sleeps.
double secondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

ZuEngine::DateTime systemTime() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ZuEngine::TimeSpan::ticksPerSecond>>;
    auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return ZuEngine::DateTime::unixEpoch() + ZuEngine::TimeSpan::fromTicks(sinceEpoch.count());
}

int portraitWidth(int height) {
    return height * 9 / 16;
}

SdlRenderDevice openWindow() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SdlRenderDevice::connectToDisplay();

    // SDL falls back on drawing into memory, where the game would run for ever unseen.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw ZuEngine::NotSupportedException("There is no display to open the window on. Is DISPLAY set?");

    int height = windowHeight.value();
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0)
        height = std::min(height, room.h - titleBarAllowance);
    height = std::max(height, smallestHeight);
    return {"Glimmerwick", portraitWidth(height), height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

std::string readClipboard() {
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

GameWindow::GameWindow() : device(openWindow()), lifecycle(systemTime) {
    SDL_SetWindowMinimumSize(device.window(), portraitWidth(smallestHeight), smallestHeight);
    closeOnSignals();
    fitScreen();
    DrawPass::setDevice(&device);
    Application::connectClipboard(readClipboard,
                                  [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}

GameWindow::~GameWindow() {
    DrawPass::setDevice(nullptr);
    Application::connectClipboard({}, {});
}

void GameWindow::run() {
    while (step()) {
    }
}

bool GameWindow::step() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);

    // Time is accounted for before the window's news, so that a sleep is not swallowed by what followed it.
    double now = secondsSinceBoot();
    double elapsed = lastStep > 0 ? now - lastStep : 0;
    lastStep = now;
    bool isShown = !lifecycle.isAway();
    if (isShown)
        fitScreen();
    lifecycle.runFrame(elapsed);

    if (Application::takeQuitRequest()) {
        lifecycle.quit();
        return false;
    }
    // A signal closes the window that saw it, and not the next one opened in the same process as well.
    if (closing || closeSignalled.exchange(false)) {
        lifecycle.close();
        return false;
    }
    minimized ? lifecycle.leave() : lifecycle.comeBack();

    if (lifecycle.isAway()) {
        SDL_WaitEventTimeout(nullptr, signalPollMilliseconds);
    } else if (isShown) {
        device.present();
        applyWishes();
        waitForNextFrame();
    }
    return true;
}

void GameWindow::handle(const SDL_Event& event) {
    if (std::optional<InputEvent> input = translateInput(event, mapping))
        Input::post(std::move(*input));
    closing |= event.type == SDL_QUIT;
    if (event.type != SDL_WINDOWEVENT)
        return;

    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimized = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimized = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::releaseAll();  // the game plays on behind other windows
        break;
    }
}

void GameWindow::fitScreen() {
    glm::ivec2 points;
    SDL_GetWindowSize(device.window(), &points.x, &points.y);
    glm::ivec2 pixels = device.outputSize();
    mapping = {points, pixels, Screen::fitInto(pixels.x, pixels.y)};
    device.setViewport(mapping.viewport);
    Screen::setSize(mapping.viewport.width, mapping.viewport.height);
}

void GameWindow::applyWishes() {
    if (Input::wantsText() != static_cast<bool>(SDL_IsTextInputActive()))
        Input::wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    if (Screen::canSleep() != static_cast<bool>(SDL_IsScreenSaverEnabled()))
        Screen::canSleep() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void GameWindow::waitForNextFrame() {
    // A late frame is not made up for. Where the display's refresh has held the frame already, nothing is left to wait.
    double now = secondsSinceBoot();
    nextFrameDue = std::max(nextFrameDue + 1.0 / Application::targetFrameRate(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameDue - now));
}

}  // namespace Platform
