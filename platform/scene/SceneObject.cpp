/*
 * Builds the nodes of the scene tree, switches them on and off, and takes them down again. The
 * Scene owns each object, while the parent links live in the transforms, so a question about
 * parent, root or path goes through transform_. A change of activity first settles the flags of
 * the subtree and then lets the components react, and a change of structure raises a version
 * number on each object up to the root. Destruction runs the hooks first, then unlinks and marks
 * the subtree and buries it, so pointers held by running code stay readable until the end of the
 * frame.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "zuengine/foundation/core/Exceptions.h"

namespace Platform {
namespace {

// The starting object is listed even if it is inactive; only the children are tested. If A has the
// children B (switched off, with a child C) and D, the walk gives A, D without inactive ones and
// A, B, C, D with them.
void collectSubtree(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (Transform* child : object.transform().children())
        if (includeInactive || child->sceneObject().activeSelf())
            collectSubtree(child->sceneObject(), includeInactive, found);
}

}  // namespace

void throwMissingEntity() {
    throw ZuEngine::NullReferenceException("The scene object or component is absent or has been destroyed.");
}

SceneObject::SceneObject(std::string name, bool active) : name_(std::move(name)), activeSelf_(active) {}

// Defined here because deleting through unique_ptr needs the complete Component, which the header
// only declares.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::create(std::string name, Transform* parent, bool active) {
    return create(std::move(name), std::make_unique<Transform>(), parent, active);
}

SceneObject& SceneObject::createRect(std::string name, Transform* parent, bool active) {
    return create(std::move(name), std::make_unique<RectTransform>(), parent, active);
}

SceneObject& SceneObject::create(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                                 bool active) {
    SceneObject& object =
        Scene::instance().adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), active)));
    object.sceneName_ = activeSceneName();
    // Must precede attach, whose markSubtreeChanged looks for the parent through transform_.
    object.transform_ = transform.get();
    object.attach(std::move(transform));
    // Each object begins as a root, since setParent returns early when the parent stays null and
    // would not register it. With a parent, unlink takes it off the roots again.
    Scene::instance().setIsRoot(object, true);
    if (parent)
        object.transform_->setParent(parent, false);
    object.refreshActive();
    return object;
}

std::vector<SceneObject*> SceneObject::roots() {
    return Scene::instance().roots();
}

std::string SceneObject::path() const {
    const SceneObject* parent = parentObject();
    return parent ? parent->path() + "/" + name_ : name_;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw ZuEngine::ArgumentOutOfRangeException("A layer must be from 0 to 31.");
    layer_ = layer;
}

RectTransform& SceneObject::rectTransform() const {
    if (RectTransform* rect = transform_->asRect())
        return *rect;
    throw ZuEngine::InvalidCastException(path() + " has no rectangle.");
}

SceneObject* SceneObject::parentObject() const {
    return transform_->parent() ? &transform_->parent()->sceneObject() : nullptr;
}

SceneObject& SceneObject::root() const {
    return transform_->root().sceneObject();
}

std::vector<SceneObject*> SceneObject::subtree(bool includeInactive) const {
    std::vector<SceneObject*> found;
    collectSubtree(transform_->sceneObject(), includeInactive, found);
    return found;
}

// Only the root's name counts. A child's own copy may be outdated until setParent makes it a root
// and refreshes it.
const std::string& SceneObject::sceneName() const {
    return root().sceneName_;
}

void SceneObject::setSceneName(std::string name) {
    root().sceneName_ = std::move(name);
}

const std::string& SceneObject::activeSceneName() {
    return Scene::instance().activeSceneName;
}

void SceneObject::setActiveSceneName(std::string name) {
    Scene::instance().activeSceneName = std::move(name);
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    if (!isAlive())
        throwMissingEntity();
    Component& added = *component;
    added.object = this;
    added.serial = Scene::instance().nextSerial();
    components_.push_back(&added);
    ownedComponents.push_back(std::move(component));
    // Comes before the hooks, so that whatever they gather from the subtree already includes the
    // new component.
    markSubtreeChanged();
    added.createIfDue();
    added.refreshEnabled();
    return added;
}

// The component must belong to this object, as the search result is used unchecked. Ownership
// passes to the graveyard instead of ending here, so a component may be removed while its own code
// is running.
void SceneObject::remove(Component& component) {
    std::erase(components_, &component);
    markSubtreeChanged();
    const auto owner = std::ranges::find(ownedComponents, &component, &std::unique_ptr<Component>::get);
    Scene::instance().bury(std::move(*owner));
    ownedComponents.erase(owner);
}

void SceneObject::setActive(bool active) {
    if (std::exchange(activeSelf_, active) == active)
        return;
    markSubtreeChanged();
    refreshActive();
    if (SceneObject* parent = parentObject())
        parent->notify(&Component::onChildActiveChanged, false);
}

void SceneObject::markSubtreeChanged() {
    for (SceneObject* object = this; object; object = object->parentObject())
        ++object->subtreeVersion_;
}

// The flags of the whole subtree are set before any hook runs, and each hook looks at them again, so a hook may
// activate, deactivate or move anything.
void SceneObject::refreshActive() {
    const SceneObject* parent = parentObject();
    // Plain pointers suffice, because a component that a hook removes keeps its memory until the
    // end of the frame.
    std::vector<Component*> affected;
    spreadActive(!parent || parent->activeInHierarchy_, affected);
    for (Component* component : affected)
        component->createIfDue();
    for (Component* component : affected)
        component->refreshEnabled();
}

void SceneObject::spreadActive(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf_ && !dying;
    // An unchanged flag ends the descent, since the children's flags depend on nothing else above
    // them. A child that is itself switched off stays false when its parent is activated, and its
    // branch is skipped.
    if (std::exchange(activeInHierarchy_, active) == active)
        return;
    for (Component* component : components_) {
        if (component != transform_)
            affected.push_back(component);
        if (!active)
            component->stopAllRoutines();
    }
    for (Transform* child : transform_->children())
        child->sceneObject().spreadActive(active, affected);
}

void SceneObject::destroy() {
    Scene::instance().destroyLater([self = Handle<SceneObject>(this)] {
        if (self)
            self->destroyNow();
    });
}

void SceneObject::destroyNow() {
    // A hook may call this again for an object that is already on its way out.
    if (dying)
        return;
    notifyDestroyed();
    if (!isAlive())  // a hook destroyed an ancestor
        return;

    // Read after the hooks, which may have moved the object, and before unlink clears the link.
    SceneObject* parent = parentObject();
    transform_->unlink();
    // Gathered only now, so children that were moved away by a hook survive and those added by one
    // go too. The links below this object are still intact.
    for (SceneObject* object : subtree()) {
        object->dying = true;
        for (Component* component : object->components_) {
            component->dying = true;
            component->markDestroyed();
        }
        object->markDestroyed();
        Scene::instance().bury(*object);
    }
    if (parent)
        parent->notify(&Component::onChildrenChanged, true);
}

// Parents go first, and may still rescue their children by moving them away, as a list does with its pooled rows.
void SceneObject::notifyDestroyed() {
    // Set before refreshActive, which then counts the object as inactive and disables the
    // subtree's components ahead of their destruction hooks.
    dying = true;
    refreshActive();
    for (Component* component : std::vector(components_))
        component->notifyDestroyed();
    // Both loops walk copies because hooks may change the lists. A child that was moved or
    // destroyed meanwhile no longer has this parent and is passed over.
    for (Transform* child : std::vector(transform_->children()))
        if (child->parent() == transform_)
            child->sceneObject().notifyDestroyed();
}

void SceneObject::notify(void (Component::*hook)(), bool includeDisabled) {
    // A single component is the transform alone, so there is nobody to tell.
    if (!activeInHierarchy_ || components_.size() == 1)
        return;
    // The conditions are read just before each call, so what an earlier hook did to a later
    // component counts.
    for (Component* component : std::vector(components_))
        if (component->created && !component->dying && (includeDisabled || component->running))
            guarded([&] { (component->*hook)(); });
}

}  // namespace Platform
