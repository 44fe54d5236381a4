/*
 * Fits overlay canvases to the screen and decides which canvas draws or answers hits for a
 * subtree. The contents do the drawing and hit testing, while this class finds the parent canvas
 * and passes on the alpha and blocking of the groups above. The parent is remembered while the
 * canvas is enabled and looked up afresh otherwise. Mode and scale follow from the outermost
 * canvas.
 */
#include "platform/canvas/Canvas.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/CanvasContents.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/device/Screen.h"

namespace Platform {

REGISTER_COMPONENT(Canvas);

float Canvas::screenScale() {
    const Vector2 fits = Screen::size() / referenceSize;
    // The smaller ratio makes both sides fit: 1080 x 2400 pixels give 2 and 2.5, so the scale is 2
    // and the canvas measures 540 x 1200 units.
    return std::min(fits.x, fits.y);
}

Canvas::Canvas(Mode mode) : mode_(mode), contents(std::make_unique<CanvasContents>(*this)) {}

Canvas::~Canvas() = default;

Canvas& Canvas::rootCanvas() {
    Canvas* parent = parentCanvas();
    return parent ? parent->rootCanvas() : *this;
}

float Canvas::scaleFactor() const {
    return isOverlay() ? screenScale() : 1;
}

Rect Canvas::pixelRect() const {
    return Rect::fromCorners(Vector2(0), Screen::size());
}

Camera* Canvas::camera() const {
    Camera* topmost = nullptr;
    if (!isOverlay())
        for (Camera* candidate : Camera::all())
            if (candidate->seesLayer(sceneObject().layer()))
                topmost = candidate;
    return topmost;
}

Graphic* Canvas::graphicAt(Vector2 worldPoint) {
    // Starts at the parent object because the contents already include groups on the canvas's own
    // object, which would otherwise count twice.
    if (!drawsItself() || !CanvasGroup::effectOn(sceneObject().parentObject()).blocksRaycasts)
        return nullptr;
    return contents->graphicAt(worldPoint);
}

void Canvas::draw(DrawList& list) {
    if (!drawsItself())
        return;
    if (const float alpha = CanvasGroup::effectOn(sceneObject().parentObject()).alpha; alpha > 0)
        contents->draw(list, alpha);
}

void Canvas::onCreate() {
    // This canvas may now stand between a nested one and the parent that it remembers. Those that
    // remember nothing will look for themselves.
    for (Canvas* nested : sceneObject().getComponentsInChildren<Canvas>())
        if (nested->knownParent)
            nested->knownParent = nested->findParentCanvas();
    fitToScreen();
}

void Canvas::onEnable() {
    Renderer::onEnable();
    onParentChanged();
}

void Canvas::onDisable() {
    Renderer::onDisable();
    knownParent.reset();
}

void Canvas::onParentChanged() {
    knownParent = findParentCanvas();
    fitToScreen();
}

void Canvas::fitToScreen() {
    if (mode_ != Mode::Overlay || parentCanvas())
        return;
    const float scale = screenScale();
    RectTransform& rect = rectTransform();
    rect.setLocalScale(Vector3(scale, scale, 1));
    rect.setSize(Horizontal, Screen::size().x / scale);
    rect.setSize(Vertical, Screen::size().y / scale);
    // Placing the pivot at its share of the screen puts the lower left corner at 0: a pivot of 0.5
    // on a width of 1080 goes to 540.
    rect.setPosition(Vector3(Screen::size() * rect.pivot(), 0));
}

Canvas* Canvas::parentCanvas() const {
    // A remembered null means that there is no parent; only an empty optional calls for a search.
    return knownParent ? knownParent->get() : findParentCanvas();
}

Canvas* Canvas::findParentCanvas() const {
    const SceneObject* parent = sceneObject().parentObject();
    return parent ? parent->getComponentInParent<Canvas>(true) : nullptr;
}

bool Canvas::drawsItself() const {
    // The parent's contents draw such a canvas in its place, and drawing it here too would show it
    // twice.
    if (parentCanvas() && !overrideSorting_)
        return false;
    // A canvas that overrides the sorting is still hidden when one above it is disabled.
    for (const Canvas* canvas = this; canvas; canvas = canvas->parentCanvas())
        if (!canvas->isActiveAndEnabled())
            return false;
    return true;
}

Vector2 screenToWorld(Vector2 screenPoint, const Camera* camera) {
    return camera ? camera->screenToWorldPoint(screenPoint) : screenPoint;
}

Vector2 worldToScreen(Vector3 worldPoint, const Camera* camera) {
    return camera ? camera->worldToScreenPoint(worldPoint) : Vector2(worldPoint);
}

Vector2 screenToLocal(Vector2 screenPoint, const Transform& space, const Camera* camera) {
    // The point takes the depth of the space's own origin, as a screen point has none.
    return Vector2(space.inverseTransformPoint(Vector3(screenToWorld(screenPoint, camera), space.position().z)));
}

}  // namespace Platform
