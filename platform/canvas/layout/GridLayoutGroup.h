#pragma once

#include "platform/canvas/layout/LayoutGroup.h"

namespace Platform {

/// Places the children in cells of one size, line by line.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    BOOST_DESCRIBE_NESTED_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)

    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    BOOST_DESCRIBE_NESTED_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount)

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 size) { change(cellSize_, size); }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 spacing) { change(spacing_, spacing); }

    void setStartCorner(Corner corner) { change(startCorner_, corner); }
    /// The axis along which the lines run.
    void setStartAxis(Axis axis) { change(startAxis_, axis); }

    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return std::max(constraintCount_, 1); }
    void setConstraint(Constraint constraint, int count);

    /// How many cells fit into a length, less the padding; at least one.
    int cellsThatFit(Axis axis, float length) const;

    void calculateLayoutInput(Axis axis) override;
    /// The horizontal pass gives the children their widths; the vertical pass places them along both axes.
    void setLayout(Axis axis) override;

protected:
    /// The room that a child takes in the grid, which need not be the size that it is given.
    virtual Vector2 cellFootprint() const { return cellSize_; }
    /// Whether a last line that is not full is aligned by itself.
    virtual bool alignsLastLine() const { return false; }

private:
    /// The columns and rows that are on offer to this many children.
    glm::ivec2 capacityFor(int count) const;
    float extentOf(Axis axis, int cells) const;

    Vector2 cellSize_{100};
    Vector2 spacing_{0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;

    DESCRIBE_FIELDS(GridLayoutGroup, (LayoutGroup), cellSize_, spacing_, startCorner_, startAxis_, constraint_,
                    constraintCount_)
};

}  // namespace Platform
