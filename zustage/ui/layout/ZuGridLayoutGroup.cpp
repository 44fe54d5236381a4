#include "zustage/ui/layout/ZuGridLayoutGroup.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

using namespace Platform;

REGISTER_COMPONENT(ZuGridLayoutGroup);
REGISTER_COMPONENT(AdaptiveGridLayoutGroup);

void ZuGridLayoutGroup::setLayout(Axis axis) {
    // Before the placing, which goes by the pivot: a new child would otherwise jump at the next rebuild.
    if (axis == Vertical) {
        for (RectTransform* child : layoutChildren()) {
            child->setPivot(childPivot);
            child->setLocalScale(childScale);
        }
    }
    GridLayoutGroup::setLayout(axis);
}

void AdaptiveGridLayoutGroup::calculateLayoutInput(Axis axis) {
    if (constraint() != Constraint::Flexible)
        fillRoot(constraint() == Constraint::FixedColumnCount ? Horizontal : Vertical);
    ZuGridLayoutGroup::calculateLayoutInput(axis);
}

void AdaptiveGridLayoutGroup::fillRoot(Axis axis) {
    if (!root())
        return;
    const auto count = static_cast<float>(constraintCount());
    const float room = root()->rect().size()[axis] - padding().along(axis);
    const float factor = room / (cellSize()[axis] * count + spacing()[axis] * (count - 1));
    // The settings are their own record of the proportions, which a root without room must not wipe out.
    if (factor > 0 && std::isfinite(factor) && std::abs(factor - 1) > 1e-6f) {
        setCellSize(cellSize() * factor);
        setSpacing(spacing() * factor);
    }
}

RectTransform* AdaptiveGridLayoutGroup::root() {
    if (m_root || !transform().parent())
        return m_root.get();
    m_root = transform().parent()->asRect();
    for (Transform* above = transform().parent(); above && above->asRect(); above = above->parent()) {
        const auto* group = above->getComponent<LayoutGroup>();
        if (!group || !group->isActiveAndEnabled())
            break;
        m_root = above->asRect();
    }
    return m_root.get();
}

}  // namespace ZuStage
