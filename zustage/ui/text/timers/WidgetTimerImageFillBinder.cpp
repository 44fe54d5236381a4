/*
 * Converts remaining seconds into an image's fill, optionally inverted.
 */
#include "zustage/ui/text/timers/WidgetTimerImageFillBinder.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_COMPONENT(WidgetTimerImageFillBinder);
REGISTER_COMPONENT(WidgetTimerSlicedFilledImageBinder);

void WidgetTimerImageFillBinder::setValue(double remainingSeconds) {
    const double span = duration - offsetTime.value_or(0);
    // With duration 10 and offset 2, 2 seconds left give 0.25; a span of zero or less gives 1
    // until time runs out.
    const float fill = static_cast<float>(span > 0 ? remainingSeconds / span : remainingSeconds > 0);
    if (auto* image = require(myImage, "Image"))
        image->setFillAmount(invert ? 1 - fill : fill);
}

}  // namespace ZuStage
