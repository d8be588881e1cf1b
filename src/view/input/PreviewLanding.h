// PreviewLanding: where a previewed curve first meets the level: a box swept along the samples of a throw
// arc, or a point path falling onto platforms (the drop line). The zero vector is "no contact"; `index` then
// is the last sample's. Plain functions over the level's platform lists.
#pragma once

#include <vector>

#include "Vector2.h"
#include "match/level/Platform.h"

namespace ProjectVantor::View {

struct LevelPlatforms {
    const std::vector<Match::Platform1D*>& platforms1D;
    const std::vector<Match::Platform2D*>& platforms2D;
    const std::vector<Match::Platform1D*>& createdWalls;
};

struct PreviewLanding {
    static constexpr float kDropLineStep = 0.5f;

    // A play-at-position card's drop line: the centre column's samples down to the landing (or to the
    // ground line y = 0 without one) and where it lands.
    struct DropLine {
        std::vector<rt::Vector3> positions;
        bool landed = false;
        rt::Vector2 landing;
    };

    // Bounds the sub-steps of one segment (a very small box on a long segment).
    static constexpr int kMaxSubSteps = 1024;

    // The box of half size halfExtends swept from sample to sample; a hit on a 2D platform or a wall gives the
    // sweep point clamped into that platform, a landing on a 1D platform's top gives the box centre's x on it.
    // A box of no width sweeps each segment in one step.
    static rt::Vector2 FindAABBIntersectionPointWithPlatform(const std::vector<rt::Vector3>& curve,
                                                             rt::Vector2 halfExtends, const LevelPlatforms& level,
                                                             int& index);
    // The first crossing of the point path with a 2D platform's edges, a 1D platform's top (only going down)
    // or a wall's edges.
    static rt::Vector2 FindLandingPlatformPoint(const std::vector<rt::Vector3>& curve, const LevelPlatforms& level,
                                                int& index);
    // The fall from the bottom of a play area of that half size at the position: three columns (centre and
    // both edges) in steps of 0.5 down to y <= 0; the highest landing wins (the centre only when strictly
    // highest, then the right edge only over the left one), at the play position's x.
    static DropLine FindDropLine(rt::Vector2 playPosition, float halfWidth, float halfHeight,
                                 const LevelPlatforms& level);
    // The fraction of an aim of that length from start to destination before the nearest 2D platform or
    // created wall of another player than localPlayerId that it crosses; 1 when none does or the aim has
    // no length.
    static float AimThreshold(rt::Vector2 start, rt::Vector2 destination, float distance, const LevelPlatforms& level,
                              int32_t localPlayerId);
};

}  // namespace ProjectVantor::View
