/*
 * Picture elements whose setters each write one property and keep no copy in a field of their own.
 * Colour comes from the common base, and the flipping and scaling variants add their keys to those
 * of a sprite.
 */
#pragma once

#include "platform/scene/Geometry.h"
#include "zustage/ui/core/UIElement.h"

#include <memory>
#include <string>
#include <utility>

namespace Platform {
// Declaring the class is enough here, since the header only passes a `shared_ptr` to it; the
// source file includes the full type.
class Sprite;
}

namespace ZuStage {

class ColorElement : public UIElement {
public:
    void setColor(Platform::Color color) { setProperty(BinderProperty::color, color); }
};

/// A picture, given by its name or as a loaded sprite.
class SpriteElement : public ColorElement {
public:
    SpriteElement() = default;
    explicit SpriteElement(std::string spriteName) { setSpriteName(std::move(spriteName)); }

    void setSpriteName(std::string name) { setProperty(BinderProperty::spriteName, std::move(name)); }
    // Uses another key than `setSpriteName`, so neither setter overwrites the other's property.
    void setSprite(std::shared_ptr<Platform::Sprite> sprite);
    void setFill(float amount) { setProperty(BinderProperty::fillPercent, amount); }
};

class FlippableSpriteElement : public SpriteElement {
public:
    using SpriteElement::SpriteElement;

    void setFlipX(bool flipped) { setProperty(BinderProperty::flipX, flipped); }
    void setFlipY(bool flipped) { setProperty(BinderProperty::flipY, flipped); }
};

class ScaleSpriteElement : public SpriteElement {
public:
    using SpriteElement::SpriteElement;

    void setScaleX(float scale) { setProperty(BinderProperty::scaleX, scale); }
    void setScaleY(float scale) { setProperty(BinderProperty::scaleY, scale); }
};

/// A world sprite that is drawn to a fraction of its size.
class FillableSpriteElement : public UIElement {
public:
    // The two directions have separate keys, so setting one fill leaves the other as it was.
    void setFillHorizontal(float fill) { setProperty(BinderProperty::spriteFillHorizontal, fill); }
    void setFillVertical(float fill) { setProperty(BinderProperty::spriteFillVertical, fill); }
};

}  // namespace ZuStage
