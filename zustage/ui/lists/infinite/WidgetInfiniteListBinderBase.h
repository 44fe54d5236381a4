#pragma once

#include "platform/canvas/layout/Padding.h"
#include "platform/canvas/scroll/ScrollView.h"
#include "zustage/ui/lists/WidgetListBinder.h"

namespace ZuStage {

/// The base of the lists that show any number of entries with a ring of twice as many views as fit the viewport. It
/// sits on a scroll view's content and sizes that as if every entry had a view; the views that scroll out of the window
/// come round at its other end with new entries.
///
/// Entries are laid out in batches across the scroll axis. A plain list is a grid whose batches hold one entry.
class WidgetInfiniteListBinderBase : public WidgetListBinder, public Platform::ILayoutController {
public:
    static constexpr bool needsRect = true;

    void setLayout(Platform::Axis along) override;

protected:
    /// How the entries lie in the viewport.
    struct Arrangement {
        int batchSize = 1;
        float batchExtent = 0;  // along the scroll axis, like the spacing
        float batchSpacing = 0;
        Platform::Vector2 startOffset{};  // the anchored position of entry 0
        float crossStep = 0;              // from one entry of a batch to the next, signed

        bool operator==(const Arrangement&) const = default;
    };

    virtual Arrangement arrange(Platform::Vector2 viewportSize) const = 0;
    /// Anchors and sizes a view; called again whenever the arrangement changes.
    virtual void onCreateSubUI(Platform::RectTransform& view) const = 0;

    Platform::Axis crossAxis() const { return axis == Platform::Vertical ? Platform::Horizontal : Platform::Vertical; }
    /// Entries advance to the right and downward.
    static constexpr Platform::Vector2 layoutDir{1, -1};

    void onCreate() override;
    void onRectChanged() override;
    void _initializeSeq() override;
    void handleAdded(int index, const Entry&) override { handleShift(index); }
    void handleRemove(int index, const Entry&) override { handleShift(index); }
    void handleUpdate(int index, const Entry& entry, const Entry& old) override;
    /// Views have no fixed entries here: throws NotSupportedException.
    ZuScope& getSubUI(int index) override;
    void releaseElements(bool releaseAll) override;

    Platform::Axis axis = Platform::Horizontal;
    Platform::Padding padding;

private:
    void onUpdate() override;

    void markLayoutDirty();
    void recalculateViewRect();
    int getRequiredSubUICount() const;
    void ensureSubUICount();
    /// Moves the window to a normalised scroll position.
    void calculateContent(Platform::Vector2 position);
    void setBatchAxisPosition(int ringBatch, int contentBatch);

    void handleShift(int index);
    void updateContentAfter(int index);
    /// Hides the view if there is no such entry.
    void showEntry(int view, int entry);
    int batchesOf(int count) const { return (count + arrangement.batchSize - 1) / arrangement.batchSize; }
    int firstEntry() const { return currentStartBatchIdx * arrangement.batchSize; }
    /// For an entry inside the window.
    int viewOf(int entry) const;

    Platform::Handle<Platform::ScrollView> scrollRect;  // the nearest above, unless set

    Arrangement arrangement;
    Platform::Vector2 viewportSize{};  // what `arrangement` was worked out for
    float crossExtent = 0;             // and the content's own size across the axis
    int visibleBatchCount = 0;
    int currentStartBatchIdx = 0;  // the window's first batch of entries
    int itemStartBatchIdx = 0;     // the batch of the ring that shows it
    bool orderDirty = true;        // every view must be placed anew
    bool layoutDirty = false;      // the content must be sized before any is placed
    bool recalculate = false;      // the ring must be resized and the window moved
    ZuEngine::Registration scrolls;

    DESCRIBE_FIELDS(WidgetInfiniteListBinderBase, (WidgetListBinder), scrollRect, axis, padding)
};

}  // namespace ZuStage
