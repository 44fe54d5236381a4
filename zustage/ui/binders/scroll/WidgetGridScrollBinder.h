#pragma once

#include "platform/canvas/layout/GridLayoutGroup.h"
#include "zustage/ui/core/WidgetBinder.h"

namespace ZuStage {

/// Moves a grid by as many cells as "scrollValue" says, to bring that child into view.
class WidgetGridScrollBinder : public WidgetBinder {
public:
    void scrollToChild(int index);

protected:
    void monitorProperties() override;

private:
    Platform::Handle<Platform::GridLayoutGroup> myGrid;
    bool scrollX = false;
    bool scrollY = false;

    DESCRIBE_FIELDS(WidgetGridScrollBinder, (WidgetBinder), myGrid, scrollX, scrollY)
};

}  // namespace ZuStage
