#pragma once

#include "platform/scene/Geometry.h"
#include "platform/scene/Transform.h"

#include <span>

namespace Platform {

/// A box in the world that takes pointer hits, when it is seen by a camera with a ColliderRaycaster.
class BoxCollider2D : public Component {
public:
    ~BoxCollider2D() override;

    /// The active and enabled colliders, in the order of their enabling.
    static std::span<BoxCollider2D* const> all();

    Vector2 size() const { return size_; }
    void setSize(Vector2 size) { size_ = size; }
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset) { offset_ = offset; }

    /// In local space.
    Rect area() const { return Rect::fromCorners(offset_ - size_ / 2.f, offset_ + size_ / 2.f); }
    bool contains(Vector2 worldPoint) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vector2 size_{1};
    Vector2 offset_{0};

    DESCRIBE_FIELDS(BoxCollider2D, (Component), size_, offset_)
};

/// Lets the pointer hit the colliders that the camera on the same object sees.
class ColliderRaycaster : public Component {
public:
    bool hitsLayer(int layer) const { return (eventMask_ >> layer & 1) != 0; }

private:
    int eventMask_ = -1;  // one bit for each layer

    DESCRIBE_FIELDS(ColliderRaycaster, (Component), eventMask_)
};

}  // namespace Platform
