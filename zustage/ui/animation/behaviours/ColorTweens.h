#pragma once

#include "zustage/ui/animation/behaviours/TweenBehaviour.h"

namespace Platform {
class CanvasGroup;
class Graphic;
}  // namespace Platform

namespace ZuStage {

/// Fades from the template's `startAlpha`, whatever the alpha is at the time.
class AlphaTween : public BlendTween {
public:
    void start(float target);

protected:
    virtual void changeAlpha(float alpha) = 0;

private:
    void doTween(float time) override { changeAlpha(blended(startAlpha, targetAlpha, time)); }

    float startAlpha = 0;
    float targetAlpha = 0;

    DESCRIBE_FIELDS(AlphaTween, (BlendTween), startAlpha, targetAlpha)
};

class CanvasGroupAlphaTween : public AlphaTween {
    void changeAlpha(float alpha) override;

    Platform::Handle<Platform::CanvasGroup> myCanvasGroup;

    DESCRIBE_FIELDS(CanvasGroupAlphaTween, (AlphaTween), myCanvasGroup)
};

class ColorAlphaTween : public AlphaTween {
    void changeAlpha(float alpha) override;

    Platform::Handle<Platform::Graphic> myGraphic;

    DESCRIBE_FIELDS(ColorAlphaTween, (AlphaTween), myGraphic)
};

/// Takes its object's graphic from the colour that it has to another.
class ColorTween : public BlendTween {
public:
    void start(Platform::Color target);

private:
    void doTween(float time) override;

    Platform::Handle<Platform::Graphic> myGraphic;
    Platform::Color startingColor;
    Platform::Color targetColor;

    DESCRIBE_FIELDS(ColorTween, (BlendTween), startingColor, targetColor)
};

}  // namespace ZuStage
