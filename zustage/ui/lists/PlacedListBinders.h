#pragma once

#include "platform/canvas/layout/LayoutGroup.h"
#include "platform/canvas/scroll/ScrollSnap.h"
#include "zustage/ui/lists/WidgetListBinder.h"

namespace ZuStage {

// The plain list, for containers that place their views in a way of their own.

/// Has the layout group on its object place the views in the frame after each new sequence.
class WidgetLayoutListBinder : public WidgetListBinder {
protected:
    void onSeqChanged(const ElementList& seq) override;

private:
    void onUpdate() override;

    bool isDirty = false;
};

/// Has a layout group place its children vertically when the list is shown, and before a frame's first new view.
class WidgetListRebuildLayoutBinder : public WidgetListBinder {
protected:
    void onEnable() override;
    Platform::SceneObject& getTemplateInstance(int index, const Entry& entry) override;

private:
    void placeIfDue();

    Platform::Handle<Platform::LayoutGroup> layout;

    double _lastRebuildTime = 0;

    DESCRIBE_FIELDS(WidgetListRebuildLayoutBinder, (WidgetListBinder), layout)
};

/// Makes its views the pages of a scroll snap.
class WidgetHorizontalSnapListBinder : public WidgetListBinder {
protected:
    void onCreate() override;
    ZuScope& createSubUI(int index, const Entry& entry) override;
    void removeSubUI(int index) override;

private:
    Platform::Handle<Platform::HorizontalScrollSnap> myScrollSnap;
    Platform::Handle<Platform::InfiniteScroll> myInfiniteScroll;

    DESCRIBE_FIELDS(WidgetHorizontalSnapListBinder, (WidgetListBinder), myScrollSnap, myInfiniteScroll)
};

/// Lines its views up in the world, a fixed step apart.
class WorldSpaceListBinder : public WidgetListBinder {
protected:
    void _initializeSeq() override;
    void handleAdded(int index, const Entry& entry) override;
    void handleUpdate(int index, const Entry& entry, const Entry& old) override;
    void handleRemove(int index, const Entry& old) override;

private:
    void placeViews();

    float spacingX = 0, spacingY = 0, spacingZ = 0;

    DESCRIBE_FIELDS(WorldSpaceListBinder, (WidgetListBinder), spacingX, spacingY, spacingZ)
};

}  // namespace ZuStage
