#include "platform/canvas/graphics/RawImage.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(RawImage);

void RawImage::buildMesh(Mesh& mesh) {
    if (const Rect& area = rectTransform().rect(); !area.isEmpty())
        mesh.addRect(area, Color::white());
}

}  // namespace Platform
