/*
 * Draws one white quad over the rectangle, or none when it is empty.
 */
#include "platform/canvas/graphics/RawImage.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(RawImage);

void RawImage::setUvRect(const Rect& part) {
    uvRect_ = part;
    markMeshDirty();
}

void RawImage::buildMesh(Mesh& mesh) {
    // The vertical coordinate is flipped: the default part runs from (0, 1) to (1, 0).
    if (const Rect& area = rectTransform().rect(); !area.isEmpty())
        mesh.addRect(area, Color::white(), {uvRect_.x, 1 - uvRect_.y}, {uvRect_.max().x, 1 - uvRect_.max().y});
}

}  // namespace Platform
