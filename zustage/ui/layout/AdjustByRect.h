#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/layout/Padding.h"

namespace ZuStage {

/// The base of the components that work a value out from their rectangle's width or height. Each does so once, in the
/// late update after a change of size, and is disabled in between. With `fromStart` it also works it out from the size
/// that it starts at, for a rectangle that follows the screen from the first.
class AdjustByRect : public Platform::Component {
protected:
    virtual void adjust(Platform::Axis axis) = 0;

    /// The rectangle's size as a multiple of the one for which the reference values were chosen.
    float sizeRatio(Platform::Axis along) const { return rectTransform().rect().size()[along] / referenceSize; }

    void onCreate() override { setEnabled(fromStart); }
    void onRectChanged() override { setEnabled(true); }

private:
    void onLateUpdate() override;

    Platform::Axis axis = Platform::Horizontal;
    float referenceSize = 100;
    bool fromStart = false;

    DESCRIBE_FIELDS(AdjustByRect, (Platform::Component), axis, referenceSize, fromStart)
};

/// Shrinks the borders of the object's sliced image with it, once it is smaller than the reference.
template <class ImageType>
class AdjustPixelMultiplierByRect : public AdjustByRect {
protected:
    void adjust(Platform::Axis axis) override {
        if (auto* image = getComponent<ImageType>())
            image->setPixelsPerUnitMultiplier(referenceMultiplier / std::clamp(sizeRatio(axis), 0.f, 1.f));
    }

private:
    float referenceMultiplier = 1;

    DESCRIBE_FIELDS(AdjustPixelMultiplierByRect, (AdjustByRect), referenceMultiplier)
};

using AdjustImagePixelMultiplierByRect = AdjustPixelMultiplierByRect<Platform::Image>;
using AdjustedSlicedFilledImagePixelMultiplierByRect = AdjustPixelMultiplierByRect<Platform::SlicedFilledImage>;

/// Scales the font size of the object's text or, if that sizes itself, its largest size.
class AdjustRichTextFontSizeByRect : public AdjustByRect {
protected:
    void adjust(Platform::Axis axis) override;

private:
    float referenceFontSize = 24;

    DESCRIBE_FIELDS(AdjustRichTextFontSizeByRect, (AdjustByRect), referenceFontSize)
};

/// Scales the object itself.
class AdjustUniformScaleByRect : public AdjustByRect {
protected:
    void adjust(Platform::Axis axis) override;
};

/// Scales the padding and spacing of the first layout group on or beneath the object, if that runs along the axis.
/// They change twice as fast as the size, and are gone at half the reference.
class LayoutAdjustByParentRect : public AdjustByRect {
protected:
    void adjust(Platform::Axis axis) override;

private:
    Platform::Padding referencePadding;
    float referenceSpacing = 0;

    DESCRIBE_FIELDS(LayoutAdjustByParentRect, (AdjustByRect), referencePadding, referenceSpacing)
};

}  // namespace ZuStage
