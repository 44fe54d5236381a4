#pragma once

#include "platform/animation/skeleton/Skeleton.h"
#include "platform/canvas/Graphic.h"

namespace Platform {

/// An animated figure on a canvas, with its origin at the rectangle's pivot. The rectangle does not size it, and takes
/// no pointer hits unless told to.
class CanvasSkeleton : public Graphic, public Skeleton {
public:
    CanvasSkeleton() : Graphic(false) {}

    Color color() const override { return Graphic::color(); }
    void setColor(Color color) override { Graphic::setColor(color); }

    void draw(DrawList& list, const Matrix& localToWorld, Color inherited) override;

private:
    void onCreate() override { playStartingAnimation(); }
    void onAnimate() override { advance(); }

    DESCRIBE_FIELDS(CanvasSkeleton, (Graphic, Skeleton))
};

}  // namespace Platform
