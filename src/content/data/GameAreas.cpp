/*
 * Tests positions against rectangular level areas and works out the texture size of a water area.
 * Goal zones and cannon triggers share SideInside, which takes the hit box's width into account;
 * water tests a single point.
 */
#include "content/data/GameAreas.h"

#include <cmath>

#include "engine/debugging/Debug.h"
#include "engine/maths/Geometry.h"

namespace {

using ProjectVantor::Mathematics::Geometry;

bool SideInside(const GameArea& area, rt::Vector2 target, float hitBoxWidth) {
    const float h = hitBoxWidth / 2;
    const rt::Vector2 c = area.Center(), e = area.HalfExtends();
    // The lower bound gets a margin of 0.0001 for a target resting on the bottom edge.
    const float minX = c.x - e.x, maxX = c.x + e.x, minY = c.y - e.y - 0.0001f, maxY = c.y + e.y;
    // One side of the hit box within the area is enough. For an area from x = -1 to 1, a target at
    // 1.3 with width 1 has sides at 0.8 and 1.8, and the left one counts.
    return Geometry::PointInsideAABB(target.x + h, target.y, minX, maxX, minY, maxY) ||
           Geometry::PointInsideAABB(target.x - h, target.y, minX, maxX, minY, maxY);
}

template <class Area>
bool AnySideInside(std::span<const Area> areas, rt::Vector2 target, float hitBoxWidth) {
    for (const Area& area : areas)
        if (SideInside(area, target, hitBoxWidth)) return true;
    return false;
}

int TextureSide(float halfExtent, bool& capped) {
    // A half extent of 1.25 gives 2.5 and rounds to 2, while 1.75 gives 3.5 and rounds to 4.
    const float side = std::nearbyint(2 * halfExtent);  // the default rounding mode: halves to even
    // NaN, infinity and sizes that round below 1 all become 1. This check and the upper cap come
    // before the cast, because converting a float outside int's range is undefined.
    if (!std::isfinite(side) || side < 1) {
        capped = true;
        return 1;
    }
    if (side > WaterAreaGame::kMaxVisualTextureSide) {
        capped = true;
        return WaterAreaGame::kMaxVisualTextureSide;
    }
    return static_cast<int>(side);
}

}  // namespace

std::pair<int, int> WaterAreaGame::VisualTextureSize() const {
    bool capped = false;
    // Both axes share the flag, which TextureSide only ever sets, so one capped side is enough for
    // the warning.
    std::pair<int, int> size{TextureSide(_halfExtends.x, capped), TextureSide(_halfExtends.y, capped)};
    if (capped)
        CobbalEngine::Debug::LogWarning("[WaterAreaGame.CreateVisual] The water area at (" +
                                        std::to_string(_center.x) + ", " + std::to_string(_center.y) +
                                        ") asks for a texture of " + std::to_string(2 * _halfExtends.x) +
                                        " x " + std::to_string(2 * _halfExtends.y) + " pixels; it is drawn " +
                                        std::to_string(size.first) + " x " + std::to_string(size.second));
    return size;
}

bool WaterAreaGameUtils::IsTargetInWaterArea(std::span<const WaterAreaGame> waterAreaGames,
                                             rt::Vector2 playPosition) {
    for (const WaterAreaGame& area : waterAreaGames) {
        const rt::Vector2 c = area.Center(), e = area.HalfExtends();
        if (Geometry::PointInsideAABB(playPosition.x, playPosition.y, c.x - e.x, c.x + e.x, c.y - e.y,
                                      c.y + e.y))
            return true;
    }
    return false;
}

bool GoalZoneGameUtils::IsTargetInGoalZone(std::span<const GoalZoneGame> goalZoneGames,
                                           rt::Vector2 targetPosition, float hitBoxWidth) {
    return AnySideInside(goalZoneGames, targetPosition, hitBoxWidth);
}

bool CannonTriggerAreaGameUtils::IsTargetInCannonTriggerArea(
    std::span<const CannonTriggerAreaGame> cannonTriggerAreaGames, rt::Vector2 targetPosition,
    float hitBoxWidth) {
    return AnySideInside(cannonTriggerAreaGames, targetPosition, hitBoxWidth);
}
