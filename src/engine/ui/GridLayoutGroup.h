#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, row by row (or column by column) from a start corner. Flexible fits as
// many columns as the width allows; a fixed column or row count fixes that number (at least 1).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    LayoutField<Vector2> cellSize = Vector2{100, 100};
    LayoutField<Vector2> spacing;
    LayoutField<Corner> startCorner = Corner::UpperLeft;
    LayoutField<Axis> startAxis = Axis::Horizontal;
    LayoutField<Constraint> constraint = Constraint::Flexible;

    GridLayoutGroup() { LayoutInputs::Bind(this, cellSize, spacing, startCorner, startAxis, constraint, count); }

    int constraintCount() const { return count; }
    void SetConstraintCount(int value) { count = value < 1 ? 1 : value; }

protected:
    void SetLayoutAlongAxis(int axis) override;
    float TotalMin(int axis) const override;
    float TotalPreferred(int axis) const override;

private:
    LayoutField<int> count = 2;
};

}  // namespace engine
