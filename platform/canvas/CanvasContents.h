#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

class Canvas;
class DrawList;
class Graphic;

/// A canvas's active subtree, flattened to the components that matter for drawing and hitting. It is gathered again
/// only when the hierarchy changes, so plain and inactive objects cost a frame nothing.
class CanvasContents {
public:
    explicit CanvasContents(Canvas& canvas) : canvas(canvas) {}

    void draw(DrawList& list, float alpha);
    Graphic* graphicAt(Vector2 worldPoint);

private:
    enum class Kind : std::uint8_t { NestedCanvas, Group, Scale, Mask, Graphic };

    /// Every kind but a graphic governs the `inside` items that follow it.
    struct Item {
        Component* component;
        Kind kind;
        std::size_t inside = 0;
    };

    std::span<const Item> current();
    void gather(const SceneObject& object);
    template <class T>
    void gatherAll(const SceneObject& object, Kind kind);

    static bool leavesParent(const Item& nestedCanvas);
    static void draw(std::span<const Item> items, DrawList& list, float alpha, const Matrix* scaling);
    static Graphic* graphicAt(std::span<const Item> items, Vector2 worldPoint);

    Canvas& canvas;
    std::vector<Item> items;
    std::optional<std::uint32_t> gatheredVersion;
};

}  // namespace Platform
