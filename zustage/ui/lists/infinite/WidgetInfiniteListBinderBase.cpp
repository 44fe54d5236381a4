#include "zustage/ui/lists/infinite/WidgetInfiniteListBinderBase.h"

#include "zuengine/foundation/numbers/ZuMath.h"
#include "zuengine/observable/core/Seq.h"

#include <algorithm>
#include <cmath>

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

void WidgetInfiniteListBinderBase::onCreate() {
    WidgetListBinder::onCreate();
    if (!scrollRect)
        scrollRect = getComponentInParent<ScrollView>();
    if (require(scrollRect, "Scroll View"))
        scrolls = scrollRect->onValueChanged().register_([this](Vector2 position) { calculateContent(position); });
}

void WidgetInfiniteListBinderBase::onRectChanged() {
    if (rectTransform().rect().size()[crossAxis()] != crossExtent)
        markLayoutDirty();
}

void WidgetInfiniteListBinderBase::onUpdate() {
    if (!scrollRect)
        return;
    if (layoutDirty || scrollRect->viewport().rect().size() != viewportSize)
        setLayout(axis);
    if (std::exchange(recalculate, false)) {
        ensureSubUICount();
        calculateContent(scrollRect->normalizedPosition());
    }
}

void WidgetInfiniteListBinderBase::setLayout(Axis along) {
    if (along != axis || !scrollRect)
        return;
    recalculateViewRect();
    const auto batches = static_cast<float>(batchesOf(entryCount()));
    const float length = arrangement.batchExtent * batches + arrangement.batchSpacing * std::max(batches - 1, 0.f);
    rectTransform().setSize(axis, padding.along(axis) + length);
    layoutDirty = false;
    recalculate = true;
}

void WidgetInfiniteListBinderBase::markLayoutDirty() {
    if (!std::exchange(layoutDirty, true))
        Layout::markDirty(*this);
}

void WidgetInfiniteListBinderBase::recalculateViewRect() {
    viewportSize = scrollRect->viewport().rect().size();
    const float extent = rectTransform().rect().size()[crossAxis()];
    const Arrangement wanted = arrange(viewportSize);
    if (wanted != arrangement || extent != crossExtent) {
        arrangement = wanted;
        crossExtent = extent;
        orderDirty = true;
    }
    const float fitting =
        std::ceil((viewportSize[axis] - padding.along(axis)) / (arrangement.batchExtent + arrangement.batchSpacing));
    visibleBatchCount = std::isfinite(fitting) ? static_cast<int>(std::clamp(fitting, 1.f, 1e4f)) : 1;
}

int WidgetInfiniteListBinderBase::getRequiredSubUICount() const {
    return std::min(2 * visibleBatchCount * arrangement.batchSize, entryCount());
}

void WidgetInfiniteListBinderBase::ensureSubUICount() {
    const int required = pendingInit ? std::min(viewCount(), entryCount()) : getRequiredSubUICount();
    orderDirty |= viewCount() != required;
    while (viewCount() < required)
        createSubUI(viewCount(), contentSeq->at(viewCount()));
    while (viewCount() > required)
        removeSubUI(viewCount() - 1);
}

void WidgetInfiniteListBinderBase::calculateContent(Vector2 position) {
    if (pendingInit || viewCount() == 0)
        return;
    if (layoutDirty || viewCount() != getRequiredSubUICount()) {
        recalculate = true;
        return;
    }

    const float share = std::clamp(axis == Vertical ? 1 - position.y : position.x, 0.f, 1.f);
    const int batches = batchesOf(entryCount()), ring = batchesOf(viewCount());
    const auto firstWhole = static_cast<int>(std::ceil(static_cast<float>(batches - visibleBatchCount) * share));
    const int lead = std::max(visibleBatchCount / 2, 1);  // the batch before the first whole one is partly in sight
    const int start = std::max(std::min(firstWhole - lead, batches - ring), 0);
    const int shift = start - std::exchange(currentStartBatchIdx, start);

    int from = 0, to = ring;  // the batches of the window that have no views yet
    if (std::exchange(orderDirty, false)) {
        itemStartBatchIdx = 0;
        for (const Handle<ZuScope>& view : subUIScope)
            onCreateSubUI(view->rectTransform());
    } else {
        itemStartBatchIdx = ZuMath::ensurePositiveMod(itemStartBatchIdx + shift, ring);
        if (shift > 0)
            from = std::max(ring - shift, 0);
        else
            to = std::min(-shift, ring);
    }
    for (int batch = from; batch < to; ++batch)
        setBatchAxisPosition((itemStartBatchIdx + batch) % ring, start + batch);
}

void WidgetInfiniteListBinderBase::setBatchAxisPosition(int ringBatch, int contentBatch) {
    const int size = arrangement.batchSize;
    Vector2 position = arrangement.startOffset;
    position[axis] +=
        layoutDir[axis] * (arrangement.batchExtent + arrangement.batchSpacing) * static_cast<float>(contentBatch);
    for (int cell = 0; cell < size && ringBatch * size + cell < viewCount(); ++cell) {
        viewAt(ringBatch * size + cell)->rectTransform().setAnchoredPosition(position);
        showEntry(ringBatch * size + cell, contentBatch * size + cell);
        position[crossAxis()] += arrangement.crossStep;
    }
}

void WidgetInfiniteListBinderBase::_initializeSeq() {
    orderDirty = true;
    markLayoutDirty();
}

void WidgetInfiniteListBinderBase::handleShift(int index) {
    markLayoutDirty();
    updateContentAfter(index);
}

void WidgetInfiniteListBinderBase::handleUpdate(int index, const Entry&, const Entry&) {
    if (!orderDirty && index >= firstEntry() && index < firstEntry() + viewCount())
        showEntry(viewOf(index), index);
}

void WidgetInfiniteListBinderBase::updateContentAfter(int index) {
    for (int entry = std::max(index, firstEntry()); !orderDirty && entry < firstEntry() + viewCount(); ++entry)
        showEntry(viewOf(entry), entry);
}

void WidgetInfiniteListBinderBase::showEntry(int view, int entry) {
    ZuScope& scope = *viewAt(view);
    const PropertyMapPtr map = entry < entryCount() ? contentSeq->at(entry) : nullptr;
    if (map && map == scope.map())
        return;
    scope.unsetProperty();
    scope.sceneObject().setActive(map != nullptr);
    scope.setProperty(map);
}

int WidgetInfiniteListBinderBase::viewOf(int entry) const {
    return (entry - firstEntry() + itemStartBatchIdx * arrangement.batchSize) % viewCount();
}

ZuScope& WidgetInfiniteListBinderBase::getSubUI(int) {
    throw NotSupportedException("The views of an infinite list have no fixed entries.");
}

void WidgetInfiniteListBinderBase::releaseElements(bool releaseAll) {
    WidgetListBinder::releaseElements(releaseAll);
    orderDirty = true;
    markLayoutDirty();
}

}  // namespace ZuStage
