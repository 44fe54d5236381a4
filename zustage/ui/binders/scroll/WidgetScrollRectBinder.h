#pragma once

#include "platform/canvas/scroll/PinchScrollView.h"
#include "zustage/ui/core/WidgetBinder.h"

namespace ZuStage {

/// Sets a scroll view's normalised position, or brings a child of its content into view ("scrollShowChild", a path
/// beneath the content), and the axes along which it scrolls. With `canScrollBack`, a "scrollValue"
/// of true, written when a list is filled again, brings the view back to its start: the top, or the left edge.
class WidgetScrollRectBinder : public WidgetBinder {
public:
    virtual void changeHorizontalPosition(float position);
    virtual void changeVerticalPosition(float position);

protected:
    void onCreate() override { resolve(myScrollRect); }
    void monitorProperties() override;

    Platform::Handle<Platform::ScrollView> myScrollRect;

private:
    void changeScroll(Platform::Axis axis, bool scrolls);
    void scrollBack();
    void showChild(const std::string& path);

    bool canChangeHorizontalPosition = false;
    bool canChangeVerticalPosition = false;
    bool canChangeHorizontalScroll = false;
    bool canChangeVerticalScroll = false;
    bool canScrollBack = false;

    DESCRIBE_FIELDS(WidgetScrollRectBinder, (WidgetBinder), myScrollRect, canChangeHorizontalPosition,
                    canChangeVerticalPosition, canChangeHorizontalScroll, canChangeVerticalScroll, canScrollBack)
};

/// Also sets and reports the zoom, if the view is a PinchScrollView.
class WidgetPinchableScrollRectBinder : public WidgetScrollRectBinder {
protected:
    void monitorProperties() override;
    void unmonitorAllProperties() override;

private:
    bool canSetScale = true;
    bool canReset = true;
    bool canChangePinchable = true;

    ZuEngine::Registration scaleChanges;

    DESCRIBE_FIELDS(WidgetPinchableScrollRectBinder, (WidgetScrollRectBinder), canSetScale, canReset,
                    canChangePinchable)
};

}  // namespace ZuStage
