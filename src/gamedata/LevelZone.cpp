/*
 * Computes a zone's bounds once and answers point queries from them; lookups return copies, so
 * callers hold no reference into the span.
 */
#include "gamedata/LevelZone.h"

namespace {
constexpr float kEdgeTolerance = 0.00001f;
}

LevelZone::LevelZone(rt::Vector2 center, rt::Vector2 halfExtends)
    : _center(center),
      _halfExtends(halfExtends),
      m_minX(center.x - halfExtends.x),
      m_maxX(center.x + halfExtends.x),
      m_minY(center.y - halfExtends.y),
      m_maxY(center.y + halfExtends.y) {}

bool LevelZone::ContainsPosition(rt::Vector2 position, float minXMargin, float maxXMargin, float minYMargin,
                                 float maxYMargin) const {
    // For zones stacked at y = 10, a point at exactly 10 fails the lower zone's top test and
    // passes the upper one's bottom test, so it belongs to one zone.
    return position.x >= m_minX - minXMargin - kEdgeTolerance &&
           position.x <= m_maxX + maxXMargin + kEdgeTolerance &&
           position.y >= m_minY - minYMargin - kEdgeTolerance &&
           position.y <= m_maxY + maxYMargin - kEdgeTolerance;
}

LevelZone LevelZone::GetLevelZoneAtPosition(rt::Vector2 position, std::span<const LevelZone> levelZones) {
    for (const LevelZone& zone : levelZones)
        if (zone.ContainsPosition(position, 0, 0, 0, 0)) return zone;
    return {};
}
