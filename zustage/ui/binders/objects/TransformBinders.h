#pragma once

#include "platform/scene/RectTransform.h"
#include "zustage/ui/core/WidgetBinder.h"

namespace ZuStage {

/// Moves, turns and anchors its own rectangle.
class WidgetRectBinder : public WidgetBinder {
public:
    static constexpr bool needsRect = true;

protected:
    void monitorProperties() override;

private:
    /// `current`, with those axes of `wanted` that may change.
    Platform::Vector2 mergeAnchor(Platform::Vector2 current, Platform::Vector2 wanted) const;

    bool canChangeLocalPosition = false;
    bool canChangeWorldPosition = false;
    bool canChangeRotation = false;
    bool canChangeAnchorX = true;
    bool canChangeAnchorY = true;

    DESCRIBE_FIELDS(WidgetRectBinder, (WidgetBinder), canChangeLocalPosition, canChangeWorldPosition, canChangeRotation,
                    canChangeAnchorX, canChangeAnchorY)
};

/// Multiplies the scale that its object was created with by "scaleX" and "scaleY".
class TransformScaleBinder : public WidgetBinder {
protected:
    void onCreate() override { defaultScale = transform().localScale(); }
    void monitorProperties() override;

private:
    void changeScale(Platform::Axis axis, float factor);

    bool canChangeScaleHorizontal = false;
    bool canChangeScaleVertical = false;

    Platform::Vector3 defaultScale{1};

    DESCRIBE_FIELDS(TransformScaleBinder, (WidgetBinder), canChangeScaleHorizontal, canChangeScaleVertical)
};

}  // namespace ZuStage
