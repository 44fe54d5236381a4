#pragma once

#include "platform/animation/skeleton/Skeleton.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Platform {

/// An animated figure in the world, with its origin at the object's position.
class WorldSkeleton : public Renderer, public Skeleton {
public:
    Color color() const override { return color_; }
    void setColor(Color color) override { color_ = color; }

    std::optional<Rect> worldBounds() const override;
    void draw(DrawList& list) override;

private:
    void onCreate() override { playStartingAnimation(); }
    void onAnimate() override { advance(); }

    Color color_;
    std::shared_ptr<Material> material;

    DESCRIBE_FIELDS(WorldSkeleton, (Renderer, Skeleton), color_, material)
};

}  // namespace Platform
