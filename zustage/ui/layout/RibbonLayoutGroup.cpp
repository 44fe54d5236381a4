/*
 * Chooses in the horizontal setLayout pass between the authored padding and the narrow endInset,
 * and shows or hides the end children to match. The width that it reports includes the authored
 * padding in either state, so the choice is not swayed by the padding now in place.
 */
#include "zustage/ui/layout/RibbonLayoutGroup.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

using namespace Platform;

REGISTER_COMPONENT(RibbonLayoutGroup);

void RibbonLayoutGroup::onCreate() {
    LinearLayoutGroup::onCreate();
    withFlames = padding();
}

void RibbonLayoutGroup::calculateLayoutInput(Axis axis) {
    LinearLayoutGroup::calculateLayoutInput(axis);
    if (axis != Horizontal || !gaveWay)
        return;
    LayoutSizes sizes = layoutSizes(axis);
    // With 80 authored on each side and 28 in place, this adds 160 - 56 = 104.
    const float flames = withFlames.along(axis) - padding().along(axis);
    sizes.min += flames;
    sizes.preferred += flames;
    setLayoutSizes(axis, sizes);
}

void RibbonLayoutGroup::setLayout(Axis axis) {
    if (axis == Horizontal) {
        constexpr float tolerance = 0.5f;  // of a layout's rounding
        const float wanted = layoutSizes(axis).preferred;
        // Nothing is gained by giving way unless the inset is narrower than the authored left
        // padding.
        giveWay(wanted > rectTransform().rect().width + tolerance && endInset < withFlames.left);
    }
    LinearLayoutGroup::setLayout(axis);
}

void RibbonLayoutGroup::giveWay(bool give) {
    gaveWay = give;
    Padding placed = withFlames;
    if (give)
        placed.left = placed.right = endInset;
    setPadding(placed);
    for (Transform* child : transform().children())
        if (child->sceneObject().name() == ends)
            child->sceneObject().setActive(!give);
}

}  // namespace ZuStage
