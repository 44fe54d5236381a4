/*
 * Finds transforms by name or position among the children, builds paths, and places one transform
 * in relation to another. Two of the name searches share a queue that visits the tree level by
 * level, while findChildSiblingFirst recurses to a limited depth. A search without a match gives
 * null.
 */
#include "zustage/services/util/TransformExtension.h"

#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/util/SceneObjectExtension.h"

#include <deque>

namespace ZuStage {

using namespace Platform;

namespace TransformExtension {
namespace {

// Tests children as they are queued, so the shallowest match wins and, within a level, the
// earliest. The parent itself is not tested.
template <class Predicate>
Transform* findLevelByLevel(const Transform& parent, Predicate matches) {
    for (std::deque<const Transform*> queue{&parent}; !queue.empty(); queue.pop_front()) {
        for (Transform* child : queue.front()->children()) {
            if (matches(*child))
                return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

}  // namespace

// With children P and X, where P has another X below it, the direct child X is returned.
Transform* findChildDepthFirst(const Transform& parent, std::string_view name) {
    return findLevelByLevel(parent, [name](const Transform& candidate) { return candidate.name() == name; });
}

Transform* findChildSiblingFirst(const Transform& parent, std::string_view name, int depth) {
    for (Transform* child : parent.children()) {
        if (child->name() == name)
            return child;
    }
    // A depth of 1 covers the direct children only, and anything lower does the same.
    if (depth <= 1)
        return nullptr;
    // Each child's branch is searched to its full depth before the next, so with depth 3 a
    // great-grandchild under the first child wins over a grandchild under the second.
    for (const Transform* child : parent.children()) {
        if (Transform* found = findChildSiblingFirst(*child, name, depth - 1))
            return found;
    }
    return nullptr;
}

Transform* findChildContainsName(Transform& transform, std::string_view name) {
    const auto matches = [name](const Transform& candidate) { return candidate.name().find(name) != name.npos; };
    // The starting transform counts too and comes before everything below it.
    return matches(transform) ? &transform : findLevelByLevel(transform, matches);
}

std::vector<Transform*> getAllChildren(const Transform& transform) {
    return transform.children();
}

std::vector<SceneObject*> getAllChildren(const SceneObject& object) {
    return SceneObjectExtension::getChildren(object);
}

Transform* getActiveChild(const Transform& transform, int index) {
    int passed = 0;
    for (Transform* child : transform.children()) {
        // The count advances only on active children: with on, off, on, index 1 gives the third
        // child. A negative index, or one past the last active child, gives null.
        if (child->sceneObject().activeSelf() && passed++ == index)
            return child;
    }
    return nullptr;
}

std::string fullPath(const Transform& transform) {
    // Climbs to the root first, so names read from the top down: B under A gives "A\B".
    return transform.parent() ? fullPath(*transform.parent()) + '\\' + transform.name() : transform.name();
}

SceneObject& addChild(Transform& parent, SceneObject& child) {
    // The parent is set first so that the zeroed position and rotation are relative to it. The
    // child's scale is not reset here.
    child.transform().setParent(&parent);
    child.transform().setLocalPosition(Vector3(0));
    child.transform().setLocalRotation(noRotation);
    return child;
}

void fitRectTransform(RectTransform& self, const RectTransform* target) {
    if (!target) {
        ZuEngine::LogUtil::logError("Fitting to a null RectTransform");
        return;
    }
    // The anchors go first, because changing them moves the rectangle.
    self.setAnchors(Vector2(0.5f), Vector2(0.5f));
    self.setPivot(target->pivot());
    // With both anchors at one point nothing stretches with the parent, so the size delta is the
    // size itself.
    self.setSizeDelta(target->rect().size());
    self.setPosition(target->position());
    self.setRotation(target->rotation());
    // Divides out the parent's scale to match the target in the world: a target scale of 6 under a
    // parent of 3 needs a local 2.
    self.setLocalScale(target->worldScale() / (self.parent() ? self.parent()->worldScale() : Vector3(1)));
}

}  // namespace TransformExtension

// Position and rotation are set in world space but the scale is local, so the size in the world
// depends on the parent of the transform pasted to.
void TransformHolder::pasteTo(Transform& transform) const {
    transform.setPosition(_position);
    transform.setRotation(_rotation);
    transform.setLocalScale(_localScale);
}

}  // namespace ZuStage
