#pragma once

#include "platform/canvas/layout/LinearLayoutGroup.h"

namespace ZuStage {

/// A vertical list that runs along a slanted line: each child is shifted sideways in proportion to how high it sits.
class SkewedVerticalLayoutGroup : public Platform::LinearLayoutGroup {
public:
    SkewedVerticalLayoutGroup() : LinearLayoutGroup(Platform::Vertical) {}

    void setLayout(Platform::Axis axis) override;

protected:
    float crossShift(const Platform::RectTransform& child) const override;

private:
    float m_degree = 0;
    bool m_ignoreParentAnchor = false;  // otherwise the list's own position counts too, so it scrolls along the slant

    DESCRIBE_FIELDS(SkewedVerticalLayoutGroup, (Platform::LinearLayoutGroup), m_degree, m_ignoreParentAnchor)
};

}  // namespace ZuStage
