/*
 * Runs the drawing of a frame: for every camera it lays down the background, draws the renderers
 * in view from back to front and adds the debug lines, and then it draws the overlays in screen
 * pixels. Cameras share one list, so an opaque background wipes what earlier cameras added. The
 * statistics add up over all cameras, and a renderer seen by two of them counts twice.
 */
#include "platform/render/DrawPass.h"

#include "platform/device/EngineLog.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugShapes.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <utility>

namespace Platform::DrawPass {
namespace {

RenderDevice* frameDevice = nullptr;

void drawInOrder(std::vector<Renderer*> renderers, const Matrix& view, DrawList& list, DrawStats& stats) {
    std::ranges::sort(renderers, [](const Renderer* a, const Renderer* b) { return Renderer::isBehind(*a, *b); });
    for (Renderer* renderer : renderers) {
        // Set anew for each renderer, so that a view or clip left behind by the one before,
        // perhaps because it threw, cannot affect this one.
        list.setView(view);
        try {
            renderer->draw(list);
            ++stats.drawnRenderers;
        } catch (...) {
            EngineLog::logException(std::current_exception(), renderer->sceneObject().path());
        }
    }
}

std::vector<Renderer*> seenBy(const Camera& camera, DrawStats& stats) {
    std::vector<Renderer*> seen;
    Rect view = camera.visibleArea();
    for (Renderer* renderer : Renderer::all()) {
        if (!camera.seesLayer(renderer->sceneObject().layer()) || renderer->isOverlay())
            continue;
        // A renderer without bounds cannot be culled, so it is drawn.
        if (std::optional<Rect> bounds = renderer->worldBounds(); bounds && !bounds->overlaps(view))
            ++stats.culledRenderers;
        else
            seen.push_back(renderer);
    }
    return seen;
}

std::vector<Renderer*> overlays() {
    std::vector<Renderer*> found;
    std::ranges::copy_if(Renderer::all(), std::back_inserter(found), &Renderer::isOverlay);
    return found;
}

}  // namespace

DrawStats collect(DrawList& list) {
    DrawStats stats;
    list.reset(Screen::size());
    for (const Camera* camera : Camera::all()) {
        list.setView(camera->worldToScreen());
        list.fill(camera->backgroundColor());
        drawInOrder(seenBy(*camera, stats), camera->worldToScreen(), list, stats);
        if (camera->cullingMask() != 0)
            DebugShapes::addLinesTo(list);
    }
    drawInOrder(overlays(), Matrix(1), list, stats);

    for (const DrawList::Batch& batch : list.batches()) {
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(batch.indices.size() / 3);
    }
    return stats;
}

void setDevice(RenderDevice* device) {
    // Only the pointer is kept: the device must live until another, or null, is set.
    frameDevice = device;

    static bool inFrameLoop = false;
    // The system is registered once. It reads the device anew in each frame, so later calls only
    // need to swap the pointer.
    if (std::exchange(inFrameLoop, true))
        return;
    // The list lives in the closure, so its buffers are reused from frame to frame.
    FrameLoop::addSystem(FrameLoop::Phase::Draw, [list = DrawList()]() mutable {
        if (!frameDevice)
            return;
        collect(list);
        frameDevice->render(list);
    });
}

}  // namespace Platform::DrawPass
