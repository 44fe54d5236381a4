/*
 * Builds and cuts indexed triangle meshes. The builders append vertices and offset their indices
 * by the number already present, so shapes can be added in any order. Clipping and texture
 * wrapping rest on one routine that cuts every triangle along a straight line and interpolates
 * position, texture coordinate and colour at the cut. Wrapping applies it once for each side of
 * every texture repeat, which lets a repeating image be drawn with coordinates between 0 and 1.
 */
#include "platform/render/Mesh.h"

#include "platform/render/Sprite.h"

#include <array>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

/// Repeats beyond this many along an axis are stretched or left out: they would be finer than a pixel.
constexpr float mostRepeats = 256;

Vertex between(const Vertex& a, const Vertex& b, float fraction) {
    return {glm::mix(a.position, b.position, fraction), glm::mix(a.uv, b.uv, fraction),
            lerp(a.color, b.color, fraction)};
}

/// Keeps the part of the mesh where `depth`, a linear function of the vertex, is not negative.
template <class Depth>
void keepInside(Mesh& mesh, Depth depth) {
    if (std::ranges::all_of(mesh.vertices, [&](const Vertex& vertex) { return depth(vertex) >= 0; }))
        return;

    Mesh kept;
    // Entries of dropped vertices stay 0 and are never read, since only corners with a depth of at
    // least 0 are looked up.
    std::vector<std::uint32_t> keptIndex(mesh.vertices.size());
    auto keep = [&](const Vertex& vertex) {
        kept.vertices.push_back(vertex);
        return static_cast<std::uint32_t>(kept.vertices.size() - 1);
    };
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        if (depth(mesh.vertices[index]) >= 0)
            keptIndex[index] = keep(mesh.vertices[index]);
    }

    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        // Four is enough: one line through a triangle leaves at most two of its corners and two
        // cuts.
        std::array<std::uint32_t, 4> polygon;
        std::size_t corners = 0;
        for (std::size_t edge = 0; edge < 3; ++edge) {
            std::uint32_t from = mesh.indices[first + edge];
            std::uint32_t to = mesh.indices[first + (edge + 1) % 3];
            float fromDepth = depth(mesh.vertices[from]);
            float toDepth = depth(mesh.vertices[to]);
            // A corner exactly on the line is kept and makes no cut, so no point is added twice.
            if (fromDepth >= 0)
                polygon[corners++] = keptIndex[from];
            // Always from the inside outward, so that both triangles of an edge get the very same point.
            if (fromDepth > 0 && toDepth < 0)
                polygon[corners++] =
                    keep(between(mesh.vertices[from], mesh.vertices[to], fromDepth / (fromDepth - toDepth)));
            else if (fromDepth < 0 && toDepth > 0)
                polygon[corners++] =
                    keep(between(mesh.vertices[to], mesh.vertices[from], toDepth / (toDepth - fromDepth)));
        }
        // A fan around the first corner: four corners give two triangles, three give one, and
        // fewer give none.
        for (std::size_t corner = 2; corner < corners; ++corner)
            kept.indices.insert(kept.indices.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
    }
    mesh = std::move(kept);
}

Rect boundsOf(const std::vector<Vertex>& vertices, Vector2 Vertex::*member) {
    // Without this, an empty mesh would yield corners at the limits of float.
    if (vertices.empty())
        return {};
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high = -low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.*member);
        high = glm::max(high, vertex.*member);
    }
    return Rect::fromCorners(low, high);
}

/// Cuts the mesh wherever one texture coordinate is a whole number, and moves each strip to between 0 and 1.
void wrapAxis(Mesh& mesh, int axis, float low, float high) {
    if (low >= 0 && high <= 1)
        return;
    float first = std::floor(low);
    // Coordinates from -0.5 to 1.5 start at -1 and need 3 strips. If all of them are 2, the
    // difference is 0, and the lower limit still gives the one strip that holds them.
    float strips = std::clamp(std::ceil(high) - first, 1.f, mostRepeats);

    Mesh wrapped;
    for (float strip = 0; strip < strips; ++strip) {
        float start = first + strip;
        // Each strip cuts a fresh copy of the whole mesh, so the cost grows with the number of
        // repeats times its size.
        Mesh part = mesh;
        keepInside(part, [&](const Vertex& vertex) { return vertex.uv[axis] - start; });
        keepInside(part, [&](const Vertex& vertex) { return start + 1 - vertex.uv[axis]; });
        for (Vertex& vertex : part.vertices)
            vertex.uv[axis] -= start;
        wrapped.append(part);
    }
    mesh = std::move(wrapped);
}

/// Where the three slices of one axis begin and end, in the mesh and as shares of the sprite.
struct Slices {
    std::array<float, 4> positions;
    std::array<float, 4> shares;
};

Slices slice(float start, float length, float nearBorder, float farBorder, float spriteLength, float scale) {
    float borders = (nearBorder + farBorder) * scale;
    // Borders that do not fit shrink together: 8 and 12 in a length of 10 are scaled by 0.5 to 4
    // and 6, which leaves the middle slice empty.
    if (borders > std::abs(length))
        scale *= std::abs(length) / borders;
    // With a negative length the slices run backwards, so the borders must take its sign to stay
    // inside.
    scale = std::copysign(scale, length);
    return {{start, start + nearBorder * scale, start + length - farBorder * scale, start + length},
            {0, nearBorder / spriteLength, 1 - farBorder / spriteLength, 1}};
}

}  // namespace

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

Rect Mesh::bounds() const {
    return boundsOf(vertices, &Vertex::position);
}

// The other mesh must not be this one, because its vectors are read while these grow.
void Mesh::append(const Mesh& other) {
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::uint32_t index : other.indices)
        indices.push_back(first + index);
}

void Mesh::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

// The corners must go around the outline, in either direction, since the quad is split along the
// line from a to c.
void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::addRect(const Rect& area, Color color, Vector2 uvBottomLeft, Vector2 uvTopRight) {
    Vector2 low = area.min();
    Vector2 high = area.max();
    addQuad({low, uvBottomLeft, color}, {{low.x, high.y}, {uvBottomLeft.x, uvTopRight.y}, color},
            {high, uvTopRight, color}, {{high.x, low.y}, {uvTopRight.x, uvBottomLeft.y}, color});
}

void Mesh::addSprite(const Sprite& sprite, const Rect& area, Color color) {
    addRect(area, color, sprite.uvAt({0, 0}), sprite.uvAt({1, 1}));
}

void Mesh::addSlicedSprite(const Sprite& sprite, const Rect& area, Color color, float scale, bool fillCenter) {
    const SpriteBorder& border = sprite.border();
    Slices across = slice(area.x, area.width, border.left, border.right, sprite.size().x, scale);
    Slices up = slice(area.y, area.height, border.bottom, border.top, sprite.size().y, scale);

    // One grid of shared vertices, so that no seam can open between the slices.
    auto first = static_cast<std::uint32_t>(vertices.size());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices.push_back({{across.positions[column], up.positions[row]},
                                sprite.uvAt({across.shares[column], up.shares[row]}),
                                color});
        }
    }
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t column = 0; column < 3; ++column) {
            // Slices without a border have no width or height and are skipped, so a sprite with no
            // borders yields just its centre quad.
            bool hasArea =
                across.positions[column] != across.positions[column + 1] && up.positions[row] != up.positions[row + 1];
            std::uint32_t corner = first + row * 4 + column;
            // The vertices lie row by row, four to a row, so corner + 4 is the one above and
            // corner + 5 the one diagonally across. The centre slice uses 5, 9, 10 and 6.
            if (hasArea && (fillCenter || row != 1 || column != 1))
                indices.insert(indices.end(), {corner, corner + 4, corner + 5, corner + 5, corner + 1, corner});
        }
    }
}

void Mesh::addTiledSprite(const Sprite& sprite, const Rect& area, Color color, float scale) {
    // An area without size would lead to a division of zero by zero below.
    if (area.isEmpty())
        return;
    // Tiles are never smaller than a 256th of the area, which bounds the loops even at scale 0.
    Vector2 tile = glm::max(sprite.size() * scale, area.size() / mostRepeats);
    Vector2 tiles = area.size() / tile;
    for (Vector2 cell(0); cell.y < tiles.y; ++cell.y) {
        for (cell.x = 0; cell.x < tiles.x; ++cell.x) {
            // The last tile of a row or column is cut short, not squeezed: 100 units of 40-unit
            // tiles make 2.5, so the third ends at 2.5 and shows half of the sprite.
            Vector2 end = glm::min(cell + 1.f, tiles);
            addRect(Rect::fromCorners(area.min() + cell * tile, area.min() + end * tile), color, sprite.uvAt({0, 0}),
                    sprite.uvAt(end - cell));
        }
    }
}

void Mesh::clip(const Rect& area) {
    if (area.isEmpty())
        return clear();
    // Each normal points into the area, so the four cuts leave only what lies within all sides.
    clip(area.min(), {1, 0});
    clip(area.min(), {0, 1});
    clip(area.max(), {-1, 0});
    clip(area.max(), {0, -1});
}

void Mesh::clip(Vector2 point, Vector2 normal) {
    // Keeps the side the normal points to, and the line itself. The normal's length does not
    // matter, since it cancels out in the fraction of a cut.
    keepInside(*this, [&](const Vertex& vertex) { return glm::dot(vertex.position - point, normal); });
}

void Mesh::wrapTexture() {
    // Measured once for both axes: cutting and shifting along one never widens the range of the
    // other.
    Rect range = boundsOf(vertices, &Vertex::uv);
    for (int axis : {0, 1})
        wrapAxis(*this, axis, range.min()[axis], range.max()[axis]);
}

}  // namespace Platform
