#pragma once

#include "platform/canvas/scroll/ScrollSnap.h"
#include "zustage/ui/core/WidgetBinder.h"

namespace ZuStage {

/// Turns a scroll snap to "page", and reports the page that it comes to.
class WidgetScrollSnapBinder : public WidgetBinder {
protected:
    void monitorProperties() override;
    void unmonitorAllProperties() override;

private:
    Platform::Handle<Platform::ScrollSnap> myScrollSnap;
    bool canChangePage = false;
    bool canTriggerChangePageCallback = false;

    ZuEngine::Registration pageChanges;

    DESCRIBE_FIELDS(WidgetScrollSnapBinder, (WidgetBinder), myScrollSnap, canChangePage, canTriggerChangePageCallback)
};

}  // namespace ZuStage
