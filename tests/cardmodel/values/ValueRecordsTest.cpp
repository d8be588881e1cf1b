/*
 * Checks the small records that card values hold: when an area counts as null, how its half
 * extents are derived, the enemies mask, the cached trajectory length and the shared points of a
 * path.
 */
#include <gtest/gtest.h>

#include "cardmodel/values/ValueRecords.h"

namespace ProjectVantor::CardModel {
namespace {

// Only the measure that the shape uses counts: the radius for a circle, the size for a rectangle.
// A size of 0.000001 is taken as zero while 0.001 in one coordinate is not, and an unknown shape
// such as 7 is not null even with zero measures.
TEST(Area, NullAreas) {
    struct Case {
        Area area;
        bool isNull;
    };
    const Case cases[] = {
        {Area(AreaShape::CIRCLE, 0, Vector2(3, 3), Vector2(0, 0)), true},
        {Area(AreaShape::CIRCLE, 0.001f, Vector2(0, 0), Vector2(0, 0)), false},
        {Area(AreaShape::RECTANGLE, 5, Vector2(0.000001f, 0), Vector2(0, 0)), true},
        {Area(AreaShape::RECTANGLE, 0, Vector2(0.001f, 0), Vector2(0, 0)), false},
        {Area(static_cast<AreaShape>(7), 0, Vector2(0, 0), Vector2(0, 0)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.area.IsNull(), c.isNull) << c.area.m_radius << " " << c.area.m_size.x;
    EXPECT_EQ(Area().m_areaConstraints, 0);
    EXPECT_FALSE(Area().m_insideOnly);
}

TEST(Area, HalfExtents) {
    Area circle(AreaShape::CIRCLE, 2.5f, Vector2(10, 20), Vector2(0, 0));
    EXPECT_EQ(circle.HalfWidth(), 2.5f);
    EXPECT_EQ(circle.HalfHeight(), 2.5f);
    Area rectangle(AreaShape::RECTANGLE, 9, Vector2(3, 5), Vector2(0, 0));
    EXPECT_EQ(rectangle.HalfWidth(), 1.5f);
    EXPECT_EQ(rectangle.HalfHeight(), 2.5f);
}

TEST(TargetMask, EnemiesMask) {
    TargetMask mask(Layers::TargetTeam::ENEMIES);
    EXPECT_TRUE(mask.ignoreSpawner);
    EXPECT_TRUE(mask.ignoreSelf);
    EXPECT_EQ(mask.m_targetTeam, 2);
    // The largest 32-bit signed value, with every bit but the sign bit set.
    EXPECT_EQ(mask.m_layer, 2147483647);
    TargetMask empty;
    EXPECT_FALSE(empty.ignoreSpawner || empty.ignoreSelf);
    EXPECT_EQ(empty.m_layer, 0);
}

// A cached length of 0 means not yet computed. Any other length is frozen at the first read, so
// moving the end to (30, 40) still gives 5 and not 50; set both points before asking.
TEST(Trajectory, LengthIsCachedOnceNonZero) {
    Trajectory t;
    t.m_endPoint = GameVector2(3, 4);
    EXPECT_EQ(t.Length(), 5);
    t.m_endPoint = GameVector2(30, 40);
    EXPECT_EQ(t.Length(), 5);  // read from the cache

    Trajectory point;
    point.m_startPoint = point.m_endPoint = GameVector2(1, 1);
    EXPECT_EQ(point.Length(), 0);
    point.m_endPoint = GameVector2(1, 3);
    EXPECT_EQ(point.Length(), 2);  // 0 is not a cached length
}

TEST(Path, CopiesShareThePointList) {
    Path path(true, std::make_shared<std::vector<PathPoint>>());
    Path copy = path;
    copy.m_pathPoints->push_back({Vector2(1, 2)});
    EXPECT_EQ(path.m_pathPoints->size(), 1u);
}

}  // namespace
}  // namespace ProjectVantor::CardModel
