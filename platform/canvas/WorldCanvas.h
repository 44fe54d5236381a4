#pragma once

#include "platform/canvas/Canvas.h"

namespace Platform {

/// A canvas among the sprites of the world, which like them is measured in canvas units. It promises to draw only
/// inside its rectangle, and so costs nothing while that is out of sight.
class WorldCanvas final : public Canvas {
public:
    WorldCanvas() : Canvas(Mode::World) {}

    std::optional<Rect> worldBounds() const override;

private:
    void onCreate() override;
};

}  // namespace Platform
