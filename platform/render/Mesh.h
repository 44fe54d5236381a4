#pragma once

#include "platform/scene/Geometry.h"

#include <cstdint>
#include <vector>

namespace Platform {

class Sprite;

struct Vertex {
    Vector2 position{};
    Vector2 uv{};
    Color color{1, 1, 1, 1};
};

/// Flat triangles in the coordinates of whatever draws them.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three to a triangle

    bool empty() const { return indices.empty(); }
    void clear();
    Rect bounds() const;

    void append(const Mesh& other);
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

    /// Four vertices, in order around the quad.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// Four vertices: bottom left, top left, top right, bottom right. By default the whole texture, upright.
    void addRect(const Rect& area, Color color, Vector2 uvBottomLeft = {0, 1}, Vector2 uvTopRight = {1, 0});

    /// The sprite stretched over the area.
    void addSprite(const Sprite& sprite, const Rect& area, Color color);

    /// Nine slices. `scale` turns the sprite's units into the mesh's; borders shrink if the area is too small for them.
    void addSlicedSprite(const Sprite& sprite, const Rect& area, Color color, float scale = 1, bool fillCenter = true);

    /// The sprite repeated from the area's bottom left corner, and cut off at its far edges.
    void addTiledSprite(const Sprite& sprite, const Rect& area, Color color, float scale = 1);

    /// Cuts away what lies outside the area.
    void clip(const Rect& area);

    /// Keeps the side of the line through `point` that `normal` points to.
    void clip(Vector2 point, Vector2 normal);

    /// Makes the texture repeat where its coordinates run past 0 or 1, by cutting the triangles there.
    void wrapTexture();
};

}  // namespace Platform
