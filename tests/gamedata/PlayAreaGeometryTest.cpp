/*
 * Checks the geometry queries on play areas: segments and swept bodies against collider boxes, and
 * hit boxes or points against goal, cannon and water areas. ColliderAreaUtils works on pointers to
 * any area type, so a small BoxArea stands in as the collider and the layer mask decides which
 * boxes may be hit. The runtime areas are built from a centre and half extents and searched
 * through their static helper classes. Positions are chosen just inside or just outside a border,
 * so a changed tolerance or a swapped side shows up as a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LogCapture.h"
#include "gamedata/ColliderAreaUtils.h"
#include "gamedata/GameAreas.h"

namespace {

// Axis-aligned box with y pointing up, so the top corners add the half height. Corners are
// computed from centre and half extents on each call, which leaves CalculateInfo nothing to
// prepare. Half extents must not be negative, or left and right or top and bottom would trade
// places.
class BoxArea : public IColliderArea {
public:
    BoxArea(Layers::Layer layer, rt::Vector2 center, rt::Vector2 halfExtends)
        : layer_(layer), center_(center), half_(halfExtends) {}
    Layers::Layer GetLayer() const override { return layer_; }
    rt::Vector2 GetCenter() const override { return center_; }
    rt::Vector2 GetHalfExtends() const override { return half_; }
    rt::Vector2 GetTopLeft() const override { return {center_.x - half_.x, center_.y + half_.y}; }
    rt::Vector2 GetTopRight() const override { return center_ + half_; }
    rt::Vector2 GetBottomLeft() const override { return center_ - half_; }
    void CalculateInfo() override {}

private:
    Layers::Layer layer_;
    rt::Vector2 center_, half_;
};

constexpr auto kWalls = Layers::LayerMask::WALL_MASK;

TEST(ColliderAreaUtils, SegmentsMeetOnlyAreasOfTheMask) {
    BoxArea platform(Layers::Layer::PLATFORM, {1, 0}, {0.5f, 0.5f});
    BoxArea wall(Layers::Layer::WALL, {3, 0}, {0.5f, 0.5f});
    BoxArea wall2(Layers::Layer::WALL, {5, 0}, {0.5f, 0.5f});
    std::vector<BoxArea*> areas{&platform, &wall, &wall2};
    // Starts out pointing at the wrong box, so the checks below prove that the call writes the
    // result itself.
    BoxArea* hit = &platform;
    EXPECT_TRUE(ColliderAreaUtils::IntersectsColliderAreas({0, 0}, {6, 0}, areas, kWalls, hit));
    EXPECT_EQ(hit, &wall);  // the platform is crossed first but is not in the mask
    // At height 2 the segment passes above the boxes, whose tops are at 0.5. The hit left from the
    // previous call must be cleared to null on a miss.
    EXPECT_FALSE(ColliderAreaUtils::IntersectsColliderAreas({0, 2}, {6, 2}, areas, kWalls, hit));
    EXPECT_EQ(hit, nullptr);
    EXPECT_FALSE(ColliderAreaUtils::IntersectsColliderAreas({0, 0}, {1.2f, 0}, areas,
                                                            Layers::LayerMask::TRAP_MASK, hit));

    // Being inside counts whatever the layer.
    EXPECT_TRUE(ColliderAreaUtils::IsInsideColliderAreas({1.5f, 0.5f}, areas));
    EXPECT_FALSE(ColliderAreaUtils::IsInsideColliderAreas({2, 0}, areas));
    // The template argument is spelled out because a braced list gives the compiler nothing to
    // deduce it from.
    EXPECT_FALSE(ColliderAreaUtils::ParallelogramIntersectsColliderAreas<BoxArea>({0, 0}, {2, 0}, 1,
                                                                                  {&platform}, kWalls));
}

TEST(ColliderAreaUtils, NearPointsAreOneSegmentFartherOnesAParallelogram) {
    // A low box between the two ground points: only the parallelogram's bottom edge reaches it.
    BoxArea low(Layers::Layer::WALL, {0.25f, 0}, {0.05f, 0.05f});
    std::vector<BoxArea*> areas{&low};
    // 0.4 apart: the segment from the second point (equal heights) up to the first one raised runs past it.
    EXPECT_FALSE(
        ColliderAreaUtils::ParallelogramIntersectsColliderAreas({0, 0}, {0.4f, 0}, 1, areas, kWalls));
    EXPECT_TRUE(ColliderAreaUtils::ParallelogramIntersectsColliderAreas({0, 0}, {0.5f, 0}, 1, areas, kWalls));

    // A box floating inside the swept body is met by a diagonal.
    BoxArea inside(Layers::Layer::WALL, {1, 0.5f}, {0.1f, 0.1f});
    std::vector<BoxArea*> inner{&inside};
    // The diagonal from (2, 0) to (0, 1) passes through (1, 0.5), the centre of the box. The box
    // spans 0.9 to 1.1 by 0.4 to 0.6 and touches no outer edge of the body, so testing the edges
    // alone would miss it.
    EXPECT_TRUE(ColliderAreaUtils::ParallelogramIntersectsColliderAreas({2, 0}, {0, 0}, 1, inner, kWalls));
    // Above the body, or beyond its sides, it is skipped.
    BoxArea above(Layers::Layer::WALL, {1, 3}, {0.1f, 0.1f});
    BoxArea beyond(Layers::Layer::WALL, {4, 0.5f}, {0.1f, 0.1f});
    std::vector<BoxArea*> outside{&above, &beyond};
    EXPECT_FALSE(ColliderAreaUtils::ParallelogramIntersectsColliderAreas({2, 0}, {0, 0}, 1, outside, kWalls));
    EXPECT_FALSE(ColliderAreaUtils::ParallelogramIntersectsColliderAreas({2, 0}, {0, 0}, 1, inner,
                                                                         Layers::LayerMask::PLATFORM_MASK));
}

TEST(GameAreas, GoalAndCannonAreasTestBothSidesOfTheHitBox) {
    // Covers x from 0 to 2 and y from -1 to 1. The last argument of the query is the full hit box
    // width, so the tested points lie half of it to each side.
    const GoalZoneGame zones[] = {GoalZoneGame(1, 0, 1, 1)};
    EXPECT_TRUE(GoalZoneGameUtils::IsTargetInGoalZone(zones, {2.4f, 0}, 1));  // the left point 1.9 is inside
    EXPECT_FALSE(GoalZoneGameUtils::IsTargetInGoalZone(zones, {3.6f, 0}, 1));
    EXPECT_TRUE(GoalZoneGameUtils::IsTargetInGoalZone(zones, {-0.4f, 0}, 1));      // the right point
    EXPECT_TRUE(GoalZoneGameUtils::IsTargetInGoalZone(zones, {1, -1.00005f}, 0));  // just below the bottom
    // The bottom edge tolerates 0.00005 but not 0.0002.
    EXPECT_FALSE(GoalZoneGameUtils::IsTargetInGoalZone(zones, {1, -1.0002f}, 0));
    EXPECT_FALSE(GoalZoneGameUtils::IsTargetInGoalZone({}, {1, 0}, 1));

    // The first area spans 4 to 6 on both axes and does not hold the target, so the search has to
    // go on to the second.
    const CannonTriggerAreaGame cannons[] = {CannonTriggerAreaGame(5, 5, 1, 1),
                                             CannonTriggerAreaGame(1, 0, 1, 1)};
    EXPECT_TRUE(CannonTriggerAreaGameUtils::IsTargetInCannonTriggerArea(cannons, {2.4f, 0}, 1));
    EXPECT_FALSE(CannonTriggerAreaGameUtils::IsTargetInCannonTriggerArea(cannons, {1, 1.001f}, 1));
}

TEST(GameAreas, WaterAreasIncludeTheirBorders) {
    const WaterAreaGame water[] = {WaterAreaGame(0, 0, 2, 1)};
    EXPECT_TRUE(WaterAreaGameUtils::IsTargetInWaterArea(water, {2, 1}));
    EXPECT_TRUE(WaterAreaGameUtils::IsTargetInWaterArea(water, {-2, -1}));
    EXPECT_FALSE(WaterAreaGameUtils::IsTargetInWaterArea(water, {2.01f, 0}));
    EXPECT_EQ(water[0].Center(), rt::Vector2(0, 0));
    EXPECT_EQ(water[0].HalfExtends(), rt::Vector2(2, 1));
}

TEST(GameAreas, WaterTextureSizeRoundsHalvesToEvenAndIsCapped) {
    rt::LogCapture log;
    // Each side is twice the half extent, rounded: 4.5 gives 4 and 2.5 gives 2, while 5.5 in the
    // next line gives 6. Rounding halves up would give 5 and 3 here.
    EXPECT_EQ(WaterAreaGame(0, 0, 2.25f, 1.25f).VisualTextureSize(), std::make_pair(4, 2));
    EXPECT_EQ(WaterAreaGame(0, 0, 2.75f, 10).VisualTextureSize(), std::make_pair(6, 20));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(WaterAreaGame(0, 0, 1e9f, 3).VisualTextureSize(),
              std::make_pair(WaterAreaGame::kMaxVisualTextureSide, 6));
    // Neither NaN nor a negative size can be a texture side, so both come out as the minimum of 1.
    EXPECT_EQ(WaterAreaGame(0, 0, std::numeric_limits<float>::quiet_NaN(), -4).VisualTextureSize(),
              std::make_pair(1, 1));
    // Three sides were out of range, but the two calls together log two warnings.
    EXPECT_EQ(log.CountOfType(rt::LogType::Warning), 2);
}

}  // namespace
