/*
 * Answers what lies under a screen point and, the other way round, at which point a given object
 * can be tapped. The first is settled by at(), which tries overlay canvases and then the cameras,
 * weighing graphics against colliders. The second is a search: findPoint proposes points on the
 * object and puts them through at(), so whatever covers the object is accounted for. In both
 * directions tapTargetOf turns the object that was hit into the one whose handlers would answer.
 * No state is kept between calls.
 */
#include "platform/canvas/input/HitTest.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/input/BoxCollider2D.h"
#include "platform/canvas/input/Handlers.h"
#include "platform/device/Screen.h"

#include <tuple>

namespace Platform::HitTest {
namespace {

Rect screenRect() {
    return Rect::fromCorners(Vector2(0), Screen::size());
}

/// The topmost hit on the canvases that a camera sees or, without a camera, on the overlays.
std::pair<Graphic*, Canvas*> graphicAt(Vector2 worldPoint, const Camera* camera) {
    std::pair<Graphic*, Canvas*> topmost{};
    for (Renderer* renderer : Renderer::all()) {
        if (camera ? !camera->seesLayer(renderer->sceneObject().layer()) : !renderer->isOverlay())
            continue;
        auto* canvas = dynamic_cast<Canvas*>(renderer);
        if (!canvas || (camera && canvas->isOverlay()))
            continue;
        // A canvas is searched only when the best one so far is behind it. One without a graphic
        // at the point changes nothing, so what lies beneath it still counts.
        if (!topmost.second || Renderer::isBehind(*topmost.second, *canvas))
            if (Graphic* graphic = canvas->graphicAt(worldPoint))
                topmost = {graphic, canvas};
    }
    return topmost;
}

/// Greater is nearer to the player. A collider counts as far forward as the picture on its object.
std::tuple<int, int, float> nearnessOf(const Component& component) {
    const auto* renderer = component.getComponent<Renderer>();
    // Tuples compare from the left: sorting layer, then order, then depth. The z is negated, so
    // with equal sorting -5 is nearer than 2. Without a renderer the layer and order count as 0.
    return {renderer ? renderer->sortingLayer() : 0, renderer ? renderer->sortingOrder() : 0,
            -component.transform().position().z};
}

BoxCollider2D* colliderAt(Vector2 worldPoint, const Camera& camera) {
    const auto* raycaster = camera.getComponent<ColliderRaycaster>();
    if (!raycaster || !raycaster->enabled())
        return nullptr;
    BoxCollider2D* nearest = nullptr;
    for (BoxCollider2D* collider : BoxCollider2D::all()) {
        const int layer = collider->sceneObject().layer();
        // With >= a tie goes to the collider that was enabled later.
        if (camera.seesLayer(layer) && raycaster->hitsLayer(layer) && collider->contains(worldPoint))
            if (!nearest || nearnessOf(*collider) >= nearnessOf(*nearest))
                nearest = collider;
    }
    return nearest;
}

// Both searches climb from the same hit, so one result is at or above the other, and the lower one
// wins: a press handler inside a clickable panel is returned, not the panel. If only one kind is
// found, it is taken; a null hit gives null.
SceneObject* tapTargetOf(SceneObject* hit) {
    SceneObject* clicked = Handlers::nearest<IPointerClickHandler>(hit);
    SceneObject* pressed = Handlers::nearest<IPointerDownHandler>(hit);
    if (!clicked || !pressed)
        return clicked ? clicked : pressed;
    return pressed->transform().isChildOf(clicked->transform()) ? pressed : clicked;
}

/// Tries a grid over each part of the object that is on the screen, from the middle outward.
std::optional<Vector2> findPoint(SceneObject& object, const std::function<bool(SceneObject& hit)>& suits) {
    // The middle comes first. For an area at (100, 200) that measures 80 by 40, the first points
    // are (140, 220) and (124, 220). The object itself gets up to 49 tries, other parts just their
    // middle.
    constexpr std::array shares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    for (const SceneObject* part : object.subtree(false)) {
        const auto* graphic = part->getComponent<Graphic>();
        if (part != &object && !(graphic && graphic->raycastTarget()) && !part->getComponent<BoxCollider2D>())
            continue;
        const Rect area = screenAreaOf(*part).intersection(screenRect());
        if (area.isEmpty())
            continue;
        // Descendants only matter where they stick out of the object.
        const auto tried = std::span(shares).first(part == &object ? shares.size() : 1);
        for (const float y : tried) {
            for (const float x : tried) {
                const Vector2 point = area.min() + area.size() * Vector2(x, y);
                // A full hit test runs for each point, so one covered by something else yields
                // that other object, which the caller's condition can refuse.
                if (SceneObject* hit = at(point).object; hit && suits(*hit))
                    return point;
            }
        }
    }
    return std::nullopt;
}

// Accepts a hit on a descendant too, as long as the tap would climb to the target.
std::optional<Vector2> findPointFor(SceneObject& object, const SceneObject& target) {
    return findPoint(object, [&](SceneObject& hit) { return tapTargetOf(&hit) == &target; });
}

}  // namespace

Rect screenAreaOf(const SceneObject& object) {
    Rect local;
    if (const auto* collider = object.getComponent<BoxCollider2D>())
        local = collider->area();
    else if (const RectTransform* rect = object.transform().asRect())
        local = rect->rect();
    const Rect world = local.transformed(object.transform().localToWorld());

    if (const auto* canvas = object.getComponentInParent<Canvas>(true)) {
        const Camera* camera = canvas->camera();
        // Without a camera the canvas is laid out in screen pixels, so its world area is already
        // the answer.
        return camera ? world.transformed(camera->worldToScreen()) : world;
    }
    Rect area = world;
    // The last camera that sees the layer decides, which is also the first of them that at()
    // tries. If none does, the world area is returned unchanged.
    for (const Camera* camera : Camera::all())
        if (camera->seesLayer(object.layer()))
            area = world.transformed(camera->worldToScreen());
    return area;
}

Hit at(Vector2 point) {
    if (!screenRect().contains(point))
        return {};
    if (Graphic* graphic = graphicAt(point, nullptr).first)
        return {&graphic->sceneObject()};

    const std::vector<Camera*> cameras = Camera::all();
    // The first camera with a hit ends the search, however near an object seen by the remaining
    // ones may be.
    for (Camera* camera : cameras | std::views::reverse) {
        const Vector2 worldPoint = camera->screenToWorldPoint(point);
        const auto [graphic, canvas] = graphicAt(worldPoint, camera);
        const BoxCollider2D* collider = colliderAt(worldPoint, *camera);
        // The canvas is compared, not the graphic, and a tie goes to the graphic.
        if (graphic && (!collider || nearnessOf(*canvas) >= nearnessOf(*collider)))
            return {&graphic->sceneObject(), camera};
        if (collider)
            return {&collider->sceneObject(), camera};
    }
    return {};
}

SceneObject* tapTargetAt(Vector2 point) {
    return tapTargetOf(at(point).object);
}

Vector2 centreOf(const SceneObject& object) {
    return screenAreaOf(object).center();
}

std::optional<Vector2> tapPointOf(SceneObject& object) {
    if (!object.activeInHierarchy())
        return std::nullopt;
    const SceneObject* widget = tapTargetOf(&object);
    if (widget == &object)
        return findPointFor(object, object);
    // Any hit within the object will do at first. If there is none, as for a label that takes no
    // hits on a button, a point is sought over the label where the tap still reaches the button.
    const auto own = findPoint(object, [&](SceneObject& hit) { return hit.transform().isChildOf(object.transform()); });
    return own || !widget ? own : findPointFor(object, *widget);
}

std::vector<Tappable> tappables() {
    std::vector<Tappable> found;
    for (const SceneObject* root : SceneObject::roots()) {
        if (!root->activeSelf())
            continue;
        for (SceneObject* object : root->subtree(false)) {
            // An object whose tap would go to an ancestor or a descendant's handler is not its own
            // target and is dropped, so a button's label adds no second entry. The point search
            // comes last because it may run many hit tests.
            const auto* selectable = object->getComponent<Selectable>();
            if ((selectable && !selectable->isInteractable()) || tapTargetOf(object) != object ||
                !CanvasGroup::isSeen(object))
                continue;
            if (const auto point = findPointFor(*object, *object))
                found.push_back({object, *point});
        }
    }
    return found;
}

}  // namespace Platform::HitTest
