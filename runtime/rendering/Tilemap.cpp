/*
 * Stores tiles in a hash map keyed by integer cell and converts cells to and from world positions.
 * The conversions scale by GetCellSize in the tilemap's local space, then apply the transform if
 * there is one.
 */
#include "Tilemap.h"

#include <cmath>

#include "GameObject.h"
#include "Grid.h"

namespace rt {

// Reflect does not visit the cells, so the copy takes them over here.
Tilemap::Tilemap(const Tilemap& other) : Component(other), cells_(other.cells_), color_(other.color_) {}

void Tilemap::SetTile(Vector3Int cell, TileBase* tile) {
    if (tile)
        cells_[cell].Reset(tile);
    else
        cells_.erase(cell);
}

TileBase* Tilemap::GetTile(Vector3Int cell) const {
    auto it = cells_.find(cell);
    return it == cells_.end() ? nullptr : it->second.Get();
}

int Tilemap::GetUsedTilesCount() const {
    int n = 0;
    // The entry of a destroyed tile stays in the map, so the references are tested instead of
    // taking the map's size.
    for (auto& [cell, tile] : cells_) n += tile ? 1 : 0;
    return n;
}

std::vector<Vector3Int> Tilemap::GetUsedCells() const {
    std::vector<Vector3Int> out;
    for (auto& [cell, tile] : cells_)
        if (tile) out.push_back(cell);
    return out;
}

Vector3 Tilemap::GetCellSize() const {
    Grid* grid = GetComponentInParent<Grid>(true);
    return grid ? grid->GetCellSize() + grid->GetCellGap() : Vector3(1, 1, 0);
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    Vector3 size = GetCellSize();
    Vector3 local{cell.x * size.x, cell.y * size.y, cell.z * size.z};
    return GetTransform() ? GetTransform()->TransformPoint(local) : local;
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    Vector3 size = GetCellSize();
    Vector3 local{(cell.x + 0.5f) * size.x, (cell.y + 0.5f) * size.y, cell.z * size.z};
    return GetTransform() ? GetTransform()->TransformPoint(local) : local;
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    Vector3 local = GetTransform() ? GetTransform()->InverseTransformPoint(world) : world;
    Vector3 size = GetCellSize();
    // floor keeps negative positions in the right cell: -0.5 with size 1 gives -1, where a plain
    // cast gives 0. A zero size, such as z without a Grid, gives cell 0.
    auto cellOf = [](float v, float s) { return s != 0 ? static_cast<int>(std::floor(v / s)) : 0; };
    return {cellOf(local.x, size.x), cellOf(local.y, size.y), cellOf(local.z, size.z)};
}

}  // namespace rt
