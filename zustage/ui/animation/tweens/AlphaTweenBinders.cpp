/*
 * Passes the alpha of the moment from AlphaTweenBinder::doTween on to a particle system, sprite,
 * graphic, canvas group or text. Each setAlpha asks drivenBy for its component at every step. The
 * value goes on as the curve gives it, without a clamp here.
 */
#include "zustage/ui/animation/tweens/AlphaTweenBinders.h"

#include "platform/animation/particles/ParticleSystem.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Label.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(ParticleMaxAlphaTweenBinder);
REGISTER_COMPONENT(SpriteRendererAlphaTweenBinder);
REGISTER_COMPONENT(WidgetAlphaTweenBinder);
REGISTER_COMPONENT(WidgetCanvasGroupAlphaTweenBinder);
REGISTER_COMPONENT(WidgetTextAlphaTweenBinder);

void ParticleMaxAlphaTweenBinder::setAlpha(float alpha) {
    ParticleSystem& particles = drivenBy(*this, myParticleSystem);
    // The change is made on a local gradient, so it takes effect only once setStartColor hands it
    // back.
    MinMaxGradient color = particles.startColor();
    color.setMaxAlpha(alpha);
    particles.setStartColor(std::move(color));
}

void SpriteRendererAlphaTweenBinder::setAlpha(float alpha) {
    setAlphaOf(drivenBy(*this, myRenderer), alpha);
}

void WidgetAlphaTweenBinder::setAlpha(float alpha) {
    setAlphaOf(drivenBy(*this, myGraphic), alpha);
}

void WidgetCanvasGroupAlphaTweenBinder::setAlpha(float alpha) {
    drivenBy(*this, myCanvasGroup).setAlpha(alpha);
}

void WidgetTextAlphaTweenBinder::setAlpha(float alpha) {
    setAlphaOf(drivenBy(*this, myText), alpha);
}

}  // namespace ZuStage
