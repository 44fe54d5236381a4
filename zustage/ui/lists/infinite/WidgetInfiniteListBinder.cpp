#include "zustage/ui/lists/infinite/WidgetInfiniteListBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/layout/AspectFitter.h"

#include <algorithm>
#include <cmath>

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetInfiniteListBinder);
REGISTER_COMPONENT(WidgetInfiniteGridListBinder);

WidgetInfiniteListBinder::Arrangement WidgetInfiniteListBinder::arrange(Vector2) const {
    const Axis cross = crossAxis();
    // Across the axis an item keeps its own pivot, which says which of the two paddings it leans on.
    const float pivot = subUITemplate->prototype().rectTransform().pivot()[cross];
    const auto lowerPadding = static_cast<float>(cross == Horizontal ? padding.left : padding.bottom);
    Vector2 startOffset;
    startOffset[axis] = layoutDir[axis] * padding.leading(axis);
    startOffset[cross] = lowerPadding - pivot * padding.along(cross);
    return {.batchExtent = itemSize(), .batchSpacing = spacing, .startOffset = startOffset};
}

void WidgetInfiniteListBinder::onCreateSubUI(RectTransform& view) const {
    const Axis cross = crossAxis();
    Vector2 min = view.anchorMin(), max = view.anchorMax(), pivot = view.pivot(), size = view.sizeDelta();
    min[axis] = max[axis] = pivot[axis] = axis == Vertical ? 1 : 0;
    size[axis] = itemSize();
    if (expandOtherAxis || otherAxisSize) {
        min[cross] = 0;
        max[cross] = 1;
        size[cross] = expandOtherAxis ? -padding.along(cross) : *otherAxisSize - rectTransform().rect().size()[cross];
    }
    view.setAnchors(min, max);
    view.setPivot(pivot);
    view.setSizeDelta(size);
}

float WidgetInfiniteListBinder::itemSize() const {
    using enum AspectFitter::Mode;
    const SceneObject& item = subUITemplate->prototype();
    const auto* fitter = item.getComponent<AspectFitter>();
    const bool followsCrossAxis =
        fitter && fitter->mode() == (axis == Vertical ? WidthControlsHeight : HeightControlsWidth);
    if (!followsCrossAxis || !(expandOtherAxis || otherAxisSize))
        return item.rectTransform().rect().size()[axis];

    const Axis cross = crossAxis();
    const float across = expandOtherAxis ? rectTransform().rect().size()[cross] - padding.along(cross) : *otherAxisSize;
    return axis == Vertical ? across / fitter->aspectRatio() : across * fitter->aspectRatio();
}

WidgetInfiniteGridListBinder::Arrangement WidgetInfiniteGridListBinder::arrange(Vector2 viewportSize) const {
    const Axis cross = crossAxis();
    const float room = viewportSize[cross] - padding.along(cross), step = cellSize[cross] + spacing[cross];
    const float fitting = std::floor(room / step);
    int batchSize = std::isfinite(fitting) ? static_cast<int>(std::clamp(fitting, 1.f, 1e4f)) : 1;
    if (maxBatchSize > 0)
        batchSize = std::min(batchSize, maxBatchSize);

    Vector2 inset;
    inset[axis] = padding.leading(axis);
    inset[cross] = padding.leading(cross) + (room - step * static_cast<float>(batchSize)) / 2;
    return {batchSize, cellSize[axis], spacing[axis], layoutDir * inset, layoutDir[cross] * step};
}

void WidgetInfiniteGridListBinder::onCreateSubUI(RectTransform& view) const {
    const Vector2 topLeft(0, 1);
    view.setAnchors(topLeft, topLeft);
    view.setPivot(topLeft);
    view.setSizeDelta(cellSize);
}

}  // namespace ZuStage
