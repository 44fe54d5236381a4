#pragma once

#include "game/Prelude.h"
#include "platform/render/Camera.h"

#include <optional>

namespace Kestin::Orvale {

/// Turns the held pointer into the vertical movement of a camera.
class CameraDrag {
public:
    /// Once a frame: the world units that the camera should rise by, or nothing while the pointer is not held.
    std::optional<float> step(const Camera& camera);
    /// For the frames in which `step` is not called, so that what the pointer did meanwhile makes no jump.
    void release() { dragOrigin.reset(); }

private:
    std::optional<Vector2> dragOrigin;  // in pixels
};

}  // namespace Kestin::Orvale
