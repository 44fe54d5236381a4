/*
 * Sets font size, scale or layout spacing from the ratio of a rectangle to its reference size.
 * Each result is worked out from stored reference values and not from the present ones, so
 * repeated runs do not compound.
 */
#include "zustage/ui/layout/AdjustByRect.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/layout/LinearLayoutGroup.h"
#include "platform/text/Label.h"

namespace ZuStage {

using namespace Platform;

REGISTER_COMPONENT(AdjustImagePixelMultiplierByRect);
REGISTER_COMPONENT(AdjustedSlicedFilledImagePixelMultiplierByRect);
REGISTER_COMPONENT(AdjustRichTextFontSizeByRect);
REGISTER_COMPONENT(AdjustUniformScaleByRect);
REGISTER_COMPONENT(LayoutAdjustByParentRect);

void AdjustByRect::onLateUpdate() {
    // A zero reference would make `sizeRatio` divide by zero, and an empty rectangle has no size
    // to scale by.
    if (referenceSize != 0 && !rectTransform().rect().isEmpty())
        adjust(axis);
    // Also reached when the adjustment was skipped, which then waits for the next change of size.
    setEnabled(false);
}

void AdjustRichTextFontSizeByRect::adjust(Axis axis) {
    auto* text = getComponent<Label>();
    if (!text)
        return;
    const float size = referenceFontSize * sizeRatio(axis);
    if (text->format().autoSize)
        text->setFontSizeMax(size);
    else
        text->setFontSize(size);
}

void AdjustUniformScaleByRect::adjust(Axis axis) {
    transform().setLocalScale({sizeRatio(axis), sizeRatio(axis), 1});
}

void LayoutAdjustByParentRect::adjust(Axis axis) {
    auto* first = getComponentInChildren<LayoutGroup>();
    LinearLayoutGroup* layoutGroup = dynamic_cast<VerticalLayoutGroup*>(first);
    if (axis == Horizontal)
        layoutGroup = dynamic_cast<HorizontalLayoutGroup*>(first);
    if (!layoutGroup)
        return;

    // At a ratio of 0.75 the factor is 1 - 0.25 * 2 = 0.5: a padding of 10 becomes 5, and one of 5
    // becomes 2, as 2.5 rounds to even.
    const float factor = 1 - (1 - sizeRatio(axis)) * 2;
    const auto scaled = [factor](auto reference) {
        return static_cast<int>(std::lrint(factor * static_cast<float>(reference)));  // halves go to the even side
    };
    // Starting from the present padding keeps the two sides across the axis unchanged.
    Padding padding = layoutGroup->padding();
    if (axis == Horizontal) {
        padding.left = scaled(referencePadding.left);
        padding.right = scaled(referencePadding.right);
    } else {
        padding.top = scaled(referencePadding.top);
        padding.bottom = scaled(referencePadding.bottom);
    }
    layoutGroup->setPadding(padding);
    layoutGroup->setSpacing(static_cast<float>(scaled(referenceSpacing)));
}

}  // namespace ZuStage
