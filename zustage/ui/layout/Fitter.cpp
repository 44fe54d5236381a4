/*
 * Lays a UI rectangle over a target that is known only by an id. Targets register in one map per
 * kind, renderer or rectangle; a `Fitter` that is enabled looks its id up in both, watches both
 * for new values, and takes its size and position from the target's bounds. A visible renderer
 * goes before a rectangle, and with neither the `Fitter` stays as it is.
 */
#include "zustage/ui/layout/Fitter.h"

#include "platform/assets/ComponentRegistry.h"
#include "zuengine/observable/containers/MutableMap.h"

namespace ZuStage {

using namespace Platform;

namespace {

template <class Target>
using Registry = ZuEngine::MutableMap<std::string, Handle<Target>>;

template <class Target>
Registry<Target>& registryOf() {
    // Created on first use, once per target type, and never destroyed, so it can still be used
    // while other static objects are torn down.
    static const auto& registry = *new auto(Registry<Target>::create());
    return *registry;
}

template <class Target>
void forget(const std::string& id) {
    // `unregister` tries both kinds, though an id may be present in just one of them.
    if (registryOf<Target>().ContainsKey(id))
        registryOf<Target>().remove(id);
}

template <class Target>
ZuEngine::Registration follow(const std::string& id, Handle<Target>& followed, Fitter& fitter) {
    // If the id is not registered now, the target followed before is kept.
    followed = registryOf<Target>().TryGetValue(id).value_or(followed);
    // The lambda holds references to the fitter and its member, so the registration must not
    // outlive the fitter; `onDisable` clears it.
    return registryOf<Target>().monitorNewValue(id, [&followed, &fitter](const Handle<Target>& target) {
        followed = target;
        fitter.updateRectFromTarget();
    });
}

bool coincide(Vector2 a, Vector2 b) {
    return glm::distance(a, b) < 1e-5f;
}

bool isOnOverlay(const Component& target) {
    const auto* canvas = target.getComponentInParent<Canvas>(true);
    return canvas && canvas->isOverlay();
}

}  // namespace

REGISTER_COMPONENT(Fitter);
REGISTER_COMPONENT(FitTarget);

void Fitter::register_(const std::string& id, Renderer& renderer) {
    registryOf<Renderer>().upsert(id, renderer);
}

void Fitter::register_(const std::string& id, RectTransform& rect) {
    registryOf<RectTransform>().upsert(id, rect);
}

void Fitter::unregister(const std::string& id) {
    forget<Renderer>(id);
    forget<RectTransform>(id);
}

void Fitter::updateRectFromTarget() {
    // A renderer that is disabled or that no camera sees gives no bounds, and the rectangle, if
    // there is one, takes over.
    const std::optional<Rect> seen = followRenderer ? getRendererBound(*followRenderer) : std::nullopt;
    if (!seen && !followRect)
        return;
    const Rect bounds = seen ? *seen : getRectBound(*followRect);
    // Without `fitAlways`, a target that has not moved ends the run here, even if the camera has
    // moved since.
    if (!fitAlways && coincide(bounds.min(), cacheMin) && coincide(bounds.max(), cacheMax))
        return;
    cacheMin = bounds.min();
    cacheMax = bounds.max();

    // An overlay's coordinates are screen pixels already, and must not go through the camera.
    const bool inPixels = !seen && isOnOverlay(*followRect);
    const auto toUI = [&](Vector2 point) {
        return inPixels ? screenToWorld(point, parentCanvas->camera()) : worldToUIPosition(Vector3(point, 0));
    };
    const Vector2 canvasScale(parentCanvas->transform().worldScale());
    // Both corners are converted before subtracting, and dividing by the canvas scale turns world
    // units into canvas units. A world width of 400 at scale 2 with a margin of 10 gives 400 / 2 -
    // 20 = 180.
    rectTransform().setSizeDelta((toUI(bounds.max()) - toUI(bounds.min())) / canvasScale - 2.f * margin);
    rectTransform().setPosition(Vector3(toUI(bounds.center()), 0));
}

std::optional<Rect> Fitter::getRendererBound(const Renderer& renderer) {
    const std::optional<Rect> bounds = renderer.isActiveAndEnabled() ? renderer.worldBounds() : std::nullopt;
    const auto seesIt = [&](const Camera* camera) {
        return camera->seesLayer(renderer.sceneObject().layer()) && camera->visibleArea().overlaps(*bounds);
    };
    // The bounds are tested first because `seesIt` dereferences them.
    return bounds && std::ranges::any_of(Camera::all(), seesIt) ? bounds : std::nullopt;
}

Vector2 Fitter::worldToUIPosition(Vector3 point) const {
    // A screen may be created before the world and its camera are, or outlive them.
    const Camera* camera = mainCamera ? mainCamera.get() : Camera::main();
    return screenToWorld(worldToScreen(point, camera), parentCanvas->camera());
}

void Fitter::onCreate() {
    parentCanvas = getComponentInParent<Canvas>();
    mainCamera = Camera::main();
}

void Fitter::onEnable() {
    onRendererUpdatedReg = follow(searchTargetId, followRenderer, *this);
    onFitRectUpdatedReg = follow(searchTargetId, followRect, *this);
    // The lookup in `follow` only stores a target that is already registered, so the first fit is
    // made here.
    updateRectFromTarget();
}

void Fitter::onDisable() {
    onRendererUpdatedReg = onFitRectUpdatedReg = nullptr;
}

void Fitter::onLateUpdate() {
    if (fitOnLateUpdate)
        updateRectFromTarget();
}

void FitTarget::onEnable() {
    if (fitType == FitType::Rect)
        Fitter::register_(id, rectTransform());
    else if (auto* renderer = getComponent<Renderer>())
        Fitter::register_(id, *renderer);
}

}  // namespace ZuStage
