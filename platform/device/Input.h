#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <string>

namespace Platform {

enum class PointerButton { Left, Right, Middle };

/// The keys that the game and its input fields listen to. Letters arrive as text, apart from the editing shortcuts.
enum class Key { Other, Escape, Return, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };

/// Something that the player did. Positions are screen pixels, y up.
struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, PointerLeave, Wheel, KeyDown, KeyUp, Text };

    Kind kind = Kind::PointerMove;
    glm::vec2 position{};  // where the pointer is; Input fills it in for events that do not move the pointer
    PointerButton button = PointerButton::Left;
    glm::vec2 wheel{};  // notches; positive y is away from the player
    Key key = Key::Other;
    bool repeat = false;  // a held key, repeated by the system
    bool shift = false;
    bool control = false;
    std::string text;  // UTF-8

    static InputEvent pointerMove(glm::vec2 position);
    static InputEvent pointerDown(glm::vec2 position, PointerButton button = PointerButton::Left);
    static InputEvent pointerUp(glm::vec2 position, PointerButton button = PointerButton::Left);
    static InputEvent pointerLeave();
    static InputEvent wheelTurn(glm::vec2 notches);
    static InputEvent keyDown(Key key);
    static InputEvent keyUp(Key key);
    static InputEvent typed(std::string text);
};

/// Pointer and keyboard as one frame sees them. The window or a script posts events, and each frame takes over those
/// posted before it began. Main thread only.
namespace Input {

void post(InputEvent event);

/// Posts the release of everything that is held, for when the window will not hear of it.
void releaseAll();

/// Called by the frame loop before anything else in a frame.
void beginFrame();

/// This frame's events, in the order in which they happened.
std::span<const InputEvent> events();

glm::vec2 pointerPosition();
bool pointerWentDown(PointerButton button = PointerButton::Left);
bool pointerWentUp(PointerButton button = PointerButton::Left);
bool pointerHeld(PointerButton button = PointerButton::Left);
glm::vec2 wheel();

bool keyWentDown(Key key);
bool keyWentUp(Key key);
bool keyHeld(Key key);

/// A key or button is held or was pressed in this frame, or the wheel was turned.
bool anyKey();

/// The "Submit" and "Cancel" buttons: Return and Escape.
bool submitWentDown();
bool cancelWentDown();

/// An input field has the keyboard, so the system's input method may open.
bool wantsText();
void setWantsText(bool wanted);

}  // namespace Input
}  // namespace Platform
