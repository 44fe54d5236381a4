#pragma once

#include "platform/render/Renderer.h"
#include "platform/text/Label.h"

namespace Platform {

/// Rich text among the sprites of the world. Like a sprite it is measured in canvas units, font size included. Its box
/// is centred on the object; by default the box is a point, about which one unwrapped line is aligned.
class WorldText : public Renderer, public Label {
public:
    WorldText();

    Color color() const override { return color_; }
    void setColor(Color color) override { color_ = color; }

    Vector2 size() const { return size_; }
    void setSize(Vector2 size) { size_ = size; }

    std::optional<Rect> worldBounds() const override;
    void draw(DrawList& list) override;

protected:
    Rect textBox() const override { return Rect::fromCorners(-size_ / 2.f, size_ / 2.f); }

private:
    Matrix unitsToWorld() const;

    Color color_;
    Vector2 size_{0, 0};

    DESCRIBE_FIELDS(WorldText, (Renderer, Label), color_, size_)
};

}  // namespace Platform
