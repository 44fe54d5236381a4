/*
 * Turns meshes into screen-space triangles grouped by texture. Each added mesh is tinted,
 * transformed, culled, smoothed, clipped and wrapped in a scratch copy, and then appended to a
 * batch chosen so that nothing changes its place in the visible order. The current view and the
 * clip stack shape what is added after them, not what is already in the list. A frame starts with
 * a reset, which keeps the memory of old batches for reuse.
 */
#include "platform/render/DrawList.h"

#include "platform/render/EdgeSmoothing.h"
#include "platform/render/Material.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

/// Between 0 and 1; what is not a number becomes 0.
float saturated(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;
}

// Rounds to the nearest step, and needs a value from 0 to 1: 0.5 becomes 128.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(value * 255 + 0.5f);
}

/// With alpha multiplied in, a colour that keeps its light but hides nothing is additive: one blend mode serves both.
Pixel premultiplied(Color color, float additive) {
    // White at alpha 0.5 becomes 128, 128, 128 with alpha 128 when it covers, and the same colour
    // with alpha 0 when it is fully additive.
    float alpha = saturated(color.a);
    return {toByte(saturated(color.r) * alpha), toByte(saturated(color.g) * alpha), toByte(saturated(color.b) * alpha),
            toByte(alpha * (1 - additive))};
}

bool hides(const DrawList::Batch& batch, const Rect& bounds) {
    return batch.bounds.overlaps(bounds) &&
           std::any_of(batch.covered.rbegin(), batch.covered.rend(), [&](auto& area) { return area.overlaps(bounds); });
}

}  // namespace

void DrawList::reset(Vector2 screenSize) {
    screen = Rect::fromCorners({0, 0}, screenSize);
    fill(Color::black());
    setView(Matrix(1));
}

void DrawList::fill(Color color) {
    if (color.a >= 1) {
        background_ = color;
        batchCount = 0;
        return;
    }
    Mesh veil;
    veil.addRect(screen, color);
    // The veil is in screen pixels, so the view is set aside by hand; setView would also drop the
    // clips.
    Matrix world = std::exchange(view, Matrix(1));
    add(veil, Matrix(1));
    view = world;
}

void DrawList::setView(const Matrix& worldToScreen) {
    view = worldToScreen;
    clips.clear();
}

float DrawList::pixelsPerUnit(const Matrix& localToWorld) const {
    Matrix toScreen = view * localToWorld;
    // The longer axis counts under uneven scaling: a scale of 2 by 3 gives 3.
    return std::max(glm::length(Vector2(toScreen[0])), glm::length(Vector2(toScreen[1])));
}

bool DrawList::isVisible(const Rect& area, const Matrix& localToWorld) const {
    return area.transformed(view * localToWorld).overlaps(visibleArea());
}

void DrawList::add(const Mesh& mesh, const Matrix& localToWorld, const Paint& paint) {
    const MaterialEffect effect = paint.material ? MaterialEffect(*paint.material) : MaterialEffect();
    Color tint = paint.tint * effect.tint;
    tint.a *= effect.alpha;
    if (mesh.empty() || tint.a <= 0)
        return;

    Matrix toScreen = view * localToWorld;
    Vector2 right(toScreen[0]);
    Vector2 up(toScreen[1]);
    Vector2 origin(toScreen[3]);
    // Tiling is anchored at the bottom of the texture, where v is 1: with tiling 2 and no offset,
    // v 1 stays 1 and v 0 becomes -1.
    Vector2 uvOrigin(effect.offset.x, 1 - effect.tiling.y - effect.offset.y);
    bool anyOpacity = false;
    scratch = mesh;
    for (Vertex& vertex : scratch.vertices) {
        vertex.position = origin + right * vertex.position.x + up * vertex.position.y;
        vertex.uv = uvOrigin + vertex.uv * effect.tiling;
        anyOpacity |= vertex.color.a > 0;
    }

    Rect bounds = scratch.bounds().intersection(visibleArea());
    if (!anyOpacity || !(bounds.width > 0 && bounds.height > 0))
        return;
    // This has to follow the transform, because the rim is one pixel wide, and precede the clip,
    // which must cut the rim too.
    smoothEdges(scratch, paint.texture);
    if (!clips.empty())
        scratch.clip(clips.back());
    if (paint.texture)
        scratch.wrapTexture();
    if (scratch.empty())
        return;

    // The reference holds only until the next call of batchFor, which may move the batches.
    Batch& batch = batchFor(paint.texture, bounds);
    auto first = static_cast<std::uint32_t>(batch.vertices.size());
    float additive = paint.additive ? 1 : saturated(effect.additive);
    for (const Vertex& vertex : scratch.vertices) {
        batch.vertices.push_back({vertex.position,
                                  {saturated(vertex.uv.x), saturated(vertex.uv.y)},
                                  premultiplied(vertex.color * tint, additive)});
    }
    for (std::uint32_t index : scratch.indices)
        batch.indices.push_back(first + index);
}

void DrawList::pushClip(const Rect& area, const Matrix& localToWorld) {
    // A nested clip is cut to the one around it, so it can only shrink the visible area.
    clips.push_back(area.transformed(view * localToWorld).intersection(visibleArea()));
}

void DrawList::popClip() {
    if (clips.empty())
        throw ZuEngine::InvalidOperationException("There is no clip to pop.");
    clips.pop_back();
}

DrawList::Batch& DrawList::batchFor(const Texture* texture, const Rect& bounds) {
    // The earliest batch that will do: that leaves the most room for the meshes that come on top of this one.
    Batch* chosen = nullptr;
    // Walks from the newest batch to the oldest and stops at the first that overlaps the bounds,
    // since joining anything older would put the mesh beneath it. That batch itself still
    // qualifies, as its new triangles are drawn last. With batches of textures A and B, a mesh of
    // A joins the first unless it overlaps B; then it starts a third.
    for (std::size_t index = batchCount; index-- > 0;) {
        if (batches_[index].texture == texture)
            chosen = &batches_[index];
        if (index == 0 || hides(batches_[index], bounds))
            break;
    }

    if (!chosen) {
        if (batchCount == batches_.size())
            batches_.emplace_back();
        chosen = &batches_[batchCount++];
        chosen->texture = texture;
        chosen->vertices.clear();
        chosen->indices.clear();
        chosen->covered.clear();
        // A reused entry still has its old bounds, which must not be united with the new ones.
        chosen->bounds = bounds;
    }
    chosen->covered.push_back(bounds);
    chosen->bounds = chosen->bounds.united(bounds);
    return *chosen;
}

}  // namespace Platform
