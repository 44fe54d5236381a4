#pragma once

#include "platform/scene/Geometry.h"
#include "zustage/ui/core/UIElement.h"

#include <functional>
#include <string>
#include <utility>

namespace ZuStage {

/// A scroll view. Positions run from 0 at the left or the bottom to 1 at the right or the top.
class ScrollRectElement : public UIElement {
public:
    void setHorizontalPosition(float position) { setProperty(BinderProperty::posX, position); }
    void scrollToLeft() { setHorizontalPosition(0); }
    void scrollToRight() { setHorizontalPosition(1); }

    void setVerticalPosition(float position) { setProperty(BinderProperty::posY, position); }
    void scrollToTop() { setVerticalPosition(1); }
    void scrollToBottom() { setVerticalPosition(0); }
    /// Scrolls until the node at `path` beneath the content starts at the top or the left of the view.
    void showChild(const std::string& path) { setProperty(BinderProperty::scrollShowChild, path); }

    void setScrollHorizontalEnabled(bool scrolls) { setProperty(BinderProperty::scrollHorizontal, scrolls); }
    void setScrollVerticalEnabled(bool scrolls) { setProperty(BinderProperty::scrollVertical, scrolls); }
};

/// A scroll view that also zooms.
class PinchableScrollRectElement : public ScrollRectElement {
public:
    using ScaleCallback = std::function<void(Platform::Vector3, Platform::Vector3, Platform::Vector3)>;

    bool pinchable() const { return pinchable_; }
    void setPinchable(bool pinchable) {
        pinchable_ = pinchable;
        setProperty(BinderProperty::pinchable, pinchable);
    }

    void reset() { setProperty(BinderProperty::scrollReset, true); }
    void setScaleNormalized(float scale) { setProperty(BinderProperty::scale, scale); }
    void setScaleCallback(ScaleCallback callback) { setCallback(BinderProperty::scaleCallback, std::move(callback)); }

private:
    bool pinchable_ = true;
};

}  // namespace ZuStage
