/*
 * Answers whether a position or hit box lies in one of a match's rectangular areas, and builds a
 * coloured placeholder for water. Goal zones and cannon triggers share one test on the two sides
 * of a hit box, while water tests a single point. The placeholder takes its size from the area's
 * extents, limited to a usable texture size.
 */
#include "gamedata/GameAreas.h"

#include <cmath>

#include "GameObject.h"
#include "gamedata/OwnedRenderAssets.h"
#include "engine/debugging/Debug.h"
#include "engine/maths/Geometry.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Texture2D.h"

namespace {

using ProjectVantor::Mathematics::Geometry;

// Tests two points at the target's height, half a hit box to the left and right; either one is
// enough. With an area from x 8 to 12 and a width of 1, a target at 12.4 is inside through its
// left side at 11.9, but one at 12.6 is not.
bool SideInside(const GameArea& area, rt::Vector2 target, float hitBoxWidth) {
    const float h = hitBoxWidth / 2;
    const rt::Vector2 c = area.Center(), e = area.HalfExtends();
    // The bottom edge is lowered slightly so that a target standing on it still counts after float
    // rounding.
    const float minX = c.x - e.x, maxX = c.x + e.x, minY = c.y - e.y - 0.0001f, maxY = c.y + e.y;
    return Geometry::PointInsideAABB(target.x + h, target.y, minX, maxX, minY, maxY) ||
           Geometry::PointInsideAABB(target.x - h, target.y, minX, maxX, minY, maxY);
}

// A template because a span of a derived area type does not convert to a span of GameArea. An
// empty span gives false.
template <class Area>
bool AnySideInside(std::span<const Area> areas, rt::Vector2 target, float hitBoxWidth) {
    for (const Area& area : areas)
        if (SideInside(area, target, hitBoxWidth)) return true;
    return false;
}

// Rounds the full side to whole pixels: a half extent of 1.25 gives 2, and 1.75 gives 4. The flag
// is only ever set, so one variable can serve both axes.
int TextureSide(float halfExtent, bool& capped) {
    const float side = std::nearbyint(2 * halfExtent);  // the default rounding mode: halves to even
    // Must come before the cast, since converting a NaN or infinite float to int is undefined.
    // Infinity therefore gives 1, not the maximum.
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
    std::pair<int, int> size{TextureSide(_halfExtends.x, capped), TextureSide(_halfExtends.y, capped)};
    // One warning covers both axes, and it also appears when a side was raised to 1.
    if (capped)
        CobbalEngine::Debug::LogWarning("[WaterAreaGame.CreateVisual] The water area at (" +
                                        std::to_string(_center.x) + ", " + std::to_string(_center.y) +
                                        ") asks for a texture of " + std::to_string(2 * _halfExtends.x) +
                                        " x " + std::to_string(2 * _halfExtends.y) + " pixels; it is drawn " +
                                        std::to_string(size.first) + " x " + std::to_string(size.second));
    return size;
}

rt::GameObject* WaterAreaGame::CreateVisual() const {
    static constexpr const char* kName = "Water temporary visuals";
    const auto [width, height] = VisualTextureSize();
    rt::GameObject* visual = rt::GameObject::Create(kName);
    visual->GetTransform()->SetPosition(rt::Vector3(_center));
    auto* assets = visual->AddComponent<OwnedRenderAssets>();
    rt::Texture2D* texture = rt::Texture2D::CreatePlaceholder(kName, width, height);
    // The texture and the sprite are both handed to the component on the visual itself, so the
    // caller gets only the object to manage.
    assets->Own(texture);
    rt::Sprite* sprite = rt::Sprite::Create(
        texture, rt::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), {0.5f, 0.5f}, 1);
    assets->Own(sprite);
    auto* renderer = visual->AddComponent<rt::SpriteRenderer>();
    renderer->SetColor(rt::Color(0, 1, 1, 0.325f));
    renderer->SetSortingLayerName("Water");
    renderer->SetSprite(sprite);
    return visual;
}

// Uses the exact box, without the hit box width or the lowered bottom edge of the other area
// tests.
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
