// LevelZone: a rectangle of a level's playable space, with its bounds precomputed.
#pragma once

#include <span>

#include "Vector2.h"

class LevelZone {
public:
    // All six values 0.
    LevelZone() = default;
    LevelZone(rt::Vector2 center, rt::Vector2 halfExtends);

    rt::Vector2 Center() const { return _center; }
    rt::Vector2 HalfExtends() const { return _halfExtends; }
    float MinX() const { return m_minX; }
    float MaxX() const { return m_maxX; }
    float MinY() const { return m_minY; }
    float MaxY() const { return m_maxY; }

    // Inside the bounds widened by the margins. The left, right and bottom edges are inside (a 0.00001
    // tolerance outward); the top edge is not (the same tolerance inward).
    bool ContainsPosition(rt::Vector2 position, float minXMargin, float maxXMargin, float minYMargin,
                          float maxYMargin) const;
    // The first zone that contains the position without margins; a default zone when none does.
    static LevelZone GetLevelZoneAtPosition(rt::Vector2 position, std::span<const LevelZone> levelZones);

private:
    rt::Vector2 _center;
    rt::Vector2 _halfExtends;
    float m_minX = 0;
    float m_maxX = 0;
    float m_minY = 0;
    float m_maxY = 0;
};
