/*
 * Finds where a preview's samples first touch the level, testing one segment after another so that
 * the earliest segment with a contact wins. The box sweep and the point path do this for 2D
 * platforms, created walls and the tops of 1D platforms. FindDropLine builds three falling columns
 * and runs each through the point path, while AimThreshold measures a single straight aim. Null
 * entries in the platform lists are skipped wherever this code walks them itself.
 */
#include "view/input/PreviewLanding.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/Geometry.h"
#include "match/pathfinding/PlatformUtils.h"

namespace ProjectVantor::View {

namespace {
using Geometry = Mathematics::Geometry;

Mathematics::Vector2 Pv(rt::Vector2 v) {
    return {v.x, v.y};
}
rt::Vector2 Xy(rt::Vector3 v) {
    return {v.x, v.y};
}
// The test for "no contact", which means that a crossing at exactly the origin also counts as
// none.
bool IsZero(rt::Vector2 v) {
    return v.x == 0 && v.y == 0;
}
// Where the segment a-b crosses the platform's top edge, none when it does not.
bool TopCrossing(rt::Vector2 a, rt::Vector2 b, const Match::Platform& platform, rt::Vector2& hit) {
    const auto crossing =
        Geometry::FindHorizontalIntersection(Pv(a), Pv(b), Pv(platform.TopLeft()), Pv(platform.TopRight()), false);
    if (!crossing) return false;
    hit = {crossing->x, crossing->y};
    return true;
}
template <class T>
rt::Vector2 ClampInto(rt::Vector2 p, const T& platform) {
    // std::clamp needs low <= high, so the inner max collapses a reversed pair of corners onto the
    // bottom-left value.
    const rt::Vector2 bl = platform.BottomLeft(), tr = platform.TopRight();
    return {std::clamp(p.x, bl.x, std::max(bl.x, tr.x)), std::clamp(p.y, bl.y, std::max(bl.y, tr.y))};
}
}  // namespace

// Within one sub-step 2D platforms are tested first, then walls, then 1D tops. On a hit `index` is
// the sample that ends the segment, unlike FindLandingPlatformPoint, which reports the one that
// starts it.
rt::Vector2 PreviewLanding::FindAABBIntersectionPointWithPlatform(const std::vector<rt::Vector3>& curve,
                                                                  rt::Vector2 halfExtends,
                                                                  const LevelPlatforms& level, int& index) {
    for (size_t k = 1; k < curve.size(); ++k) {
        index = static_cast<int>(k);
        const rt::Vector2 q = Xy(curve[k - 1]);
        const rt::Vector2 s = Xy(curve[k]) - q;
        const float length = s.Magnitude();
        // A box of no width would need endless sub-steps; one step per segment keeps the samples' spacing.
        int m = halfExtends.x > 0 ? 2 * static_cast<int>(std::ceil(length / halfExtends.x)) : 1;
        // Sub-steps are at most half of halfExtends.x long until the upper bound applies: length 1
        // with a half width of 0.5 gives m = 4. Two equal samples give 0, raised to 1 so that the
        // division below works and the box is still tested once.
        m = std::clamp(m, 1, kMaxSubSteps);
        const rt::Vector2 step = s / static_cast<float>(m);
        const float dirY = length > 0 ? s.y / length : 0;
        for (int j = 0; j < m; ++j) {
            const rt::Vector2 r = q + step * static_cast<float>(j);
            const rt::Vector2 centre = r + step * 0.5f;
            // Growing the box by half a step around the sub-step's middle covers everything
            // between its two ends. Half size (0.5, 0.5) with step (0.25, -0.1) becomes (0.625,
            // 0.55), so a thin platform cannot slip between two positions.
            const rt::Vector2 half = halfExtends + rt::Vector2{std::fabs(step.x / 2), std::fabs(step.y / 2)};
            Match::Platform2D* block = nullptr;
            if (Match::PlatformUtils::AABBIntersectPlatforms(centre, half, level.platforms2D, block))
                return ClampInto(r, *block);
            Match::Platform1D* wall = nullptr;
            if (Match::PlatformUtils::AABBIntersectPlatforms(centre, half, level.createdWalls, wall))
                return ClampInto(r, *wall);
            // 1D platforms are passed through from below; a level or falling segment can land on
            // them.
            if (dirY > 0) continue;
            const rt::Vector2 fall{0, step.y};
            const rt::Vector2 bl = r - halfExtends, br = bl + rt::Vector2{2 * halfExtends.x, 0};
            // The bottom corners one sub-step earlier. Adding `fall` to them gives the slanted
            // corner path, lowered by one fall, that the last two tests use.
            const rt::Vector2 blp = bl - step, brp = br - step;
            const rt::Vector2 toCentre{halfExtends.x, 0};
            for (const Match::Platform1D* platform : level.platforms1D) {
                if (!platform) continue;
                rt::Vector2 hit;
                // The hit is where a corner touches, so half the width is added or taken away to
                // get the box centre: a left corner landing at x = 2 with half width 0.5 gives
                // 2.5. The y stays on the platform's top.
                if (TopCrossing(bl, bl + fall, *platform, hit)) return hit + toCentre;
                if (TopCrossing(br, br + fall, *platform, hit)) return hit - toCentre;
                // The first sub-step has no predecessor on this segment, so stepping back would
                // leave the sampled curve.
                if (j == 0) continue;
                if (TopCrossing(blp + fall, bl + fall, *platform, hit)) return hit + toCentre;
                if (TopCrossing(brp + fall, br + fall, *platform, hit)) return hit - toCentre;
            }
        }
    }
    index = curve.empty() ? 0 : static_cast<int>(curve.size()) - 1;
    return {0, 0};
}

// On a hit `index` is the sample before the crossing. If several platforms cross the same segment,
// the first one tested wins, not the nearest to its start.
rt::Vector2 PreviewLanding::FindLandingPlatformPoint(const std::vector<rt::Vector3>& curve,
                                                     const LevelPlatforms& level, int& index) {
    for (size_t k = 0; k + 1 < curve.size(); ++k) {
        index = static_cast<int>(k);
        const rt::Vector2 a = Xy(curve[k]), b = Xy(curve[k + 1]);
        for (const Match::Platform2D* platform : level.platforms2D) {
            if (!platform) continue;
            const rt::Vector2 hit = Match::PlatformUtils::FindWallIntersection(a, b, *platform, false);
            if (!IsZero(hit)) return hit;
        }
        // Strictly falling segments only; a level one does not land here, though it can in the box
        // sweep.
        if (a.y > b.y)
            for (const Match::Platform1D* platform : level.platforms1D) {
                rt::Vector2 hit;
                if (platform && TopCrossing(a, b, *platform, hit) && !IsZero(hit)) return hit;
            }
        for (const Match::Platform1D* wall : level.createdWalls) {
            if (!wall) continue;
            const rt::Vector2 hit = Match::PlatformUtils::FindWallIntersection(a, b, *wall, false);
            if (!IsZero(hit)) return hit;
        }
    }
    index = curve.empty() ? 0 : static_cast<int>(curve.size()) - 1;
    return {0, 0};
}

PreviewLanding::DropLine PreviewLanding::FindDropLine(rt::Vector2 playPosition, float halfWidth, float halfHeight,
                                                     const LevelPlatforms& level) {
    const float xs[3] = {playPosition.x, playPosition.x - halfWidth, playPosition.x + halfWidth};
    const float y0 = playPosition.y - halfHeight;
    std::vector<rt::Vector3> columns[3];
    float heights[3] = {0, 0, 0};
    int indexes[3] = {0, 0, 0};
    bool landed = false;
    for (int c = 0; c < 3; ++c) {
        float y = y0;
        columns[c].push_back({xs[c], y, 0});
        // The last sample is the first at or below 0: a bottom of 1.2 gives 1.2, 0.7, 0.2 and
        // -0.3. A start at or below 0 leaves one sample, hence no segment and no landing.
        while (y > 0) {
            y -= kDropLineStep;
            columns[c].push_back({xs[c], y, 0});
        }
        const rt::Vector2 hit = FindLandingPlatformPoint(columns[c], level, indexes[c]);
        if (IsZero(hit)) continue;
        heights[c] = hit.y;
        landed = true;
    }
    // A tie between the edges goes to the left one. With no landing the heights are all 0, so the
    // left column wins and its index is the last sample.
    int winner = 1;
    if (heights[0] > heights[1] && heights[0] > heights[2])
        winner = 0;
    else if (heights[2] > heights[1])
        winner = 2;
    // The columns share the same y values, so an index found in an edge column also fits the
    // centre one.
    const int index = std::clamp(indexes[winner], 0, static_cast<int>(columns[0].size()) - 1);
    DropLine line;
    line.landed = landed;
    line.landing = {playPosition.x, heights[winner]};
    // The sample before the crossing is left out and the landing takes its place. Samples 3, 2.5,
    // 2, 1.5, 1 with a landing at 1.2 give 3, 2.5, 2, 1.2.
    line.positions.assign(columns[0].begin(), columns[0].begin() + index);
    line.positions.push_back(landed ? rt::Vector3{line.landing.x, line.landing.y, 0} : columns[0][index]);
    return line;
}

// 1D platforms are not consulted, so they do not shorten an aim. `distance` is the caller's aim
// length and is not measured again here: a nearest hit 4 away with distance 10 gives 0.4.
float PreviewLanding::AimThreshold(rt::Vector2 start, rt::Vector2 destination, float distance,
                                   const LevelPlatforms& level, int32_t localPlayerId) {
    bool found = false;
    float bestSqr = 0;
    auto consider = [&](const Match::IPlatform& platform) {
        const rt::Vector2 hit = Match::PlatformUtils::FindWallIntersection(start, destination, platform, false);
        if (IsZero(hit)) return;
        const float sqr = (hit - start).SqrMagnitude();
        // Squared lengths order the hits just as well, leaving one square root for the end.
        if (found && sqr >= bestSqr) return;
        bestSqr = sqr;
        found = true;
    };
    for (const Match::Platform2D* platform : level.platforms2D)
        if (platform) consider(*platform);
    // The local player's own walls never block its aim.
    for (const Match::Platform1D* wall : level.createdWalls)
        if (wall && wall->PlayerId != localPlayerId) consider(*wall);
    if (!found || !(distance > 0)) return 1;
    return std::sqrt(bestSqr) / distance;
}

}  // namespace ProjectVantor::View
