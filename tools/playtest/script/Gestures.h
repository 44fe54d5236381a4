#pragma once

#include "platform/device/Input.h"
#include "platform/scene/Geometry.h"
#include "tools/playtest/script/Playthrough.h"

#include <string_view>

/// A player's hand. Each gesture posts real input events over the frames that it takes. Points are screen pixels.
namespace Playtest::Gestures {

/// Where to touch the first shown object at that path which nothing covers. Fails with the reason if there is none.
Platform::Vector2 aimAt(std::string_view path);

void tap(Playthrough& play, Platform::Vector2 point);

/// With `comeToRest` the hand stops before it lets go, so that nothing is thrown.
void drag(Playthrough& play, Platform::Vector2 from, Platform::Vector2 to, bool comeToRest);

void press(Playthrough& play, Platform::Key key);

}  // namespace Playtest::Gestures
