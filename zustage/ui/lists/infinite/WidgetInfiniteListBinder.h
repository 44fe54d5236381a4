#pragma once

#include "zustage/services/util/ZuNullable.h"
#include "zustage/ui/lists/infinite/WidgetInfiniteListBinderBase.h"

namespace ZuStage {

/// An infinite list of one column or one row, whose items are as long as their template.
class WidgetInfiniteListBinder : public WidgetInfiniteListBinderBase {
    Arrangement arrange(Platform::Vector2 viewportSize) const override;
    void onCreateSubUI(Platform::RectTransform& view) const override;
    float itemSize() const;

    float spacing = 0;
    bool expandOtherAxis = true;      // items fill the content across the axis, less the padding
    ZuNullable<float> otherAxisSize;  // or else have this size there, or else their template's

    DESCRIBE_FIELDS(WidgetInfiniteListBinder, (WidgetInfiniteListBinderBase), spacing, expandOtherAxis, otherAxisSize)
};

/// An infinite list of cells of one size, as many to a batch as fit the viewport.
class WidgetInfiniteGridListBinder : public WidgetInfiniteListBinderBase {
    Arrangement arrange(Platform::Vector2 viewportSize) const override;
    void onCreateSubUI(Platform::RectTransform& view) const override;

    Platform::Vector2 cellSize{100};
    Platform::Vector2 spacing{0};
    int maxBatchSize = -1;  // no limit unless positive

    DESCRIBE_FIELDS(WidgetInfiniteGridListBinder, (WidgetInfiniteListBinderBase), cellSize, spacing, maxBatchSize)
};

}  // namespace ZuStage
