#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Geometry.h"

#include <memory>

namespace Platform {

/// How many canvas units one world unit covers under the tower's camera.
inline constexpr float canvasUnitsPerWorldUnit = 960 / (2 * 8.55f);

/// The edges of a nine-slice picture that keep their size.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture: a region of a texture with a size, a pivot and a border. Lengths are in canvas units.
class Sprite : public Asset {
public:
    struct Shape {
        PixelRect region;
        float pixelsPerUnit = 1;
        Vector2 pivot{0.5f, 0.5f};  // a share of the size, from the bottom left
        SpriteBorder border;
    };

    /// The whole texture, one pixel to the unit.
    explicit Sprite(std::shared_ptr<const Texture> texture);
    Sprite(std::shared_ptr<const Texture> texture, const Shape& shape);

    const Texture* texture() const { return texture_.get(); }
    const PixelRect& region() const { return shape.region; }
    Vector2 pivot() const { return shape.pivot; }
    const SpriteBorder& border() const { return shape.border; }
    bool hasBorder() const { return shape.border != SpriteBorder{}; }

    Vector2 size() const;
    Vector2 worldSize() const { return size() / canvasUnitsPerWorldUnit; }

    /// The texture coordinates of a point of the picture, (0, 0) being its bottom left and (1, 1) its top right.
    Vector2 uvAt(Vector2 share) const;

private:
    std::shared_ptr<const Texture> texture_;
    Shape shape;
};

}  // namespace Platform
