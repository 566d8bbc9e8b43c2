/*
 * Places the children in equal cells and tells the layout how much room they need. Widths come
 * first: the flexible height follows from how many columns fit the width the rectangle already
 * has, and the pass for axis 1 sets both coordinates of the children. Both the sizes and the
 * placing get their row and column numbers from the two small helpers, so they round the same way.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {
// Rounds up without forming a + b, which could overflow when b is INT_MAX from FittingCells: 5
// children in 3 columns give 1 + 1 = 2 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : a / b + (a % b > 0 ? 1 : 0);
}
// Cells of the size and spacing that fit into the length (at least one).
int FittingCells(float length, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // The last cell needs no spacing after it, so one spacing is added to the length: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a float rounding error from
    // losing a cell that just fits.
    double n = std::floor((length + spacing + 0.001f) / (cell + spacing));
    if (!(n >= 1)) return 1;  // also for NaN sizes
    // Compared as a double first, as casting a value beyond the int range is undefined.
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}
}  // namespace

float GridLayoutGroup::TotalMin(int axis) const {
    int n = static_cast<int>(RectChildren().size());
    if (axis == 0) {
        int columns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            columns = count;
        } else if (constraint == Constraint::FixedRowCount) {
            columns = CeilDiv(n, count);
        }
        // Each column counts with its spacing and the one after the last is taken off again: 2
        // columns of 100 with spacing 10 need 210 plus the padding.
        return static_cast<float>(padding->horizontal()) +
               (cellSize->x + spacing->x) * static_cast<float>(columns) - spacing->x;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
    } else {
        // Reads the current width, so this height is right only once the width has been set.
        float width = rectTransform().size().x - static_cast<float>(padding->horizontal());
        rows = CeilDiv(n, FittingCells(width, cellSize->x, spacing->x));
    }
    return static_cast<float>(padding->vertical()) + (cellSize->y + spacing->y) * static_cast<float>(rows) -
           spacing->y;
}

float GridLayoutGroup::TotalPreferred(int axis) const {
    if (axis == 1 || constraint != Constraint::Flexible) return TotalMin(axis);
    int n = static_cast<int>(RectChildren().size());
    // A flexible grid prefers to be about square: 5 children give a root of 2.24, so 3 columns.
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    return static_cast<float>(padding->horizontal()) +
           (cellSize->x + spacing->x) * static_cast<float>(columns) - spacing->x;
}

void GridLayoutGroup::SetLayoutAlongAxis(int axis) {
    // Both axes are placed together, once the widths are known.
    if (axis == 0) return;
    const std::vector<RectTransform*>& children = RectChildren();
    int n = static_cast<int>(children.size());
    // Besides saving work, this keeps n at least 1, which the clamps below need: std::clamp is
    // undefined when its upper bound is under the lower.
    if (n == 0) return;
    Vector2 size = rectTransform().size();

    int cellsX = 1;
    int cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = FittingCells(size.x - static_cast<float>(padding->horizontal()), cellSize->x, spacing->x);
        cellsY = FittingCells(size.y - static_cast<float>(padding->vertical()), cellSize->y, spacing->y);
    }

    // The corner's number holds two flags: odd means right, 2 and up means lower. LowerLeft is 2,
    // so x is 0 and y is 1. Reordering the enum would break this.
    int cornerX = static_cast<int>(startCorner.get()) % 2;
    int cornerY = static_cast<int>(startCorner.get()) / 2;
    int perMainAxis;
    int actualX;
    int actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only cells in use, so that two children in a grid of three columns are aligned as
        // a block two cells wide.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    float requiredX =
        static_cast<float>(actualX) * cellSize->x + static_cast<float>(actualX - 1) * spacing->x;
    float requiredY =
        static_cast<float>(actualY) * cellSize->y + static_cast<float>(actualY - 1) * spacing->y;
    float startX = GetStartOffset(0, requiredX);
    float startY = GetStartOffset(1, requiredY);

    for (int i = 0; i < n; ++i) {
        // With 3 cells to a row, child 4 lands in column 1 of row 1.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the used block: of 3 columns, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(
            child, 0,
            startX + (AxisValue(cellSize.get(), 0) + AxisValue(spacing.get(), 0)) * static_cast<float>(x),
            cellSize->x);
        SetChildAlongAxis(
            child, 1,
            startY + (AxisValue(cellSize.get(), 1) + AxisValue(spacing.get(), 1)) * static_cast<float>(y),
            cellSize->y);
    }
}

}  // namespace engine
