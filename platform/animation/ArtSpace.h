#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Transform.h"

namespace Platform {

/// Figures and effects are authored in canvas units wherever they are shown. This places them on a world object.
inline Matrix artToWorld(const Transform& transform) {
    Matrix matrix = transform.localToWorld();
    matrix[0] /= canvasUnitsPerWorldUnit;
    matrix[1] /= canvasUnitsPerWorldUnit;
    return matrix;
}

}  // namespace Platform
