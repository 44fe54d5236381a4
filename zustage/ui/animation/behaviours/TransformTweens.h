#pragma once

#include "platform/scene/RectTransform.h"
#include "zustage/ui/animation/behaviours/TweenBehaviour.h"

namespace ZuStage {

/// Moves a transform between two points of the world.
class PositionTween : public BlendTween {
public:
    virtual void start(Platform::Vector3 position) = 0;

    /// The one that the template names, or else the tween's own.
    Platform::Transform& target() { return drivenBy(*this, target_); }

protected:
    void doTween(float time) override { target().setPosition(blended(startPoint, destPoint, time)); }
    void startBetween(Platform::Vector3 from, Platform::Vector3 to);

    Platform::Vector3 startPoint{0};
    Platform::Vector3 destPoint{0};

private:
    Platform::Handle<Platform::Transform> target_;

    DESCRIBE_FIELDS(PositionTween, (BlendTween), target_, startPoint, destPoint)
};

/// From where the target is to the given position.
class PositionToTween : public PositionTween {
public:
    void start(Platform::Vector3 position) override { startBetween(target().position(), position); }
};

/// From the given position to where the target, or its parent, is.
class PositionFromTween : public PositionTween {
public:
    void start(Platform::Vector3 position) override;

private:
    bool isBusy() const override { return pending || PositionTween::isBusy(); }
    void onLateUpdate() override;
    Platform::Vector3 destination();

    bool useParentAsDest = false;
    bool lateInit = false;  // looks for the destination only after the frame's updates
    bool pending = false;

    DESCRIBE_FIELDS(PositionFromTween, (PositionTween), useParentAsDest, lateInit)
};

/// Bends the path: the curves scale what is left of the way, axis by axis. It moves its own object, not the target.
class RelativeCurvePositionTween : public PositionTween {
    float getDuration() const override { return longestOf(xCurve, yCurve, zCurve, lerpCurve); }
    void doTween(float time) override;

    Platform::AnimationCurve xCurve, yCurve, zCurve;

    DESCRIBE_FIELDS(RelativeCurvePositionTween, (PositionTween), xCurve, yCurve, zCurve)
};

class RelativeCurvePositionToTween : public RelativeCurvePositionTween {
public:
    void start(Platform::Vector3 position) override { startBetween(target().position(), position); }
};

class RectAnchoredPositionTween : public BlendTween {
public:
    void start(Platform::Vector2 destination);

private:
    void onCreate() override { startPoint = rect().anchoredPosition(); }
    void doTween(float time) override { rect().setAnchoredPosition(blended(startPoint, destPoint, time)); }
    Platform::RectTransform& rect() { return drivenBy(*this, myRectTransform); }

    Platform::Vector2 startPoint{0};
    Platform::Vector2 destPoint{0};
    Platform::Handle<Platform::RectTransform> myRectTransform;

    DESCRIBE_FIELDS(RectAnchoredPositionTween, (BlendTween), destPoint, myRectTransform)
};

class ScaleTween : public BlendTween {
public:
    void start(Platform::Vector3 finalScale);

private:
    void doTween(float time) override { transform().setLocalScale(blended(startScale, destScale, time)); }

    Platform::Vector3 startScale{1};
    Platform::Vector3 destScale{1};

    DESCRIBE_FIELDS(ScaleTween, (BlendTween), startScale, destScale)
};

}  // namespace ZuStage
