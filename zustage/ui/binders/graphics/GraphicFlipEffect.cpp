#include "zustage/ui/binders/graphics/GraphicFlipEffect.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(GraphicFlipEffect);

void GraphicFlipEffect::setHorizontal(bool flip) {
    m_Horizontal = flip;
    markMeshDirty();
}

void GraphicFlipEffect::setVertical(bool flip) {
    m_Veritical = flip;
    markMeshDirty();
}

void GraphicFlipEffect::modifyMesh(Mesh& mesh) {
    const Vector2 centre = rectTransform().rect().center();
    for (Vertex& vertex : mesh.vertices) {
        if (m_Horizontal)
            vertex.position.x = 2 * centre.x - vertex.position.x;
        if (m_Veritical)
            vertex.position.y = 2 * centre.y - vertex.position.y;
    }
}

}  // namespace ZuStage
