#pragma once

#include "platform/device/Input.h"
#include "platform/scene/Geometry.h"
#include "tools/playtest/script/Playthrough.h"

#include <string_view>

/// A player's hand. Each gesture posts real input events over the frames that it takes. Points are screen pixels. A
/// gesture first gives the input that is held, but for the held ones, which join it.
namespace Playtest::Gestures {

/// Where to touch the first shown object at that path which nothing covers, and which the player has seen. Fails with
/// the reason if there is none. If input is held, and nothing is found or what is found takes no taps yet, it is aimed
/// at again once that input has been given.
Platform::Vector2 aimAt(Playthrough& play, std::string_view path);

void tap(Playthrough& play, Platform::Vector2 point);
/// Held until the next line, which may give its input in the same frame.
void heldTap(Playthrough& play, Platform::Vector2 point);

/// Presses, keeps the pointer down for that long, and lets go where it pressed: a slow tap.
void hold(Playthrough& play, Platform::Vector2 point, ZuEngine::TimeSpan duration);

/// With `comeToRest` the hand stops before it lets go, so that nothing is thrown.
void drag(Playthrough& play, Platform::Vector2 from, Platform::Vector2 to, bool comeToRest);

void press(Playthrough& play, Platform::Key key);
/// Held until the next line, which may give its input in the same frame.
void heldPress(Playthrough& play, Platform::Key key);

/// Whether the line gives its input together with that of the line before, if that held its input.
bool joinsFrame(std::string_view line);

}  // namespace Playtest::Gestures
