/*
 * Writes the poses of the transform tweens and registers them. CapturingTweenBinder first notes
 * where the rectangle stands, then lets the base show the first pose. The blends mix two poses by
 * one share, while the doTween bodies evaluate a curve for each axis and write all axes together.
 */
#include "zustage/ui/animation/tweens/TransformTweenBinders.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_COMPONENT(AnchoredDestPositionTweenBinder);
REGISTER_COMPONENT(AnchorMinMaxTweenBinder);
REGISTER_COMPONENT(WidgetAnchorMinMaxTweenBinder);
REGISTER_COMPONENT(AnchoredPositionTweenBinder);
REGISTER_COMPONENT(PositionPointTweenBinder);
REGISTER_COMPONENT(RotationTweenBinder);
REGISTER_COMPONENT(RotationPointTweenBinder);
REGISTER_COMPONENT(ScaleTweenBinder);
REGISTER_COMPONENT(UniformScaleTweenBinder);

void CapturingTweenBinder::onStartTween() {
    // The capture has to come first: the base's step runs doTween(0), which already moves the
    // rectangle.
    if (setStartPosOnStartTween)
        captureStart();
    BlendTweenBinder::onStartTween();
}

void AnchorMinMaxTweenBinder::captureStart() {
    minStartingPos = rect().anchorMin();
    maxStartingPos = rect().anchorMax();
}

void AnchorMinMaxTweenBinder::blend(float share) {
    rect().setAnchors(glm::mix(minStartingPos, minDestination, share), glm::mix(maxStartingPos, maxDestination, share));
}

void WidgetAnchorMinMaxTweenBinder::blend(float share) {
    drivenBy(*this, myRectTransform).setAnchors(glm::mix(startMin, endMin, share), glm::mix(startMax, endMax, share));
}

void AnchoredPositionTweenBinder::doTween(float time) {
    drivenBy(*this, myRectTransform).setAnchoredPosition({posCurveX.evaluate(time), posCurveY.evaluate(time)});
}

void PositionPointTweenBinder::blend(float share) {
    // No drivenBy stands in here, so both handles must be set.
    transform().setPosition(glm::mix(startPoint->position(), destPoint->position(), share));
}

void RotationTweenBinder::doTween(float time) {
    transform().setEulerAngles(
        {rotationCurveX.evaluate(time), rotationCurveY.evaluate(time), rotationCurveZ.evaluate(time)});
}

void ScaleTweenBinder::doTween(float time) {
    transform().setLocalScale({scaleCurveX.evaluate(time), scaleCurveY.evaluate(time), scaleCurveZ.evaluate(time)});
}

}  // namespace ZuStage
