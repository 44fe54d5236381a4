/*
 * Turns SDL's events into the engine's input events and keeps no state: the result depends only on
 * the event and the mapping passed in. translateInput chooses by event type. Positions of moves
 * and buttons go through WindowMapping::toScreen, keys through keyOf and its table. An event
 * without a counterpart gives nullopt.
 */
#include "platform/desktop/SdlInput.h"

#include <SDL.h>

#include <utility>

namespace Platform {
namespace {

// Several codes may share a Key. A code that is not listed still makes an event, with Key::Other.
constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::Escape},
                                                {SDLK_AC_BACK, Key::Escape},
                                                {SDLK_RETURN, Key::Return},
                                                {SDLK_KP_ENTER, Key::Return},
                                                {SDLK_SPACE, Key::Space},
                                                {SDLK_TAB, Key::Tab},
                                                {SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_DELETE, Key::Delete},
                                                {SDLK_LEFT, Key::Left},
                                                {SDLK_RIGHT, Key::Right},
                                                {SDLK_UP, Key::Up},
                                                {SDLK_DOWN, Key::Down},
                                                {SDLK_HOME, Key::Home},
                                                {SDLK_END, Key::End},
                                                {SDLK_a, Key::A},
                                                {SDLK_c, Key::C},
                                                {SDLK_v, Key::V},
                                                {SDLK_x, Key::X}};

Key keyOf(const SDL_Keysym& pressed) {
    // A layout without Latin letters has its shortcuts where the American layout has them.
    bool isForeignLetter =
        pressed.sym > 0x7f && pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z;
    // On a Russian layout the key in the place of C reports U+0441. It lies two scancodes after A,
    // so it becomes SDLK_c and matches Key::C. Arrow keys also have codes above 0x7f, but their
    // scancodes are outside A to Z and they keep their own code.
    SDL_Keycode code = isForeignLetter ? SDLK_a + (pressed.scancode - SDL_SCANCODE_A) : pressed.sym;
    for (auto [known, key] : keys) {
        if (known == code)
            return key;
    }
    return Key::Other;
}

InputEvent keyEvent(const SDL_KeyboardEvent& event) {
    InputEvent input = (event.type == SDL_KEYDOWN ? InputEvent::keyDown : InputEvent::keyUp)(keyOf(event.keysym));
    input.repeat = event.repeat != 0;
    input.shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    input.control = (event.keysym.mod & KMOD_CTRL) != 0;
    return input;
}

std::optional<InputEvent> buttonEvent(const SDL_MouseButtonEvent& event, const WindowMapping& mapping) {
    // SDL numbers left, middle and right 1 to 3, so the extra side buttons end here, press and
    // release alike.
    if (event.button > SDL_BUTTON_RIGHT)
        return std::nullopt;
    PointerButton button = event.button == SDL_BUTTON_LEFT    ? PointerButton::Left
                           : event.button == SDL_BUTTON_RIGHT ? PointerButton::Right
                                                              : PointerButton::Middle;
    glm::vec2 at = mapping.toScreen(event.x, event.y);
    // A release counts wherever it happens, even on the bars, so that a press begun on the screen
    // also ends. Only presses are checked against the edges below.
    if (event.type == SDL_MOUSEBUTTONUP)
        return InputEvent::pointerUp(at, button);
    if (at.x < 0 || at.y < 0 || at.x > Screen::size().x || at.y > Screen::size().y)
        return std::nullopt;
    return InputEvent::pointerDown(at, button);
}

}  // namespace

glm::vec2 WindowMapping::toScreen(int x, int y) const {
    // Takes the middle of the point, scales it to pixels, then turns y upwards and measures from
    // the viewport's lower left corner. In a window of 800x600 points with 1600x1200 pixels and a
    // viewport at (0, 150), the point (0, 0) becomes pixel (1, 1), then (1, 1199), then (1, 1049).
    // If the screen is 900 high, that is on the upper bar.
    glm::vec2 pixel = (glm::vec2(x, y) + 0.5f) * outputSize / windowSize;
    return glm::vec2(pixel.x, outputSize.y - pixel.y) - glm::vec2(viewport.x, viewport.y);
}

std::optional<InputEvent> translateInput(const SDL_Event& event, const WindowMapping& mapping) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return InputEvent::pointerMove(mapping.toScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return buttonEvent(event.button, mapping);
    case SDL_MOUSEWHEEL: return InputEvent::wheelTurn({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return keyEvent(event.key);
    case SDL_TEXTINPUT: return InputEvent::typed(event.text.text);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            return InputEvent::pointerLeave();
        break;
    }
    return std::nullopt;
}

}  // namespace Platform
