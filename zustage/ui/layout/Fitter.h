#pragma once

#include "platform/canvas/Canvas.h"
#include "zuengine/events/Registration.h"

#include <optional>
#include <string>

namespace ZuStage {

/// Keeps its rectangle exactly over something else on the screen, a renderer or another rectangle, which it looks up
/// by id. The tutorial frames what the player must tap with it.
class Fitter : public Platform::Component {
public:
    static constexpr auto defaultTargetId = "defaultFitTarget";

    /// The latest target under an id wins, and the enabled fitters that look for that id move to it at once.
    static void register_(const std::string& id, Platform::Renderer& renderer);
    static void register_(const std::string& id, Platform::RectTransform& rect);
    /// Fitters that already follow the target go on doing so.
    static void unregister(const std::string& id);

    void updateRectFromTarget();

    /// Nothing if no camera sees the renderer.
    static std::optional<Platform::Rect> getRendererBound(const Platform::Renderer& renderer);
    static Platform::Rect getRectBound(const Platform::RectTransform& rect) { return rect.worldBounds(); }
    /// The point on this fitter's canvas that covers a point of the main camera's world.
    Platform::Vector2 worldToUIPosition(Platform::Vector3 point) const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override { updateRectFromTarget(); }
    void onDisable() override;

private:
    void onLateUpdate() override;

    Platform::Handle<Platform::Renderer> followRenderer;  // comes first while it is in sight
    Platform::Handle<Platform::RectTransform> followRect;
    std::string searchTargetId = defaultTargetId;
    bool fitOnLateUpdate = false;
    bool fitAlways = false;       // also when the target has not moved, since the camera may have
    Platform::Vector2 margin{0};  // canvas units taken off each side

    Platform::Handle<Platform::Canvas> parentCanvas;
    Platform::Handle<Platform::Camera> mainCamera;
    ZuEngine::Registration onRendererUpdatedReg, onFitRectUpdatedReg;
    Platform::Vector2 cacheMin{0}, cacheMax{0};

    DESCRIBE_FIELDS(Fitter, (Platform::Component), followRenderer, followRect, searchTargetId, fitOnLateUpdate,
                    fitAlways, margin)
};

/// Offers its object's renderer or rectangle to fitters while it is enabled.
class FitTarget : public Platform::Component {
public:
    enum class FitType { Renderer, Rect };
    BOOST_DESCRIBE_NESTED_ENUM(FitType, Renderer, Rect)

protected:
    void onEnable() override;
    void onDisable() override { Fitter::unregister(id); }

private:
    FitType fitType = FitType::Renderer;
    std::string id = Fitter::defaultTargetId;

    DESCRIBE_FIELDS(FitTarget, (Platform::Component), fitType, id)
};

}  // namespace ZuStage
