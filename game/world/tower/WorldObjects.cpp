/*
 * Stateless helpers that act on the scene objects their callers pass in: overlay binding, point
 * lookup, placement, movement and draw order.
 */
#include "game/world/tower/WorldObjects.h"

#include "platform/device/EngineLog.h"
#include "platform/render/Renderer.h"
#include "zustage/ui/core/UIElement.h"
#include "zustage/ui/core/ZuScope.h"

namespace Kestin::Orvale::WorldObjects {

void bindOverlay(const Component& owner, const UIElement& overlay) {
    Handle<ZuScope>(owner.getComponent<ZuScope>())->setProperty(overlay.map());
}

void findPoint(const Component& owner, Handle<Transform>& point, std::string_view name) {
    // The first match in subtree order wins, and a point that is already set is kept whatever its
    // name.
    for (const SceneObject* object : owner.sceneObject().subtree())
        if (!point && object->name() == name)
            point = object->transform();
    if (!point)
        EngineLog::logError(std::string(name) + " Not Set", owner.sceneObject().path());
}

void placeUnder(const Component& object, Transform& point) {
    object.transform().setParent(&point, false);
    object.transform().setLocalPosition(Vector3(0));
}

void moveTowards(Transform& mover, Vector3 target, float step) {
    const Vector3 position = mover.position();
    const float distance = glm::distance(position, target);
    // Over a distance of 8, a step of 2 covers a quarter of the way, while a step of 8 or more
    // sets the exact target instead of a rounded sum.
    if (distance > 0)
        mover.setPosition(distance > step ? position + (target - position) * (step / distance) : target);
}

std::vector<Handle<Renderer>> allRenderersOf(const Component& owner) {
    const std::vector<Renderer*> found = owner.sceneObject().getComponentsInChildren<Renderer>(true);
    return {found.begin(), found.end()};
}

void setSortingOrder(std::span<const Handle<Renderer>> renderers, int order) {
    // With order 3, a sorting order of 205 becomes 305, and calling again with 3 changes nothing.
    for (const Handle<Renderer>& renderer : renderers)
        renderer->setSortingOrder(order * 100 + renderer->sortingOrder() % 100);
}

}  // namespace Kestin::Orvale::WorldObjects
