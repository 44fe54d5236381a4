#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <memory>

namespace Platform {

/// Draws a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };
    BOOST_DESCRIBE_NESTED_ENUM(DrawMode, Simple, Sliced, Tiled)

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode mode) { drawMode_ = mode; }
    /// What a sliced or tiled sprite covers, in world units. A simple one has its own size.
    Vector2 size() const { return size_; }
    void setSize(Vector2 size) { size_ = size; }

    /// Flips mirror the picture about its pivot.
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

    std::optional<Rect> worldBounds() const override;
    void draw(DrawList& list) override;

private:
    Rect localArea() const;
    Matrix flippedToWorld() const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Material> material_;
    Color color_;
    DrawMode drawMode_ = DrawMode::Simple;
    Vector2 size_{1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
    Mesh mesh;  // kept only for its memory

    DESCRIBE_FIELDS(SpriteRenderer, (Renderer), sprite_, material_, color_, drawMode_, size_, flipX_, flipY_)
};

}  // namespace Platform
