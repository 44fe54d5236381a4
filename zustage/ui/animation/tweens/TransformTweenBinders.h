/*
 * Declares two kinds of tweens on an object's transform. Those built on BlendTweenBinder have a
 * start and an end pose, and one curve that says how far between them to go. Those built directly
 * on TweenBinder read their values from one or more curves and last as long as the longest. A
 * start goes through onStartTween, each frame through doTween and a reset through onResetTween,
 * which only the capturing ones change.
 */
#pragma once

#include "platform/scene/RectTransform.h"
#include "zustage/ui/animation/tweens/TweenBinder.h"

// The tweens that move, turn and scale an object. An axis without a curve stays at 0, or for a scale at 1.
namespace ZuStage {

/// A blend that sets out from wherever the rectangle is, unless `setStartPosOnStartTween` is off. It then has no start
/// pose to go back to, so a reset shows the end pose.
class CapturingTweenBinder : public BlendTweenBinder {
protected:
    void onStartTween() override;
    // getDuration() is the last moment of the curve, so a curve that ends at 1 shows exactly the
    // destination.
    void onResetTween() override { doTween(setStartPosOnStartTween ? getDuration() : 0); }

    // Must store the current pose in the fields that blend reads as its start.
    virtual void captureStart() = 0;
    Platform::RectTransform& rect() { return drivenBy(*this, myRectTransform); }

private:
    Platform::Handle<Platform::RectTransform> myRectTransform;
    bool setStartPosOnStartTween = true;

    DESCRIBE_FIELDS(CapturingTweenBinder, (BlendTweenBinder), myRectTransform, setStartPosOnStartTween)
};

class AnchoredDestPositionTweenBinder : public CapturingTweenBinder {
    void captureStart() override { startingPos = rect().anchoredPosition(); }
    void blend(float share) override { rect().setAnchoredPosition(glm::mix(startingPos, destination, share)); }

    Platform::Vector2 destination{0};
    // Overwritten at each start while the capture is on; a value from the template counts as the
    // start only with it off.
    Platform::Vector2 startingPos{0};

    DESCRIBE_FIELDS(AnchoredDestPositionTweenBinder, (CapturingTweenBinder), destination, startingPos)
};

class AnchorMinMaxTweenBinder : public CapturingTweenBinder {
    void captureStart() override;
    void blend(float share) override;

    Platform::Vector2 minDestination{0}, maxDestination{1};
    Platform::Vector2 minStartingPos{0}, maxStartingPos{1};

    DESCRIBE_FIELDS(AnchorMinMaxTweenBinder, (CapturingTweenBinder), minDestination, maxDestination, minStartingPos,
                    maxStartingPos)
};

// Takes both poses from its fields and captures nothing, so a reset keeps the base's doTween(0).
class WidgetAnchorMinMaxTweenBinder : public BlendTweenBinder {
    void blend(float share) override;

    Platform::Handle<Platform::RectTransform> myRectTransform;
    Platform::Vector2 startMin{0}, startMax{0}, endMin{0}, endMax{0};

    DESCRIBE_FIELDS(WidgetAnchorMinMaxTweenBinder, (BlendTweenBinder), myRectTransform, startMin, startMax, endMin,
                    endMax)
};

class AnchoredPositionTweenBinder : public TweenBinder {
    // The shorter curve is still evaluated after its end, until the longer one is done.
    float getDuration() const override { return longestOf(posCurveX, posCurveY); }
    void doTween(float time) override;

    Platform::Handle<Platform::RectTransform> myRectTransform;
    Platform::AnimationCurve posCurveX, posCurveY;

    DESCRIBE_FIELDS(AnchoredPositionTweenBinder, (TweenBinder), myRectTransform, posCurveX, posCurveY)
};

/// Follows both points while they move.
class PositionPointTweenBinder : public BlendTweenBinder {
    void blend(float share) override;

    Platform::Handle<Platform::Transform> startPoint, destPoint;

    DESCRIBE_FIELDS(PositionPointTweenBinder, (BlendTweenBinder), startPoint, destPoint)
};

/// Sets the rotation in the world, in degrees.
class RotationTweenBinder : public TweenBinder {
    float getDuration() const override { return longestOf(rotationCurveX, rotationCurveY, rotationCurveZ); }
    void doTween(float time) override;

    Platform::AnimationCurve rotationCurveX, rotationCurveY, rotationCurveZ;

    DESCRIBE_FIELDS(RotationTweenBinder, (TweenBinder), rotationCurveX, rotationCurveY, rotationCurveZ)
};

// Mixes the angles as plain numbers, not along the shorter way round: from 350 to 10 degrees, a
// share of 0.5 shows 180.
class RotationPointTweenBinder : public BlendTweenBinder {
    void blend(float share) override { transform().setEulerAngles(glm::mix(startRotation, destRotation, share)); }

    Platform::Vector3 startRotation{0}, destRotation{0};

    DESCRIBE_FIELDS(RotationPointTweenBinder, (BlendTweenBinder), startRotation, destRotation)
};

class ScaleTweenBinder : public TweenBinder {
    float getDuration() const override { return longestOf(scaleCurveX, scaleCurveY, scaleCurveZ); }
    void doTween(float time) override;

    // Declared before the other two, whose defaults copy it; members are initialized in this
    // order.
    Platform::AnimationCurve scaleCurveX = Platform::AnimationCurve::constant(1);
    Platform::AnimationCurve scaleCurveY = scaleCurveX;
    Platform::AnimationCurve scaleCurveZ = scaleCurveX;

    DESCRIBE_FIELDS(ScaleTweenBinder, (TweenBinder), scaleCurveX, scaleCurveY, scaleCurveZ)
};

class UniformScaleTweenBinder : public TweenBinder {
    float getDuration() const override { return scaleCurve.duration(); }
    // One value fills all three axes, so any uneven scale from before is lost.
    void doTween(float time) override { transform().setLocalScale(Platform::Vector3(scaleCurve.evaluate(time))); }

    Platform::AnimationCurve scaleCurve = standardTweenCurve();

    DESCRIBE_FIELDS(UniformScaleTweenBinder, (TweenBinder), scaleCurve)
};

}  // namespace ZuStage
