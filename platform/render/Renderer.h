#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Platform {

class DrawList;

/// The base of whatever takes a place of its own in the draw pass: a sprite, a world text, a particle system, or a
/// whole canvas, which draws its graphics itself in the order of the hierarchy.
///
/// Each camera draws the renderers of its layers that it can see: by sorting layer, then by sorting order, then from
/// far to near, then in the order in which they were created. Overlays follow after all cameras, in the same order. A
/// higher sorting layer lies over the whole of a lower one, whatever the sorting orders within each.
class Renderer : public Component {
public:
    ~Renderer() override;

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }

    /// An overlay needs no camera: its world coordinates are screen pixels.
    virtual bool isOverlay() const { return false; }

    /// The world rectangle outside which nothing is drawn. Without one the renderer is never culled.
    virtual std::optional<Rect> worldBounds() const { return std::nullopt; }

    /// Adds the meshes. It runs only in frames that are shown, so it must change nothing that the game can observe.
    virtual void draw(DrawList& list) = 0;

    /// The renderers that are active and enabled, in no order.
    static std::span<Renderer* const> all();

    /// True if `a` is drawn before `b`, and so lies behind it.
    static bool isBehind(const Renderer& a, const Renderer& b);

protected:
    Renderer();

    /// An override must call these.
    void onEnable() override;
    void onDisable() override;

private:
    void leavePass();

    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    std::uint64_t serial;
    std::optional<std::size_t> slot;  // its place in all()

    DESCRIBE_FIELDS(Renderer, (Component), sortingLayer_, sortingOrder_)
};

}  // namespace Platform
