/*
 * Keeps an unordered list of the enabled renderers, which each joins in onEnable and leaves in
 * onDisable or its destructor, and compares two of them for drawing order.
 */
#include "platform/render/Renderer.h"

#include "platform/scene/Transform.h"

#include <tuple>
#include <vector>

namespace Platform {
namespace {

std::vector<Renderer*>& enabledRenderers() {
    // Never deleted, so renderers destroyed during program exit can still leave it.
    static auto* renderers = new std::vector<Renderer*>;
    return *renderers;
}

std::uint64_t renderersMade = 0;

}  // namespace

Renderer::Renderer() : serial(renderersMade++) {}

Renderer::~Renderer() {
    leavePass();
}

std::span<Renderer* const> Renderer::all() {
    return enabledRenderers();
}

bool Renderer::isBehind(const Renderer& a, const Renderer& b) {
    auto place = [](const Renderer& renderer) {
        bool overlay = renderer.isOverlay();
        // Negated so that far comes first: z 10 gives -10, which sorts before the -2 of z 2.
        float nearness = overlay ? 0 : -renderer.transform().position().z;
        return std::tuple(overlay, renderer.sortingLayer_, renderer.sortingOrder_, nearness, renderer.serial);
    };
    return place(a) < place(b);
}

void Renderer::onEnable() {
    if (slot)
        return;
    slot = enabledRenderers().size();
    enabledRenderers().push_back(this);
}

void Renderer::onDisable() {
    leavePass();
}

void Renderer::leavePass() {
    if (!slot)
        return;
    std::vector<Renderer*>& renderers = enabledRenderers();
    // The last renderer fills the gap, which avoids shifting the others. If this one is last, it
    // is assigned to itself, so its slot is reset only afterwards.
    renderers[*slot] = renderers.back();
    renderers.back()->slot = slot;
    renderers.pop_back();
    slot.reset();
}

}  // namespace Platform
