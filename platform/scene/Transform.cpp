/*
 * Keeps the links between parents and children and turns local poses into world poses. The local
 * position, rotation and scale are what is stored; the world matrix is derived from them when
 * asked for and cached. A setter marks the matrices of the whole branch stale, and the next reader
 * rebuilds those it needs from the topmost stale ancestor down. World setters convert to local
 * values through the parent, so they depend on the links being up to date.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Scene.h"
#include "zuengine/foundation/core/Exceptions.h"

namespace Platform {
namespace {

// Gives 0 instead of infinity for a vanishing axis: (2, 0, 4) becomes (0.5, 0, 0.25). setParent
// also reads that 0 as the sign that an axis cannot be compensated.
Vector3 reciprocal(Vector3 scale) {
    const auto invert = [](float value) { return std::abs(value) < 1e-12f ? 0.f : 1 / value; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

}  // namespace

Transform& Transform::root() {
    return parent_ ? parent_->root() : *this;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isChildOf(ancestor));
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_)
        return;
    if (!isAlive() || (parent && !parent->isAlive()))
        throwMissingEntity();
    if (parent && parent->isChildOf(*this))
        throw ZuEngine::InvalidOperationException(sceneObject().path() + " cannot be put beneath itself.");

    // The world pose has to be read while the old parent is still linked. The checks above come
    // before any change, so a refused move leaves the tree as it was.
    const Vector3 oldPosition = position();
    const Quaternion oldRotation = rotation();
    const Vector3 oldScale = worldScale();
    SceneObject& object = sceneObject();
    SceneObject* oldParent = object.parentObject();
    // A new root answers for its own scene, so it takes over the old root's name before the link
    // is cut.
    if (!parent)
        object.sceneName_ = object.sceneName();

    unlink();
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);
    else
        Scene::instance().setIsRoot(object, true);
    // unlink has counted the change for the old ancestors; this counts it for the new ones.
    object.markSubtreeChanged();
    markMoved();
    followParent();
    if (keepWorldPose) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        // Beneath a parent that is scaled to nothing, no scale would do: keep ours for when it grows again.
        const Vector3 inverse = parent ? reciprocal(parent->worldScale()) : Vector3(1);
        // With an old world scale of (2, 2, 2) beneath a parent of (4, 4, 0), x and y become 0.5
        // and z keeps its local value.
        setLocalScale(glm::mix(oldScale * inverse, localScale_, glm::equal(inverse, Vector3(0))));
    }

    // Hooks run from here on, when links and pose are final.
    object.refreshActive();
    if (object.activeInHierarchy())
        for (SceneObject* moved : object.subtree(false))
            moved->notify(&Component::onParentChanged, false);
    if (oldParent)
        oldParent->notify(&Component::onChildrenChanged, true);
    if (parent)
        parent->sceneObject().notify(&Component::onChildrenChanged, true);
}

// Leaves the transform neither a child nor a root, so the caller must link it again or destroy it.
// The change is counted first, while the old ancestors can still be reached.
void Transform::unlink() {
    sceneObject().markSubtreeChanged();
    if (parent_)
        std::erase(parent_->children_, this);
    else
        Scene::instance().setIsRoot(sceneObject(), false);
    parent_ = nullptr;
}

Transform& Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        throw ZuEngine::IndexOutOfRangeException(sceneObject().path() + " has no child " + std::to_string(index));
    return *children_[index];
}

// For "Panel/Row" it looks for a child "Panel" and asks that one for "Row". If the first "Panel"
// has no "Row", later siblings of the same name are tried.
Transform* Transform::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_)
        if (child->name() == path.substr(0, slash))
            if (Transform* found = slash == path.npos ? child : child->find(path.substr(slash + 1)))
                return found;
    return nullptr;
}

int Transform::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

// The index is the place after the move: in A, B, C, moving A to 2 gives B, C, A. Roots are left
// alone.
void Transform::setSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    index = std::clamp(index, 0, parent_->childCount() - 1);
    if (siblings[index] == this)
        return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    sceneObject().markSubtreeChanged();
    parent_->sceneObject().notify(&Component::onChildrenChanged, true);
}

void Transform::setLocalPosition(Vector3 position) {
    if (std::exchange(localPosition_, position) != position)
        markMoved();
}

void Transform::setLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation_, rotation) != rotation)
        markMoved();
}

void Transform::setLocalScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale)
        markMoved();
}

void Transform::setPosition(Vector3 position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// The conjugate is the inverse of a unit quaternion, so rotation() multiplies back to the value
// given.
void Transform::setRotation(Quaternion rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

const Matrix& Transform::localToWorld() const {
    if (worldIsStale) {
        Matrix local = localRotation_ == noRotation ? Matrix(1) : glm::mat4_cast(localRotation_);
        // Scaling the columns of the rotation applies scale first, then rotation, then position.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale_[axis];
        local[3] = Vector4(localPosition_, 1);
        world = parent_ ? parent_->localToWorld() * local : local;
        worldIsStale = false;
        // Counts rebuilds, not moves, so several moves between two reads raise it once. That is
        // why worldVersion calls localToWorld first.
        ++version;
    }
    return world;
}

Matrix Transform::worldToLocal() const {
    // Undoes position, rotation and scale in that order: at position 1 with scale 2, a parent's x
    // of 5 becomes 4, then 2. Nothing is cached, so each call climbs to the root.
    const Matrix fromParent = glm::scale(Matrix(1), reciprocal(localScale_)) *
                              glm::translate(glm::mat4_cast(glm::conjugate(localRotation_)), -localPosition_);
    return parent_ ? fromParent * parent_->worldToLocal() : fromParent;
}

std::uint32_t Transform::worldVersion() const {
    localToWorld();
    return version;
}

void Transform::markMoved() {
    // A stale transform has only stale descendants, because reading one rebuilds its ancestors
    // too, so the walk can stop here.
    if (std::exchange(worldIsStale, true))
        return;
    for (Transform* child : children_)
        child->markMoved();
}

void Transform::makeChildrenFollow() {
    // Goes by index and reads the size each time, so it holds no iterator that a change to the
    // list could invalidate.
    for (std::size_t index = 0; index < children_.size(); ++index)
        children_[index]->followParent();
}

}  // namespace Platform
