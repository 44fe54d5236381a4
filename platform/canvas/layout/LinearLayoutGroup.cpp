/*
 * Lines children up along the main axis and aligns each one separately on the other. Both passes
 * start from slotsAlong, which reads the children afresh and pairs each with its sizes and scale.
 * Measuring reduces the slots to the group's own request through totalOf; placing turns them into
 * room per child and leaves the writing to fill.
 */
#include "platform/canvas/layout/LinearLayoutGroup.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);

void LinearLayoutGroup::setControlChildSize(Axis axis, bool control) {
    change(axis == Horizontal ? controlChildWidth_ : controlChildHeight_, control);
}

void LinearLayoutGroup::setForceExpand(Axis axis, bool expand) {
    change(axis == Horizontal ? forceExpandWidth_ : forceExpandHeight_, expand);
}

void LinearLayoutGroup::setUseChildScale(Axis axis, bool use) {
    change(axis == Horizontal ? useChildScaleWidth_ : useChildScaleHeight_, use);
}

void LinearLayoutGroup::calculateLayoutInput(Axis axis) {
    setLayoutSizes(axis, totalOf(slotsAlong(axis), axis));
}

void LinearLayoutGroup::setLayout(Axis axis) {
    if (axis == mainAxis_)
        placeInLine(slotsAlong(axis), axis);
    else
        placeAcross(slotsAlong(axis), axis);
}

std::vector<LinearLayoutGroup::Slot> LinearLayoutGroup::slotsAlong(Axis axis) const {
    const bool expands = axis == Horizontal ? forceExpandWidth_ : forceExpandHeight_;
    const bool scales = axis == Horizontal ? useChildScaleWidth_ : useChildScaleHeight_;
    std::vector<Slot> slots;
    for (RectTransform* child : layoutChildren()) {
        const float own = child->rect().size()[axis];
        // A child that the group does not control asks for exactly the size it has, so a shortage
        // takes no room from it.
        LayoutSizes sizes = controls(axis) ? Layout::sizesOf(*child, axis) : LayoutSizes{own, own, 0};
        if (expands)
            sizes.flexible = std::max(sizes.flexible, 1.f);
        slots.push_back({child, sizes, scales ? child->localScale()[axis] : 1});
    }
    if (reverseArrangement_)
        std::ranges::reverse(slots);
    return slots;
}

LayoutSizes LinearLayoutGroup::totalOf(std::span<const Slot> slots, Axis axis) const {
    const bool inLine = axis == mainAxis_;
    // Along the line the sizes add up; across it the largest child decides.
    const auto gather = [inLine](float& total, float size) { total = inLine ? total + size : std::max(total, size); };
    LayoutSizes total{0, 0, 0};
    for (const Slot& slot : slots) {
        gather(total.min, slot.sizes.min * slot.scale);
        gather(total.preferred, slot.sizes.preferred * slot.scale);
        gather(total.flexible, slot.sizes.flexible * slot.scale);
    }
    // Three children of 50 with spacing 10 and padding of 5 at both ends ask for 150 + 20 + 10 =
    // 180. The check for an empty line matters because size() - 1 is unsigned and would wrap
    // around.
    const float gaps = inLine && !slots.empty() ? spacing_ * static_cast<float>(slots.size() - 1) : 0;
    total.min += gaps + padding().along(axis);
    total.preferred += gaps + padding().along(axis);
    return total;
}

void LinearLayoutGroup::placeInLine(std::span<const Slot> slots, Axis axis) const {
    const LayoutSizes total = totalOf(slots, axis);
    const float size = rectTransform().rect().size()[axis];
    const float surplus = size - total.preferred;
    // With a total minimum of 40 and a preferred 100, a size of 70 gives 0.5, so each child gets
    // half the way between its two sizes. Equal totals would divide by zero.
    const float towardPreferred =
        total.min == total.preferred ? 0 : std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f);
    // A surplus of 30 over weights 1 and 2 gives 10 per weight, hence 10 and 20 extra. The total
    // weight includes the scales, so the scaled children use up the surplus exactly.
    const float perWeight = surplus > 0 && total.flexible > 0 ? surplus / total.flexible : 0;

    float position = padding().leading(axis);
    if (surplus > 0 && total.flexible == 0)
        position = startOffset(axis, total.preferred - padding().along(axis));
    for (const Slot& slot : slots) {
        const LayoutSizes& asked = slot.sizes;
        const float room = std::lerp(asked.min, asked.preferred, towardPreferred) + asked.flexible * perWeight;
        fill(slot, axis, position, room);
        position += room * slot.scale + spacing_;
    }
}

void LinearLayoutGroup::placeAcross(std::span<const Slot> slots, Axis axis) const {
    const float size = rectTransform().rect().size()[axis];
    for (const Slot& slot : slots) {
        const float most = slot.sizes.flexible > 0 ? size : slot.sizes.preferred;
        // The minimum wins over the room there is: in a size of 100 with 20 of padding, a child
        // with minimum 90 gets 90, not 80.
        const float room = std::max(slot.sizes.min, std::min(size - padding().along(axis), most));
        fill(slot, axis, startOffset(axis, room * slot.scale) + crossShift(*slot.child), room);
    }
}

void LinearLayoutGroup::fill(const Slot& slot, Axis axis, float start, float room) const {
    if (controls(axis)) {
        placeChild(*slot.child, axis, start, room, slot.scale);
    } else {
        // The child keeps its size and is aligned within its room: 60 wide in a room of 100, it
        // moves 20 when centred.
        const float spare = room - slot.child->rect().size()[axis];
        placeChild(*slot.child, axis, start + spare * alignmentFraction(axis), std::nullopt, slot.scale);
    }
}

}  // namespace Platform
