/*
 * Builds a graphic's mesh only when it is needed and hands it to the draw list. Changes merely set
 * a flag; the next call of mesh() rebuilds, applies the enabled effects in turn and measures the
 * result.
 */
#include "platform/canvas/Graphic.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/render/DrawList.h"

namespace Platform {

bool Graphic::isHit(Vector2 localPoint) const {
    return rectTransform().rect().contains(localPoint);
}

Canvas* Graphic::canvas() const {
    return getComponentInParent<Canvas>(true);
}

const Mesh& Graphic::mesh() {
    // The flag is cleared before building, so a change marked during the build leads to another
    // one next time.
    if (std::exchange(meshIsDirty, false)) {
        mesh_.clear();
        buildMesh(mesh_);
        for (MeshEffect* effect : sceneObject().getComponents<MeshEffect>())
            if (effect->isActiveAndEnabled())
                effect->modifyMesh(mesh_);
        meshBounds = mesh_.bounds();
    }
    return mesh_;
}

void Graphic::draw(DrawList& list, const Matrix& localToWorld, Color inherited) {
    const Color shown = color_ * inherited;
    // The order of the tests matters: mesh() brings `meshBounds` up to date before isVisible()
    // reads it, and a fully transparent graphic builds nothing.
    if (shown.a > 0 && !mesh().empty() && list.isVisible(meshBounds, localToWorld))
        list.add(mesh_, localToWorld, {.texture = meshTexture(), .tint = shown, .material = material_.get()});
}

void Graphic::markLayoutDirty() {
    Layout::markDirty(*this);
}

void Graphic::onEnable() {
    markMeshDirty();  // the rectangle may have changed unheard while the object was inactive
    markLayoutDirty();
}

void Graphic::onDisable() {
    markLayoutDirty();
}

void Graphic::onRectChanged() {
    markMeshDirty();
    markLayoutDirty();
}

void MeshEffect::markMeshDirty() {
    if (Graphic* graphic = getComponent<Graphic>())
        graphic->markMeshDirty();
}

}  // namespace Platform
