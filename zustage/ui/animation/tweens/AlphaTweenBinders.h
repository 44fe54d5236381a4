/*
 * Fades a component by a single curve: TweenBinder supplies the time, AlphaTweenBinder turns it
 * into an alpha, and a subclass's setAlpha writes it. A new kind of target needs a handle, its
 * field description and a setAlpha, plus its registration in the .cpp.
 */
#pragma once

#include "zustage/ui/animation/tweens/TweenBinder.h"

namespace Platform {
// Names are enough for the handles below; the .cpp includes the full types.
class CanvasGroup;
class Graphic;
class Label;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Platform

namespace ZuStage {

/// Fades something along a curve. Each subclass drives the component that the template names, or else its object's.
class AlphaTweenBinder : public TweenBinder {
public:
    Platform::AnimationCurve alphaCurve = standardTweenCurve();

protected:
    // TweenBinder reads this once, in onStart, so a curve replaced later keeps the old length.
    float getDuration() const override { return alphaCurve.duration(); }
    // The last time can lie past the curve's end, so the final alpha is whatever the curve gives
    // there.
    void doTween(float time) override { setAlpha(alphaCurve.evaluate(time)); }
    virtual void setAlpha(float alpha) = 0;

    DESCRIBE_FIELDS(AlphaTweenBinder, (TweenBinder), alphaCurve)
};

/// Fades the particles that are yet to be born.
class ParticleMaxAlphaTweenBinder : public AlphaTweenBinder {
    void setAlpha(float alpha) override;

    Platform::Handle<Platform::ParticleSystem> myParticleSystem;

    DESCRIBE_FIELDS(ParticleMaxAlphaTweenBinder, (AlphaTweenBinder), myParticleSystem)
};

class SpriteRendererAlphaTweenBinder : public AlphaTweenBinder {
    void setAlpha(float alpha) override;

    Platform::Handle<Platform::SpriteRenderer> myRenderer;

    DESCRIBE_FIELDS(SpriteRendererAlphaTweenBinder, (AlphaTweenBinder), myRenderer)
};

class WidgetAlphaTweenBinder : public AlphaTweenBinder {
    void setAlpha(float alpha) override;

    Platform::Handle<Platform::Graphic> myGraphic;

    DESCRIBE_FIELDS(WidgetAlphaTweenBinder, (AlphaTweenBinder), myGraphic)
};

class WidgetCanvasGroupAlphaTweenBinder : public AlphaTweenBinder {
    void setAlpha(float alpha) override;

    Platform::Handle<Platform::CanvasGroup> myCanvasGroup;

    DESCRIBE_FIELDS(WidgetCanvasGroupAlphaTweenBinder, (AlphaTweenBinder), myCanvasGroup)
};

class WidgetTextAlphaTweenBinder : public AlphaTweenBinder {
    void setAlpha(float alpha) override;

    Platform::Handle<Platform::Label> myText;

    DESCRIBE_FIELDS(WidgetTextAlphaTweenBinder, (AlphaTweenBinder), myText)
};

}  // namespace ZuStage
