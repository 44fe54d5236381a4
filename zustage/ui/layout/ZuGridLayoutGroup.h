#pragma once

#include "platform/canvas/layout/GridLayoutGroup.h"

namespace ZuStage {

/// A grid whose children are drawn at a scale of their own, and whose last line can be aligned by itself. A scaled
/// child sits squarely in its cell when its pivot is the top left corner.
class ZuGridLayoutGroup : public Platform::GridLayoutGroup {
public:
    void setLayout(Platform::Axis axis) override;

protected:
    Platform::Vector2 cellFootprint() const override { return cellSize() * Platform::Vector2(childScale); }
    bool alignsLastLine() const override { return alignFinalRow; }

private:
    Platform::Vector3 childScale{1};
    Platform::Vector2 childPivot{0.5f};
    bool alignFinalRow = false;

    DESCRIBE_FIELDS(ZuGridLayoutGroup, (Platform::GridLayoutGroup), childScale, childPivot, alignFinalRow)
};

/// A grid that scales its cells and spacing together, so that its fixed columns fill the width, or its fixed rows the
/// height, of the rectangle that it sits in.
class AdaptiveGridLayoutGroup : public ZuGridLayoutGroup {
public:
    void calculateLayoutInput(Platform::Axis axis) override;

private:
    void fillRoot(Platform::Axis axis);
    /// The parent or, if that is a layout group, the outermost of the groups that it is nested in.
    Platform::RectTransform* root();

    Platform::Handle<Platform::RectTransform> m_root;

    DESCRIBE_FIELDS(AdaptiveGridLayoutGroup, (ZuGridLayoutGroup))
};

}  // namespace ZuStage
