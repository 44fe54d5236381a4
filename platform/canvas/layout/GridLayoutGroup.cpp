/*
 * Measures and places equal cells in a grid whose columns and rows are fixed by a constraint or
 * follow from the rectangle. capacityFor decides how many cells a line offers, and extentOf turns
 * cell counts into lengths for both measuring and placing. The horizontal pass must come first,
 * since a flexible grid counts its rows from the width already settled.
 */
#include "platform/canvas/layout/GridLayoutGroup.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {
namespace {

int linesFor(int count, int perLine) {
    // Rounds up: 7 children at 3 per line need 6 / 3 + 1 = 3 lines. Zero is handled apart, as the
    // formula would give 1.
    return count == 0 ? 0 : (count - 1) / perLine + 1;
}

}  // namespace

REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::setConstraint(Constraint constraint, int count) {
    change(constraint_, constraint);
    change(constraintCount_, count);
}

int GridLayoutGroup::cellsThatFit(Axis axis, float length) const {
    constexpr float roundingAllowance = 0.001f;
    constexpr int unlimited = std::numeric_limits<int>::max();
    const float step = cellFootprint()[axis] + spacing_[axis];
    // The last cell has no spacing after it, so one spacing is added to the length: cells of 100
    // with spacing 10 fit 330 / 110 = 3 times into 320 without padding.
    const float cells = std::floor((length - padding().along(axis) + spacing_[axis] + roundingAllowance) / step);
    // Must precede the cast, because converting a float too large for an int is undefined.
    if (step <= 0 || cells >= static_cast<float>(unlimited))
        return unlimited;
    return cells > 1 ? static_cast<int>(cells) : 1;
}

void GridLayoutGroup::calculateLayoutInput(Axis axis) {
    const int count = static_cast<int>(layoutChildren().size());
    int least = 0, preferred = 0;
    if (constraint_ == (axis == Horizontal ? Constraint::FixedColumnCount : Constraint::FixedRowCount)) {
        // The constraint counts even with fewer children: two children in five fixed columns still
        // ask for the width of five.
        least = preferred = constraintCount();
    } else if (constraint_ != Constraint::Flexible) {
        least = preferred = linesFor(count, constraintCount());
    } else if (axis == Vertical) {
        least = preferred = linesFor(count, capacityFor(count).x);
    } else {
        least = 1;
        // Prefers a grid about as wide as it is high in cells: 7 children ask for 3 columns.
        preferred = static_cast<int>(std::ceil(std::sqrt(count)));
    }
    setLayoutSizes(axis, {.min = padding().along(axis) + extentOf(axis, least),
                          .preferred = padding().along(axis) + extentOf(axis, preferred)});
}

void GridLayoutGroup::setLayout(Axis axis) {
    const std::vector<RectTransform*> children = layoutChildren();
    if (axis == Horizontal) {
        for (RectTransform* child : children) {
            child->setAnchors({0, 1}, {0, 1});
            child->setSizeDelta(cellSize_);
        }
        return;
    }

    const int count = static_cast<int>(children.size());
    const Axis along = startAxis_, across = startAxis_ == Horizontal ? Vertical : Horizontal;
    const glm::ivec2 capacity = capacityFor(count);
    const int perLine = capacity[along];
    glm::ivec2 used;
    used[along] = std::min(perLine, count);
    // Only the extent used for alignment is capped here; children beyond the capacity are still
    // placed, on further lines.
    used[across] = std::min(capacity[across], linesFor(count, perLine));
    const int corner = static_cast<int>(startCorner_);
    // Relies on the order of Corner: odd values are on the right, the last two at the bottom.
    // LowerLeft is 2, so only the vertical axis is mirrored.
    const glm::bvec2 mirrored(corner % 2 == 1, corner / 2 == 1);

    for (int index = 0; index < count; ++index) {
        glm::ivec2 cell, cells = used;
        cell[along] = index % perLine;
        cell[across] = index / perLine;
        if (alignsLastLine() && cell[across] == count / perLine)
            cells[along] = count % perLine;
        for (const Axis each : {Horizontal, Vertical}) {
            const auto place = static_cast<float>(mirrored[each] ? cells[each] - 1 - cell[each] : cell[each]);
            const float start = startOffset(each, extentOf(each, cells[each]));
            // Steps go by the footprint, but the child gets the cell size, so the two may differ.
            placeChild(*children[index], each, start + (cellFootprint() + spacing_)[each] * place, cellSize_[each]);
        }
    }
}

glm::ivec2 GridLayoutGroup::capacityFor(int count) const {
    const int lines = std::max(linesFor(count, constraintCount()), 1);
    if (constraint_ == Constraint::FixedColumnCount)
        return {constraintCount(), lines};
    if (constraint_ == Constraint::FixedRowCount)
        return {lines, constraintCount()};
    const Rect& area = rectTransform().rect();
    return {cellsThatFit(Horizontal, area.width), cellsThatFit(Vertical, area.height)};
}

float GridLayoutGroup::extentOf(Axis axis, int cells) const {
    // Three cells of 100 with spacing 10 take 330 - 10 = 320. No cells must give 0, not a negative
    // spacing.
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellFootprint() + spacing_)[axis] - spacing_[axis];
}

}  // namespace Platform
