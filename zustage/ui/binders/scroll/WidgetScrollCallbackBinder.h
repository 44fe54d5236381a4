#pragma once

#include "platform/canvas/layout/GridLayoutGroup.h"
#include "platform/canvas/scroll/ScrollView.h"
#include "zustage/ui/core/WidgetBinder.h"

namespace ZuStage {

/// Feeds a list that grows as it is scrolled: tells its element how many cells of a grid fill the viewport, and asks
/// for more near the end. Without a scrollbar the list is taken to run from the top left.
class WidgetScrollCallbackBinder : public WidgetBinder {
protected:
    void onCreate() override;
    void monitorProperties() override;

private:
    void onUpdate() override;
    void onScrolled(Platform::Vector2 position);
    int itemsPerPage() const;
    /// Whether the list begins at the normalised position 1 of this axis.
    bool beginsAtOne(Platform::Axis axis) const;

    // Each is the nearest at or above this object, unless set.
    Platform::Handle<Platform::ScrollView> myScrollRect;
    Platform::Handle<Platform::GridLayoutGroup> myGridLayout;

    OnElementCallback itemCountCallback;
    Platform::Rect viewportRect;  // as last reported
    Platform::Vector2 lastScrollPos{};
    ZuEngine::Registration scrolls;

    DESCRIBE_FIELDS(WidgetScrollCallbackBinder, (WidgetBinder), myScrollRect, myGridLayout)
};

}  // namespace ZuStage
