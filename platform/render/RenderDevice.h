#pragma once

namespace Platform {

class DrawList;

/// Turns a frame's draw list into pixels: on a window, or in memory.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Clears the screen to the list's background and draws its batches, one call each.
    virtual void render(const DrawList& list) = 0;
};

}  // namespace Platform
