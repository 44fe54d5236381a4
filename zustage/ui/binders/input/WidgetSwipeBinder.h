#pragma once

#include "zustage/ui/binders/input/WidgetSelectableBinder.h"

namespace ZuStage {

/// Reports a drag that goes far enough in one direction to "dragClickCallBack".
class WidgetSwipeBinder : public WidgetSelectableBinder, public Platform::IDragHandler {
public:
    void onBeginDrag(Platform::PointerEvent& event) override { beginPos = event.position; }
    void onDrag(Platform::PointerEvent&) override {}
    void onEndDrag(Platform::PointerEvent& event) override;

private:
    bool canDragVertical = true;
    bool canDragHorizontal = true;
    Platform::Vector2 swipeThreshold{};  // screen pixels; the sign is the direction, and 0 leaves the axis out

    Platform::Vector2 beginPos{};

    DESCRIBE_FIELDS(WidgetSwipeBinder, (WidgetSelectableBinder), canDragVertical, canDragHorizontal, swipeThreshold)
};

}  // namespace ZuStage
