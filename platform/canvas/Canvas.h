#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/RectTransform.h"

#include <memory>
#include <optional>

namespace Platform {

class CanvasContents;
class Graphic;

/// Draws the graphics beneath it in the order of the hierarchy. An overlay canvas covers the screen and is scaled so
/// that at least 540 x 960 units fit; a world canvas is seen through the cameras. A canvas inside another takes that
/// one's mode and is drawn in its place there, unless it overrides the sorting. Disabling a canvas hides its graphics.
class Canvas : public Renderer {
public:
    static constexpr bool needsRect = true;

    enum class Mode { Overlay, World };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, Overlay, World)

    static constexpr Vector2 referenceSize{540, 960};
    /// Screen pixels to a unit of an overlay canvas.
    static float screenScale();

    explicit Canvas(Mode mode = Mode::Overlay);
    ~Canvas() override;

    Canvas& rootCanvas();
    const Canvas& rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }
    bool isOverlay() const override { return rootCanvas().mode_ == Mode::Overlay; }
    /// The screen scale for an overlay, 1 in the world.
    float scaleFactor() const;
    /// The whole screen.
    Rect pixelRect() const;
    /// The topmost camera that sees a world canvas; null for an overlay.
    Camera* camera() const;

    /// Lifts a nested canvas out of its parent's order and masks, to be drawn by its own sorting order.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool separate) { overrideSorting_ = separate; }

    /// The topmost graphic that takes a hit at this point, of those that this canvas draws itself.
    Graphic* graphicAt(Vector2 worldPoint);

    void draw(DrawList& list) override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;

private:
    void onUpdate() override { fitToScreen(); }
    void fitToScreen();
    Canvas* parentCanvas() const;
    Canvas* findParentCanvas() const;
    bool drawsItself() const;

    Mode mode_;
    bool overrideSorting_ = false;
    std::optional<Handle<Canvas>> knownParent;  // only while enabled, when changes are heard of
    std::unique_ptr<CanvasContents> contents;

    DESCRIBE_FIELDS(Canvas, (Renderer), mode_, overrideSorting_)
};

/// Screen pixels to the world and back. Without a camera they are the same, as on an overlay.
Vector2 screenToWorld(Vector2 screenPoint, const Camera* camera);
Vector2 worldToScreen(Vector3 worldPoint, const Camera* camera);
Vector2 screenToLocal(Vector2 screenPoint, const Transform& space, const Camera* camera = nullptr);

}  // namespace Platform
