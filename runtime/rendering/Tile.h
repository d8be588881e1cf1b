// TileBase and Tile: what a tilemap cell holds. A tile is a data asset ({"$type": "rt.Tile", "m_Sprite",
// "m_Color"}); rule-based tiles of the game derive from TileBase.
#pragma once

#include "Color.h"
#include "ScriptableObject.h"
#include "Sprite.h"

namespace rt {

class TileBase : public ScriptableObject {
    RT_OBJECT(TileBase, ScriptableObject, "rt.TileBase")
public:
    template <class V>
    void Reflect(V&) {}
};

class Tile : public TileBase {
    RT_OBJECT(Tile, TileBase, "rt.Tile")
public:
    Ref<Sprite> sprite;
    Color color = Color::White();

    template <class V>
    void Reflect(V& v) {
        v("m_Sprite", sprite);
        v("m_Color", color);
    }
};

}  // namespace rt
