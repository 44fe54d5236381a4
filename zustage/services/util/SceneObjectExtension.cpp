/*
 * Collects objects below a scene object and copies settings between objects. The searches for
 * descendants and tags build on the object's subtree, which begins with the object itself, and the
 * pointers they return own nothing. The copying functions take handles and check both before
 * touching either.
 */
#include "zustage/services/util/SceneObjectExtension.h"

#include "platform/scene/RectTransform.h"

namespace ZuStage::SceneObjectExtension {

using namespace Platform;

std::vector<SceneObject*> getChildren(const SceneObject& object) {
    std::vector<SceneObject*> children;
    for (const Transform* child : object.transform().children())
        children.push_back(&child->sceneObject());
    return children;
}

std::vector<SceneObject*> getAllDescendants(const SceneObject& object) {
    std::vector<SceneObject*> objects = object.subtree();
    // The first entry is the object itself, which is not its own descendant.
    objects.erase(objects.begin());
    return objects;
}

std::vector<Transform*> getAllDescendants(const Transform& transform) {
    std::vector<Transform*> transforms;
    for (const SceneObject* object : getAllDescendants(transform.sceneObject()))
        transforms.push_back(&object->transform());
    return transforms;
}

std::vector<Transform*> getChildWithTag(const Transform& transform, std::string_view tag) {
    std::vector<Transform*> tagged = getAllDescendants(transform);
    // Filters in place, which keeps the depth-first order; the starting transform is never among
    // the results.
    std::erase_if(tagged, [tag](const Transform* candidate) { return candidate->sceneObject().tag() != tag; });
    return tagged;
}

bool isDescendantOf(const Transform& descendant, const Transform& ancestor) {
    return &descendant != &ancestor && descendant.isChildOf(ancestor);
}

void setLayerRecursive(SceneObject& object, int layer) {
    // The subtree includes the object, so its own layer changes too.
    for (SceneObject* member : object.subtree())
        member->setLayer(layer);
}

void copyPasteTransform(Handle<Transform> source, Handle<Transform> target, bool setParent, bool copyLayer) {
    if (!source || !target)
        return;
    // Only the target's own object changes layer; its children keep theirs.
    if (copyLayer)
        target->sceneObject().setLayer(source->sceneObject().layer());
    // The parent comes before the pose, because the local values below are relative to it and
    // would mean another place under another parent.
    if (setParent)
        target->setParent(source->parent());

    const RectTransform* from = source->asRect();
    RectTransform* to = target->asRect();
    // Both must be rectangles for the layout to be copied; otherwise the plain local position is.
    // Pivot and anchors go first, since the anchored position and the size delta are measured
    // against them.
    if (from && to) {
        to->setPivot(from->pivot());
        to->setAnchors(from->anchorMin(), from->anchorMax());
        to->setAnchoredPosition(from->anchoredPosition());
        to->setSizeDelta(from->sizeDelta());
    } else {
        target->setLocalPosition(source->localPosition());
    }
    target->setLocalRotation(source->localRotation());
    target->setLocalScale(source->localScale());
}

void copyPasteTransform(Handle<SceneObject> source, Handle<SceneObject> target, bool setParent, bool copyLayer) {
    // Checked here as well, because the transforms are reached through the handles before the
    // other overload can test anything.
    if (source && target)
        copyPasteTransform(source->transform(), target->transform(), setParent, copyLayer);
}

}  // namespace ZuStage::SceneObjectExtension
