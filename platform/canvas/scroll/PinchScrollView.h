#pragma once

#include "platform/canvas/scroll/ScrollView.h"

namespace Platform {

/// A scroll view whose content can be zoomed between two scales. On a desktop the wheel is the pinch: it zooms about
/// the pointer.
class PinchScrollView : public ScrollView, public IPointerDownHandler, public IPointerUpHandler {
public:
    PinchScrollView() { setScrolls(Horizontal, true); }

    Vector3 lowerScale() const { return lowerScale_; }
    Vector3 upperScale() const { return upperScale_; }

    /// 0 is the lower scale and 1 the upper.
    float normalizedScale() const;
    /// Zooms about the middle of the viewport.
    void setNormalizedScale(float share);
    /// Puts the content back as it was when the view was created.
    void resetContent();

    const ZuEngine::Event<Vector3>& onScaleChanged() const { return scaleChanged; }
    /// Fires with the seconds for which the pointer was down, so that a tap can be told from a drag.
    const ZuEngine::Event<float>& onReleased() const { return released; }

    bool wantsWheel(const PointerEvent&) const override { return true; }
    void onWheel(PointerEvent& event) override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;

protected:
    void onCreate() override;

private:
    struct Pose {
        Vector2 pivot;
        Vector2 position;
        Vector3 scale;
    };

    /// The content stays in place at `focus`, a point in the space of its parent.
    void zoom(float share, Vector2 focus);
    void rememberPose();

    Vector3 lowerScale_{1};
    Vector3 upperScale_{2, 2, 1};
    float zoomStep_ = 0.1f;  // of the way between the two scales, to a notch

    std::optional<Pose> initialPose;
    double pressTime = 0;
    ZuEngine::SmartEvent<Vector3> scaleChanged;
    ZuEngine::SmartEvent<float> released;

    DESCRIBE_FIELDS(PinchScrollView, (ScrollView), lowerScale_, upperScale_, zoomStep_)
};

}  // namespace Platform
