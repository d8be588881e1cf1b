// Grid: the cell layout its child tilemaps share: cell size and the gap between cells, in units.
#pragma once

#include "Component.h"
#include "Vector3.h"

namespace rt {

class Grid : public Component {
    RT_OBJECT(Grid, Component, "rt.Grid")
public:
    Vector3 GetCellSize() const { return cellSize_; }
    void SetCellSize(Vector3 size) { cellSize_ = size; }
    Vector3 GetCellGap() const { return cellGap_; }
    void SetCellGap(Vector3 gap) { cellGap_ = gap; }

    template <class V>
    void Reflect(V& v) {
        Component::Reflect(v);
        v("m_CellSize", cellSize_);
        v("m_CellGap", cellGap_);
    }

private:
    Vector3 cellSize_{1, 1, 0};
    Vector3 cellGap_;
};

}  // namespace rt
