#pragma once

#include "zustage/ui/core/WidgetBinder.h"

namespace ZuStage {

/// Tells the element how many rows of a list its object's height holds in sight ("rowsInSight", an int), so that a
/// short list can grow to the room that it has: once it has a height, and again whenever that changes.
class WidgetRowsInSightBinder : public WidgetBinder {
protected:
    void onLateUpdate() override;

private:
    float rowExtent = 58;  // a row and the spacing after it
    float padding = 0;     // the rest of the height that the rows cannot use
    int told = -1;

    DESCRIBE_FIELDS(WidgetRowsInSightBinder, (WidgetBinder), rowExtent, padding)
};

}  // namespace ZuStage
