/*
 * Starts and steps tweens of position, anchored position and scale. Each start sets both end
 * points before startTween, and doTween places the transform from them. PositionFromTween can put
 * that off until the late update.
 */
#include "zustage/ui/animation/behaviours/TransformTweens.h"

#include "platform/assets/ComponentRegistry.h"

#include <utility>

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(PositionToTween);
REGISTER_COMPONENT(PositionFromTween);
REGISTER_COMPONENT(RelativeCurvePositionToTween);
REGISTER_COMPONENT(RectAnchoredPositionTween);
REGISTER_COMPONENT(ScaleTween);
REGISTER_METHODS(PositionTween, start);
REGISTER_METHODS(RectAnchoredPositionTween, start);
REGISTER_METHODS(ScaleTween, start);

void PositionTween::startBetween(Vector3 from, Vector3 to) {
    startPoint = from;
    destPoint = to;
    startTween();
}

void PositionFromTween::start(Vector3 position) {
    if (!lateInit)
        return startBetween(position, destination());
    // Calling start again before the late update only replaces the start point; isBusy already
    // reports true while pending is set.
    startPoint = position;
    pending = true;
    setEnabled(true);
}

void PositionFromTween::onLateUpdate() {
    // Clearing pending as it is read makes the deferred start happen once.
    if (std::exchange(pending, false))
        startBetween(startPoint, destination());
}

Vector3 PositionFromTween::destination() {
    return useParentAsDest ? Handle(target().parent())->position() : target().position();
}

// The bend scales the way left, so it fades out at the destination. On an axis going to 10, a
// straight value of 2.5 and a bend of 0.2 give 2.5 - 7.5 * 0.2 = 1.
void RelativeCurvePositionTween::doTween(float time) {
    const Vector3 straight = blended(startPoint, destPoint, time);
    const Vector3 bend(xCurve.evaluate(time), yCurve.evaluate(time), zCurve.evaluate(time));
    transform().setPosition(straight + (straight - destPoint) * bend);
}

void RectAnchoredPositionTween::start(Vector2 destination) {
    startPoint = rect().anchoredPosition();
    destPoint = destination;
    startTween();
}

void ScaleTween::start(Vector3 finalScale) {
    startScale = transform().localScale();
    destScale = finalScale;
    startTween();
}

}  // namespace ZuStage
