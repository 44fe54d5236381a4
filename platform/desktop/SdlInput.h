#pragma once

#include "platform/device/Input.h"
#include "platform/device/Screen.h"

#include <optional>

union SDL_Event;

namespace Platform {

/// Where the screen lies in a window.
struct WindowMapping {
    glm::vec2 windowSize{1};  // points, in which the pointer is reported
    glm::vec2 outputSize{1};  // pixels
    Screen::Area viewport;

    glm::vec2 toScreen(int x, int y) const;
};

/// Nothing for an event that is no input, and for a press on the letter-box bars.
std::optional<InputEvent> translateInput(const SDL_Event& event, const WindowMapping& mapping);

}  // namespace Platform
