#pragma once

#include "zustage/ui/animation/tweens/TweenBinder.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Image;
class Label;
class LayoutElement;
class Material;
class RawImage;
class Sprite;
}  // namespace Platform

// The tweens that change what a widget shows.
namespace ZuStage {

class WidgetImageFillTweenBinder : public TweenBinder {
    float getDuration() const override { return fillCurve.duration(); }
    void doTween(float time) override;

    Platform::AnimationCurve fillCurve = standardTweenCurve();
    Platform::Handle<Platform::Image> myImage;

    DESCRIBE_FIELDS(WidgetImageFillTweenBinder, (TweenBinder), fillCurve, myImage)
};

/// Scrolls a texture.
class WidgetRawImageRectTweenBinder : public TweenBinder {
    float getDuration() const override { return longestOf(rectCurveX, rectCurveY); }
    void doTween(float time) override;

    Platform::Handle<Platform::RawImage> myRawImage;
    Platform::AnimationCurve rectCurveX, rectCurveY;

    DESCRIBE_FIELDS(WidgetRawImageRectTweenBinder, (TweenBinder), myRawImage, rectCurveX, rectCurveY)
};

/// Drives one number of an image's material. The image gets a copy of its own, since materials are shared.
class WidgetImageMaterialPropertyTweenBinder : public TweenBinder {
    void onStart() override;
    float getDuration() const override { return curve.duration(); }
    void onStartTween() override;
    void onResetTween() override;
    void doTween(float time) override;

    Platform::Handle<Platform::Image> myImage;
    std::string propertyName;
    Platform::AnimationCurve curve = standardTweenCurve();
    bool disableImage = false;  // hides the image until a start, and again at a reset

    DESCRIBE_FIELDS(WidgetImageMaterialPropertyTweenBinder, (TweenBinder), myImage, propertyName, curve, disableImage)
};

class WidgetLayoutElementMinHeightTweenBinder : public TweenBinder {
    float getDuration() const override { return curve.duration(); }
    void doTween(float time) override;

    Platform::Handle<Platform::LayoutElement> myLayoutElement;
    Platform::AnimationCurve curve;

    DESCRIBE_FIELDS(WidgetLayoutElementMinHeightTweenBinder, (TweenBinder), myLayoutElement, curve)
};

/// A flip-book of a few pictures.
class WidgetSpriteSwapTweenBinder : public TweenBinder {
public:
    struct FrameData {
        std::shared_ptr<Platform::Sprite> sprite;
        float time = 0;

        DESCRIBE_FIELDS(FrameData, (), sprite, time)
    };

private:
    void onCreate() override;
    void onStart() override;
    float getDuration() const override { return repeatTime; }
    void onStartTween() override;
    void onResetTween() override;
    void doTween(float time) override;
    void resetSprite();

    std::vector<FrameData> data;
    float repeatTime = 0;
    Platform::Handle<Platform::Image> myImage;

    DESCRIBE_FIELDS(WidgetSpriteSwapTweenBinder, (TweenBinder), data, repeatTime, myImage)
};

/// Counts a number up or down inside a text, with two decimals.
class WidgetTextFormatFloatTweenBinder : public TweenBinder {
    float getDuration() const override { return curve.duration(); }
    void doTween(float time) override;

    Platform::AnimationCurve curve = standardTweenCurve();
    std::string format = "{0}";  // or, if `isLocalized`, its key
    bool isLocalized = false;
    Platform::Handle<Platform::Label> myText;

    DESCRIBE_FIELDS(WidgetTextFormatFloatTweenBinder, (TweenBinder), curve, format, isLocalized)
};

}  // namespace ZuStage
