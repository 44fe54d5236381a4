/*
 * Finds the outline of a triangle mesh and attaches a quad, fading to transparent, to each slanted
 * edge of it. A first pass over the triangles cancels out edges that two of them share; a second
 * adds rims to what remains. The rims are appended only after the first pass, so they never count
 * as edges themselves. Positions must already be in screen pixels, since both the tolerance and
 * the rim's width are.
 */
#include "platform/render/EdgeSmoothing.h"

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// The corners of a triangle, by index: two on the edge and the one across from it.
struct Edge {
    std::uint32_t from, to, opposite;
};

bool isSlanted(Vector2 from, Vector2 to) {
    constexpr float tolerance = 0.01f;  // pixels
    // Level and upright edges fail this, and so do edges of no length, which could not be
    // normalised later.
    return std::abs(from.x - to.x) > tolerance && std::abs(from.y - to.y) > tolerance;
}

bool isPainted(const Texture& texture, Vector2 uv) {
    // Coordinates outside the texture belong to repeats that are not wrapped yet, so there is no
    // pixel to look up and the edge counts as painted.
    if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1))
        return true;
    // At u 1 the product equals the width, one past the last column.
    int x = std::min(static_cast<int>(uv.x * static_cast<float>(texture.width())), texture.width() - 1);
    int y = std::min(static_cast<int>(uv.y * static_cast<float>(texture.height())), texture.height() - 1);
    return texture.pixel(x, y).a >= 128;
}

/// Art that only touches its frame here and there is left alone: a rim would smear those spots.
bool isPaintedAlong(const Texture& texture, Vector2 from, Vector2 to) {
    return isPainted(texture, glm::mix(from, to, 0.25f)) && isPainted(texture, glm::mix(from, to, 0.6f));
}

}  // namespace

void smoothEdges(Mesh& mesh, const Texture* texture) {
    // Static to keep its memory between calls, so this must not run on two threads at once.
    static std::vector<Edge> outer;
    outer.clear();
    auto position = [&](std::uint32_t index) { return mesh.vertices[index].position; };

    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::uint32_t* corners = &mesh.indices[first];
        for (int side = 0; side < 3; ++side) {
            Edge edge{corners[side], corners[(side + 1) % 3], corners[(side + 2) % 3]};
            Vector2 from = position(edge.from);
            Vector2 to = position(edge.to);
            if (!isSlanted(from, to))
                continue;
            // Edges are compared by position, not index, because neighbouring triangles may have
            // their own copies of a corner.
            auto twin = std::find_if(outer.rbegin(), outer.rend(), [&](const Edge& other) {
                return (position(other.from) == to && position(other.to) == from) ||
                       (position(other.from) == from && position(other.to) == to);
            });
            if (twin == outer.rend())
                outer.push_back(edge);
            else
                outer.erase(std::next(twin).base());
        }
    }

    for (const Edge& edge : outer) {
        Vertex from = mesh.vertices[edge.from];
        Vertex to = mesh.vertices[edge.to];
        if (texture && !isPaintedAlong(*texture, from.uv, to.uv))
            continue;
        Vector2 along = glm::normalize(to.position - from.position);
        Vector2 outward(along.y, -along.x);
        // The rim must point away from the triangle whatever its winding. From (0, 0) to (3, 4)
        // with the third corner at (4, 0), outward starts as (0.8, -0.6), the dot product is 3.2,
        // and it flips to (-0.8, 0.6).
        if (glm::dot(outward, position(edge.opposite) - from.position) > 0)
            outward = -outward;
        mesh.addQuad(from, to, {to.position + outward, to.uv, to.color.withAlpha(0)},
                     {from.position + outward, from.uv, from.color.withAlpha(0)});
    }
}

}  // namespace Platform
