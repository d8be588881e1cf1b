// Tilemap: tiles by integer cell. SetTile with null clears a cell. Cells convert to and from the world
// through the Grid above the tilemap (unit cells without one): cell (x, y) spans from its CellToWorld corner
// one cell size up and right. The cell map is run-time state, not saved.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "Color.h"
#include "Component.h"
#include "Tile.h"
#include "Vector3.h"

namespace rt {

class Tilemap : public Component {
    RT_OBJECT(Tilemap, Component, "rt.Tilemap")
public:
    Tilemap() = default;
    Tilemap(const Tilemap& other);

    void SetTile(Vector3Int cell, TileBase* tile);
    // Null for an empty cell or a tile that was destroyed.
    TileBase* GetTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
    void ClearAllTiles() { cells_.clear(); }
    int GetUsedTilesCount() const;
    // Every filled cell, in no particular order.
    std::vector<Vector3Int> GetUsedCells() const;
    // f(cell, tile) for every filled cell, in no particular order, without copying the cells.
    template <class F>
    void ForEachTile(F&& f) const {
        for (const auto& [cell, tile] : cells_)
            if (TileBase* t = tile.Get()) f(cell, t);
    }

    Vector3 GetCellSize() const;
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    template <class V>
    void Reflect(V& v) {
        Component::Reflect(v);
        v("m_Color", color_);
    }

private:
    struct CellHash {
        size_t operator()(const Vector3Int& c) const {
            return std::hash<long long>()((static_cast<long long>(c.x) * 73856093LL) ^
                                          (static_cast<long long>(c.y) * 19349663LL) ^
                                          (static_cast<long long>(c.z) * 83492791LL));
        }
    };
    std::unordered_map<Vector3Int, Ref<TileBase>, CellHash> cells_;
    Color color_ = Color::White();
};

}  // namespace rt
