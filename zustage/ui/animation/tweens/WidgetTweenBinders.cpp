/*
 * Writes curve values into what a widget shows: an image's fill, a texture's offset, a material's
 * number, a minimum height or a text; the sprite tween picks from a list of timed frames instead.
 * The base calls doTween with the tween's time. The material and sprite tweens also override the
 * start and reset steps, one to hide and show its image, the other to return to its first picture.
 */
#include "zustage/ui/animation/tweens/WidgetTweenBinders.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/canvas/layout/LayoutElement.h"
#include "platform/device/EngineLog.h"
#include "platform/text/Label.h"
#include "zuengine/foundation/containers/LocalizationKey.h"

#include <ranges>

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {
namespace {

/// Marks a material as one image's own, so that several tweens on that image share one copy.
struct TweenedMaterial final : Material {
    explicit TweenedMaterial(const Material& original) : Material(original) {}
};

// The first call swaps in a copy; later calls find the marker type and return that same copy. An
// image without a material gets a copy of a default one. The reference holds until the image's
// material is replaced.
Material& ownMaterialOf(Image& image) {
    if (!dynamic_cast<TweenedMaterial*>(image.material().get()))
        image.setMaterial(std::make_shared<TweenedMaterial>(image.material() ? *image.material() : Material()));
    return *image.material();
}

}  // namespace

REGISTER_COMPONENT(WidgetImageFillTweenBinder);
REGISTER_COMPONENT(WidgetRawImageRectTweenBinder);
REGISTER_COMPONENT(WidgetImageMaterialPropertyTweenBinder);
REGISTER_COMPONENT(WidgetLayoutElementMinHeightTweenBinder);
REGISTER_COMPONENT(WidgetSpriteSwapTweenBinder);
REGISTER_COMPONENT(WidgetTextFormatFloatTweenBinder);

void WidgetImageFillTweenBinder::doTween(float time) {
    drivenBy(*this, myImage).setFillAmount(fillCurve.evaluate(time));
}

void WidgetRawImageRectTweenBinder::doTween(float time) {
    RawImage& image = drivenBy(*this, myRawImage);
    // Width and height are carried over, so the tween moves the shown part without resizing it.
    const Rect shown = image.uvRect();
    image.setUvRect({rectCurveX.evaluate(time), rectCurveY.evaluate(time), shown.width, shown.height});
}

void WidgetImageMaterialPropertyTweenBinder::onStart() {
    // Before the base's step, which may start the tween.
    if (disableImage)
        drivenBy(*this, myImage).setEnabled(false);
    TweenBinder::onStart();
}

void WidgetImageMaterialPropertyTweenBinder::onStartTween() {
    if (disableImage)
        drivenBy(*this, myImage).setEnabled(true);
    TweenBinder::onStartTween();
}

void WidgetImageMaterialPropertyTweenBinder::onResetTween() {
    // A hidden image gets no pose, so its material keeps the last value until the next start.
    if (disableImage)
        drivenBy(*this, myImage).setEnabled(false);
    else
        TweenBinder::onResetTween();
}

void WidgetImageMaterialPropertyTweenBinder::doTween(float time) {
    ownMaterialOf(drivenBy(*this, myImage)).setFloat(propertyName, curve.evaluate(time));
}

void WidgetLayoutElementMinHeightTweenBinder::doTween(float time) {
    drivenBy(*this, myLayoutElement).setMin(Vertical, curve.evaluate(time));
}

void WidgetSpriteSwapTweenBinder::onCreate() {
    constexpr std::size_t mostFrames = 5;
    // This only warns; a longer list still plays in full.
    if (data.size() > mostFrames)
        EngineLog::logWarning("data list may be too long", sceneObject().path());
}

void WidgetSpriteSwapTweenBinder::onStart() {
    TweenBinder::onStart();
    resetSprite();
}

void WidgetSpriteSwapTweenBinder::onStartTween() {
    TweenBinder::onStartTween();
    // doTween(0) shows nothing if the first frame's time is above 0, so the first picture is set
    // here.
    resetSprite();
}

void WidgetSpriteSwapTweenBinder::onResetTween() {
    resetSprite();
}

void WidgetSpriteSwapTweenBinder::doTween(float time) {
    // Needs data in ascending order of time. The search from the back finds the latest frame that
    // is due: with times 0, 0.2 and 0.4, a time of 0.3 shows the second.
    for (const FrameData& frame : data | std::views::reverse) {
        if (frame.time <= time)
            return drivenBy(*this, myImage).setSprite(frame.sprite);
    }
}

void WidgetSpriteSwapTweenBinder::resetSprite() {
    // front() on an empty list would be undefined, so the image is left as it is.
    if (data.empty())
        EngineLog::logError("Image Data is empty", sceneObject().path());
    else
        drivenBy(*this, myImage).setSprite(data.front().sprite);
}

void WidgetTextFormatFloatTweenBinder::doTween(float time) {
    // The key is resolved again at each step. With the format {0}, a value of 12.5 shows as 12.50.
    const std::string pattern = isLocalized ? LocalizationKey(format).toString() : format;
    drivenBy(*this, myText).setText(formatText(pattern, formatNumber(curve.evaluate(time), "F2")));
}

}  // namespace ZuStage
