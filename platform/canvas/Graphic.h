#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/RectTransform.h"

#include <memory>

namespace Platform {

class Canvas;
class DrawList;
class Texture;

/// Something that a canvas draws in its object's rectangle and that the pointer can hit. A subclass either builds one
/// mesh, which is kept until it is marked dirty, or overrides draw.
class Graphic : public Component {
public:
    static constexpr bool needsRect = true;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// Multiplies the colour. Buttons and state binders work on this one, and leave the colour to the content.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    /// Whether it takes pointer hits.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool takesHits) { raycastTarget_ = takesHits; }
    virtual bool isHit(Vector2 localPoint) const;

    /// The nearest canvas on or above the object, or null.
    Canvas* canvas() const;

    /// The mesh in local space, after its effects.
    const Mesh& mesh();
    /// Called for every change of the rectangle too.
    virtual void markMeshDirty() { meshIsDirty = true; }

    /// Called by the canvas. `inherited` is the tint times the alpha of the groups above, without the colour; draw
    /// with `localToWorld`, not with the transform's own matrix, to shrink with a pressed button.
    virtual void draw(DrawList& list, const Matrix& localToWorld, Color inherited);

protected:
    Graphic() = default;
    explicit Graphic(bool takesHits) : raycastTarget_(takesHits) {}

    /// Fills the empty mesh. The colour is applied when it is drawn.
    virtual void buildMesh(Mesh& /*mesh*/) {}
    virtual const Texture* meshTexture() const { return nullptr; }

    /// For when the sizes that the graphic asks of a layout have changed.
    void markLayoutDirty();

    /// An override must call these.
    void onEnable() override;
    void onDisable() override;
    void onRectChanged() override;

private:
    Color color_;
    Color tint_;
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;

    Mesh mesh_;
    Rect meshBounds;
    bool meshIsDirty = true;

    DESCRIBE_FIELDS(Graphic, (Component), color_, material_, raycastTarget_)
};

/// Changes the mesh of the graphic on the same object each time that is built.
class MeshEffect : public Component {
public:
    virtual void modifyMesh(Mesh& mesh) = 0;

protected:
    void markMeshDirty();

    void onEnable() override { markMeshDirty(); }
    void onDisable() override { markMeshDirty(); }

    DESCRIBE_FIELDS(MeshEffect, (Component))
};

/// A component that makes its object's graphics, and those beneath, look larger or smaller. Transforms, layout and hit
/// areas stay as they are.
class IDrawScale {
public:
    /// About the centre of the object's rectangle.
    virtual float drawScale() const = 0;

protected:
    ~IDrawScale() = default;
};

}  // namespace Platform
