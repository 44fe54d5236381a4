/*
 * Applies alpha and colour blends to components that drivenBy finds when needed and keeps in the
 * handle. Each start stores its target before startTween.
 */
#include "zustage/ui/animation/behaviours/ColorTweens.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"

namespace ZuStage {

REGISTER_COMPONENT(CanvasGroupAlphaTween);
REGISTER_COMPONENT(ColorAlphaTween);
REGISTER_COMPONENT(ColorTween);
REGISTER_METHODS(AlphaTween, start);
REGISTER_METHODS(ColorTween, start);

void AlphaTween::start(float target) {
    targetAlpha = target;
    startTween();
}

void CanvasGroupAlphaTween::changeAlpha(float alpha) {
    drivenBy(*this, myCanvasGroup).setAlpha(alpha);
}

void ColorAlphaTween::changeAlpha(float alpha) {
    setAlphaOf(drivenBy(*this, myGraphic), alpha);
}

void ColorTween::start(Platform::Color target) {
    // Read at each start, so a restart midway goes on from the colour on show.
    startingColor = drivenBy(*this, myGraphic).color();
    targetColor = target;
    startTween();
}

void ColorTween::doTween(float time) {
    // The share is clamped, so a curve value of 1.2 counts as 1 and gives exactly the target.
    drivenBy(*this, myGraphic).setColor(lerp(startingColor, targetColor, clampedAt(lerpCurve, time)));
}

}  // namespace ZuStage
