/*
 * Sizes and places children in a grid of equal cells. The two input methods turn the child count,
 * constraint, padding and spacing into sizes for the parent layout, and the two layout methods
 * then set the children's rectangles. The vertical input of a flexible grid reads the current
 * width, so the horizontal layout has to be applied before it. Positions on both axes wait for the
 * vertical layout pass, which asks ComputeCells for the grid's shape.
 */
#include "GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace rt {
namespace {

// Rounds up: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows.
int CeilDiv(int n, int d) {
    return d > 0 ? (n + d - 1) / d : n;
}

// Cells of `cell` + `spacing` that fit in `length` (at least 1; without a positive pitch, no limit).
int CellsThatFit(float length, float padding, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added to the length before dividing. A
    // length of 340 with padding 20, cells of 100 and spacing 10 gives 330 / 110 = 3 cells. The
    // 0.001 keeps float rounding from dropping a cell that fits exactly.
    return std::max(1,
                    static_cast<int>(std::floor((length - padding + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    if (size.x == cellSize_.x && size.y == cellSize_.y) return;
    cellSize_ = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    if (spacing.x == spacing_.x && spacing.y == spacing_.y) return;
    spacing_ = spacing;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(GetRectChildren().size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns, as the root 3.16 is rounded up.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float padding = static_cast<float>(GetPadding().Horizontal());
    // Every column brings a spacing, so the one after the last is taken off: padding 20 and 4
    // columns of 100 + 10 make 20 + 440 - 10 = 450.
    SetLayoutInputForAxis(padding + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          padding + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(GetRectChildren().size());
    int rows;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // Uses the width the rectangle has now; a stale width would give the wrong number of rows.
        RectTransform* self = GetRectTransform();
        float width = self ? self->GetRect().width : 0;
        int columns =
            CellsThatFit(width, static_cast<float>(GetPadding().Horizontal()), cellSize_.x, spacing_.x);
        rows = CeilDiv(count, columns);
    }
    float space =
        static_cast<float>(GetPadding().Vertical()) + (cellSize_.y + spacing_.y) * rows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

GridLayoutGroup::Cells GridLayoutGroup::ComputeCells() const {
    int count = static_cast<int>(GetRectChildren().size());
    RectTransform* self = GetRectTransform();
    Rect r = self ? self->GetRect() : Rect();
    Cells c{1, 1, 1, 1, 1};
    if (constraint_ == Constraint::FixedColumnCount) {
        c.columns = constraintCount_;
        // With no more children than columns, the single row from the initial value stands.
        if (count > c.columns) c.rows = CeilDiv(count, c.columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        c.rows = constraintCount_;
        if (count > c.rows) c.columns = CeilDiv(count, c.rows);
    } else {
        c.columns =
            CellsThatFit(r.width, static_cast<float>(GetPadding().Horizontal()), cellSize_.x, spacing_.x);
        c.rows = CellsThatFit(r.height, static_cast<float>(GetPadding().Vertical()), cellSize_.y, spacing_.y);
    }
    // Keeps the upper bound of the clamps at 1 or more when there are no children.
    int n = std::max(count, 1);
    if (startAxis_ == Axis::Horizontal) {
        c.cellsPerMainAxis = c.columns;
        // Only cells that hold children count as used, so alignment works on the visible block: 2
        // children in 3 fixed columns give a block 2 cells wide.
        c.usedColumns = std::clamp(c.columns, 1, n);
        c.usedRows = std::clamp(
            c.rows, 1, CeilDiv(count, c.cellsPerMainAxis) < 1 ? 1 : CeilDiv(count, c.cellsPerMainAxis));
    } else {
        c.cellsPerMainAxis = c.rows;
        c.usedRows = std::clamp(c.rows, 1, n);
        c.usedColumns = std::clamp(
            c.columns, 1, CeilDiv(count, c.cellsPerMainAxis) < 1 ? 1 : CeilDiv(count, c.cellsPerMainAxis));
    }
    return c;
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = GetRectChildren();
    if (axis == 0) {
        // Sizes first; positions are set with the vertical pass, once the grid's height is known.
        for (RectTransform* child : children) {
            // With both anchors on one point the size delta is the child's size itself, not an
            // addition to a stretched size.
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    Cells c = ComputeCells();
    // The corner's numbering carries both directions: odd values start at the right, values from 2
    // up at the bottom. LowerRight (3) gives 1 and 1.
    int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    Vector2 required{c.usedColumns * cellSize_.x + (c.usedColumns - 1) * spacing_.x,
                     c.usedRows * cellSize_.y + (c.usedRows - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (size_t i = 0; i < children.size(); ++i) {
        int index = static_cast<int>(i);
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = index % c.cellsPerMainAxis;
            y = index / c.cellsPerMainAxis;
        } else {
            x = index / c.cellsPerMainAxis;
            y = index % c.cellsPerMainAxis;
        }
        // Mirrors the place inside the used block: with 3 used columns, x = 0 becomes 2.
        if (cornerX == 1) x = c.usedColumns - 1 - x;
        if (cornerY == 1) y = c.usedRows - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x, 1);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y, 1);
    }
}

}  // namespace rt
