#include "zustage/ui/layout/SkewedVerticalLayoutGroup.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

using namespace Platform;

REGISTER_COMPONENT(SkewedVerticalLayoutGroup);

void SkewedVerticalLayoutGroup::setLayout(Axis axis) {
    LinearLayoutGroup::setLayout(axis);
    if (axis == Vertical)  // the slant follows the heights that have only now been given out
        LinearLayoutGroup::setLayout(Horizontal);
}

float SkewedVerticalLayoutGroup::crossShift(const RectTransform& child) const {
    const float own = m_ignoreParentAnchor ? 0 : rectTransform().anchoredPosition().y;
    return (child.anchoredPosition().y + own) * std::tan(glm::radians(m_degree));
}

}  // namespace ZuStage
