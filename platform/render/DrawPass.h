#pragma once

namespace Platform {

class DrawList;
class RenderDevice;

struct DrawStats {
    int drawCalls = 0;
    int drawnRenderers = 0;
    int culledRenderers = 0;  // on a camera's layers, but out of its sight
    int triangles = 0;
};

/// The one pass that sorts, culls and batches everything that is drawn.
namespace DrawPass {

/// Fills the list with the scene as it stands. A renderer that throws is logged and left out.
DrawStats collect(DrawList& list);

/// Every frame is drawn to this device until another is set. Without one, frames draw nothing and cost nothing for it.
void setDevice(RenderDevice* device);

}  // namespace DrawPass
}  // namespace Platform
