#pragma once

#include "platform/canvas/Graphic.h"

namespace ZuStage {

/// Mirrors the graphic on its object about the centre of its rectangle.
class GraphicFlipEffect : public Platform::MeshEffect {
public:
    bool horizontal() const { return m_Horizontal; }
    void setHorizontal(bool flip);
    bool vertical() const { return m_Veritical; }
    void setVertical(bool flip);

    void modifyMesh(Platform::Mesh& mesh) override;

private:
    bool m_Horizontal = false;
    bool m_Veritical = false;

    DESCRIBE_FIELDS(GraphicFlipEffect, (Platform::MeshEffect), m_Horizontal, m_Veritical)
};

}  // namespace ZuStage
