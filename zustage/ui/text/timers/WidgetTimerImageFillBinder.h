#pragma once

#include "platform/canvas/graphics/Image.h"
#include "zustage/services/util/ZuNullable.h"
#include "zustage/ui/text/timers/TimerBase.h"

namespace ZuStage {

/// Shows the share of a countdown that is left as the fill of an image.
class WidgetTimerImageFillBinder : public TimerBase {
protected:
    void setValue(double remainingSeconds) override;

private:
    Platform::Handle<Platform::Image> myImage;
    bool invert = false;
    ZuNullable<float> offsetTime;  // seconds at the start for which the image stays full

    DESCRIBE_FIELDS(WidgetTimerImageFillBinder, (WidgetBinder), myImage, invert, offsetTime)
};

/// The same under the name of the image that bars use.
class WidgetTimerSlicedFilledImageBinder : public WidgetTimerImageFillBinder {};

}  // namespace ZuStage
