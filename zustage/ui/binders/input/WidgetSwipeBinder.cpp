/*
 * Compares where a drag ends with where it began and reports at most one swipe, whatever path lay
 * between.
 */
#include "zustage/ui/binders/input/WidgetSwipeBinder.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetSwipeBinder);

void WidgetSwipeBinder::onEndDrag(PointerEvent& event) {
    const auto passes = [&](Axis axis) {
        const float way = event.position[axis] - beginPos[axis], threshold = swipeThreshold[axis];
        // A threshold of 100 accepts a way of 120 but not -120; a threshold of -100 does the
        // opposite.
        return (threshold > 0 && way >= threshold) || (threshold < 0 && way <= threshold);
    };
    if ((canDragHorizontal && passes(Horizontal)) || (canDragVertical && passes(Vertical)))
        dispatch(BinderProperty::dragClickCallBack);
}

}  // namespace ZuStage
