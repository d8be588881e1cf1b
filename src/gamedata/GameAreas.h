// The match's water areas, goal zones and cannon trigger areas, built from the level JSON's rectangles,
// and the tests of whether a point lies in one.
#pragma once

#include <span>
#include <utility>

#include "Vector2.h"

namespace rt {
class GameObject;
}

// What the three areas share: a centre and half extents.
class GameArea {
public:
    GameArea(float centerX, float centerY, float halfWidth, float halfHeight)
        : _center(centerX, centerY), _halfExtends(halfWidth, halfHeight) {}
    rt::Vector2 Center() const { return _center; }
    rt::Vector2 HalfExtends() const { return _halfExtends; }

protected:
    rt::Vector2 _center;
    rt::Vector2 _halfExtends;
};

class WaterAreaGame : public GameArea {
public:
    // Largest side, in pixels, of the texture of the temporary water visual; level data beyond is capped.
    static constexpr int kMaxVisualTextureSide = 4096;

    using GameArea::GameArea;

    // Width and height in pixels of the water visual's blank texture, one pixel per unit: twice the half
    // extents, taken to the nearest integer (halves to even), kept within 1 to kMaxVisualTextureSide (a
    // non-finite size counts as 1). A capped size is logged.
    std::pair<int, int> VisualTextureSize() const;

    // The area's temporary visual, in the active scene: an object named "Water temporary visuals" at the
    // centre whose sprite renderer, tinted (0, 1, 1, 0.325) on the sorting layer "Water", draws a blank
    // texture of VisualTextureSize() covered by one sprite (pivot at the centre, one pixel per unit). The
    // texture holds no pixels (nothing reads or writes them); it and the sprite go with the object.
    rt::GameObject* CreateVisual() const;
};

class GoalZoneGame : public GameArea {
public:
    using GameArea::GameArea;
};

class CannonTriggerAreaGame : public GameArea {
public:
    using GameArea::GameArea;
    void UpdateHighlight(bool hasObjectInside) {}
};

struct WaterAreaGameUtils {
    // The position lies in some water area (borders included).
    static bool IsTargetInWaterArea(std::span<const WaterAreaGame> waterAreaGames, rt::Vector2 playPosition);
};

struct GoalZoneGameUtils {
    // The point half the hit-box width to the right or to the left of the target lies in some zone; the
    // zones reach 0.0001 below their bottom.
    static bool IsTargetInGoalZone(std::span<const GoalZoneGame> goalZoneGames, rt::Vector2 targetPosition,
                                   float hitBoxWidth);
};

struct CannonTriggerAreaGameUtils {
    // The same rule as the goal zones.
    static bool IsTargetInCannonTriggerArea(std::span<const CannonTriggerAreaGame> cannonTriggerAreaGames,
                                            rt::Vector2 targetPosition, float hitBoxWidth);
};
