// GridLayoutGroup: children in cells of one size, filled row by row (startAxis Horizontal) or column by
// column from the start corner.
//
// Columns: a fixed count, or as many as the constraint on rows needs, or (Flexible) as many cells as fit
// the width (at least 1). The grid reports a width of its padding plus the columns (minimum: the fixed count
// or 1; preferred: the fixed count or the square root of the child count, rounded up) and a height of its
// padding plus the rows the width allows. The block of used cells is placed in the rectangle by the child
// alignment; every child gets the cell size.
#pragma once

#include <cstdint>

#include "LayoutGroup.h"
#include "Vector2.h"

namespace rt {

class GridLayoutGroup : public LayoutGroup {
    RT_OBJECT(GridLayoutGroup, LayoutGroup, "rt.GridLayoutGroup")
public:
    enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner GetStartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
    Axis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
    Vector2 GetCellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 GetSpacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
    int GetConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count) { SetProperty(constraintCount_, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class V>
    void Reflect(V& v) {
        LayoutGroup::Reflect(v);
        v("m_StartCorner", startCorner_);
        v("m_StartAxis", startAxis_);
        v("m_CellSize", cellSize_);
        v("m_Spacing", spacing_);
        v("m_Constraint", constraint_);
        v("m_ConstraintCount", constraintCount_);
    }

protected:
    // The grid of a given child count in the current rectangle.
    struct Cells {
        int columns;           // cells per row available
        int rows;              // cells per column available
        int cellsPerMainAxis;  // along the start axis
        int usedColumns;
        int usedRows;
    };
    Cells ComputeCells() const;
    void SetCellsAlongAxis(int axis);

private:
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace rt
