#pragma once

#include "platform/scene/Geometry.h"

namespace Platform {

class DrawList;
class SpriteRenderer;

/// Marks in the world, for finding out where things are.
namespace DebugShapes {

/// The line lasts for this frame. Players never see it: only the setting "debugLines" shows such lines.
void drawLine(Vector3 from, Vector3 to, Color color);

/// A new object that shows a white ball one world unit across, in front of the game's sprites.
SpriteRenderer& createSphere();

/// For the draw pass: adds this frame's lines, if they are shown.
void addLinesTo(DrawList& list);

}  // namespace DebugShapes
}  // namespace Platform
