/*
 * Rebuilds a mesh in local units around the pivot on each draw and leaves position, rotation and
 * flips to the matrix, which worldBounds shares.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace Platform {

REGISTER_COMPONENT(SpriteRenderer);

std::optional<Rect> SpriteRenderer::worldBounds() const {
    // Without a sprite the bounds are an empty rectangle, not nullopt, which would mean that the
    // renderer is never culled.
    return sprite_ ? localArea().transformed(flippedToWorld()) : Rect{};
}

void SpriteRenderer::draw(DrawList& list) {
    if (!sprite_)
        return;
    mesh.clear();
    switch (drawMode_) {
    case DrawMode::Simple: mesh.addSprite(*sprite_, localArea(), color_); break;
    case DrawMode::Sliced: mesh.addSlicedSprite(*sprite_, localArea(), color_, 1 / canvasUnitsPerWorldUnit); break;
    case DrawMode::Tiled: mesh.addTiledSprite(*sprite_, localArea(), color_, 1 / canvasUnitsPerWorldUnit); break;
    }
    list.add(mesh, flippedToWorld(), {.texture = sprite_->texture(), .material = material_.get()});
}

Rect SpriteRenderer::localArea() const {
    Vector2 extent = drawMode_ == DrawMode::Simple ? sprite_->worldSize() : size_;
    // The pivot lands on the origin: extent (4, 2) with pivot (0.5, 0) gives corners (-2, 0) and
    // (2, 2).
    return Rect::fromCorners(-extent * sprite_->pivot(), extent * (1.f - sprite_->pivot()));
}

Matrix SpriteRenderer::flippedToWorld() const {
    Matrix matrix = transform().localToWorld();
    // Negating a local axis mirrors about the pivot, because the pivot is the local origin.
    matrix[0] *= flipX_ ? -1 : 1;
    matrix[1] *= flipY_ ? -1 : 1;
    return matrix;
}

}  // namespace Platform
