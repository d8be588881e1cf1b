#include <gtest/gtest.h>

#include <vector>

#include "match/level/Level.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraPosition.h"

namespace {

using ProjectVantor::View::CameraManager;
using ProjectVantor::View::CameraPosition;
using ProjectVantor::View::CameraType;

LevelZone Box(float minX, float minY, float maxX, float maxY) {
    return LevelZone({(minX + maxX) / 2, (minY + maxY) / 2}, {(maxX - minX) / 2, (maxY - minY) / 2});
}

void ExpectNear(rt::Vector2 actual, rt::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Two stacked zones: A (0..10, 0..13) below B (0..10, 13..26).
struct LockedStep {
    float heroY;
    char expectedZone;  // 'A' or 'B'
};

TEST(CameraPositionTest, LockedCameraKeepsFramingWithinBandsAndSwitchesAtShrunkBands) {
    const std::vector<LevelZone> zones{Box(0, 0, 10, 13), Box(0, 13, 10, 26)};
    CameraPosition camera;
    camera.InitializeLevelZones(zones, CameraType::LOCKED, {0, 0}, {});
    camera.InitializePosition({}, {5, 5});
    const std::vector<LockedStep> steps{
        {5, 'A'}, {13.9f, 'A'}, {14, 'B'}, {20, 'B'}, {13.5f, 'B'}, {12.9f, 'A'}, {0.5f, 'A'},
    };
    for (const LockedStep& s : steps) {
        camera.Update({5, s.heroY}, true, 1.0f / 60);
        const LevelZone& expected = s.expectedZone == 'A' ? zones[0] : zones[1];
        EXPECT_EQ(camera.CurrentZone().Center(), expected.Center()) << "hero y " << s.heroY;
    }
}

TEST(CameraPositionTest, LockedTargetDropsWhenNoZoneAbove) {
    const std::vector<LevelZone> zones{Box(0, 0, 10, 13), Box(0, 13, 10, 26)};
    CameraPosition camera;
    camera.InitializeLevelZones(zones, CameraType::LOCKED, {1, 2}, {});
    camera.InitializePosition({}, {5, 5});
    // A has B above it: centre + the strip offset only; the position includes the level's camera offset.
    ExpectNear(camera.TargetPosition(), {5, 6.5f - 0.85f});
    ExpectNear(camera.Position(), {6, 6.5f - 0.85f + 2});
    camera.InitializePosition({}, {5, 20});
    ExpectNear(camera.TargetPosition(), {5, 19.5f - 2.35f});
}

// The glide at factor speed x frame time, sampled frame by frame.
TEST(CameraPositionTest, LockedGlideAndTooFastFlagAtChosenFrames) {
    const std::vector<LevelZone> zones{Box(0, 0, 10, 13), Box(10, 0, 20, 13)};
    CameraPosition camera;
    camera.InitializeLevelZones(zones, CameraType::LOCKED, {0, 0}, {});
    camera.InitializePosition({}, {5, 5});
    const rt::Vector2 start = camera.Position();
    const float dt = 1.0f / 60;
    camera.Update({15, 5}, true, dt);  // 10 units to go, factor 2.5 / 60
    EXPECT_NEAR(camera.Position().x, start.x + 10 * 2.5f * dt, 1e-4f);
    EXPECT_TRUE(camera.IsMovingTooFast());
    int frames = 1;
    while (camera.Position() != camera.TargetPosition() && frames < 10000)
        camera.Update({15, 5}, true, dt), ++frames;
    EXPECT_LT(frames, 10000);
    ExpectNear(camera.Position(), {15, start.y});
    // Arrived: the next frame does not move and is not too fast.
    camera.Update({15, 5}, true, dt);
    EXPECT_FALSE(camera.IsMovingTooFast());
    // The free camera (factor 5) counts as too fast from 1 unit of remaining distance.
    for (const auto& [step, tooFast] : std::vector<std::pair<float, bool>>{{1.1f, true}, {0.9f, false}}) {
        CameraPosition free;
        free.InitializeLevelZones({Box(-100, -100, 100, 100)}, CameraType::FREE, {0, 0}, {});
        free.InitializePosition({}, {0, 0});
        free.Update({step, 0}, true, dt);
        EXPECT_EQ(free.IsMovingTooFast(), tooFast) << step;
    }
}

TEST(CameraPositionTest, FreeCameraClampsIntoSingleZoneAndDropsWithoutZoneAbove) {
    CameraPosition camera;
    camera.InitializeLevelZones({Box(0, 0, 30, 20)}, CameraType::FREE, {0, 0}, {});
    struct Case {
        rt::Vector2 hero;
        rt::Vector2 target;
    };
    const std::vector<Case> cases{
        {{0, 0}, {5, 5.5f - 1.5f}},
        {{30, 20}, {25, 13.5f - 1.5f}},
        {{12, 10}, {12, 10 - 0.85f - 1.5f}},
    };
    for (const Case& c : cases) {
        camera.InitializePosition({}, c.hero);
        ExpectNear(camera.TargetPosition(), c.target);
        ExpectNear(camera.Position(), c.target);
    }
}

TEST(CameraPositionTest, FreeCameraIgnoresSmallJumpsAndCatchesUpOnLanding) {
    CameraPosition camera;
    camera.InitializeLevelZones({Box(-100, -100, 100, 100)}, CameraType::FREE, {0, 0}, {});
    camera.InitializePosition({}, {0, 0});
    const float dt = 1.0f / 60;
    const float y0 = camera.TargetPosition().y;
    camera.Update({0, 3}, false, dt);  // airborne, 3 units up: no vertical move
    EXPECT_NEAR(camera.TargetPosition().y, y0, 1e-5f);
    camera.Update({0, 6}, false, dt);  // 6 up: the focus trails 4 below
    EXPECT_NEAR(camera.TargetPosition().y, y0 + 2, 1e-5f);
    camera.Update({0, 3}, true, dt);  // landing snaps the focus to the hero's height
    EXPECT_NEAR(camera.TargetPosition().y, y0 + 3, 1e-5f);
}

TEST(CameraPositionTest, FreeBoundsWidenByNeighboursFoundOneUnitBeyondEachEdge) {
    // Centre zone with neighbours right and above; one far zone that touches nothing.
    const std::vector<LevelZone> zones{Box(0, 0, 20, 20), Box(20, 0, 40, 20), Box(0, 20, 20, 40),
                                       Box(100, 100, 120, 120)};
    CameraPosition camera;
    camera.InitializeLevelZones(zones, CameraType::FREE, {0, 0}, {});
    camera.InitializePosition({}, {10, 10});
    ExpectNear(camera.FreeMinBounds(), {0, -1});
    ExpectNear(camera.FreeMaxBounds(), {40, 40});
    // Hero in no zone: the first zone is used.
    camera.InitializePosition({}, {70, 70});
    ExpectNear(camera.FreeMaxBounds(), {40, 40});
}

TEST(CameraPositionTest, ZoneLockShrinksOnlyTheCameraCopy) {
    const std::vector<LevelZone> zones{Box(0, 0, 10, 13), Box(10, 0, 20, 13), Box(20, 0, 30, 13)};
    CameraPosition camera;
    camera.InitializeLevelZones(zones, CameraType::LOCKED, {0, 0}, {});
    camera.OnZoneLocked(Box(0, 0, 20, 13));
    ASSERT_EQ(camera.Zones().size(), 1u);
    EXPECT_EQ(camera.Zones()[0].Center(), zones[2].Center());
    EXPECT_EQ(zones.size(), 3u);
    // Locking everything leaves no zone; an update frames nothing new and does not crash.
    camera.OnZoneLocked(Box(-100, -100, 100, 100));
    camera.Update({5, 5}, true, 1.0f / 60);
    EXPECT_TRUE(camera.Zones().empty());
}

TEST(CameraPositionTest, NoZoneFallsBackToTheLevelBounds) {
    ProjectVantor::GameLevels::Editor::Level level;
    level.m_listWalls.push_back({});
    level.m_listWalls.back().m_posX = -20, level.m_listWalls.back().m_posY = 0;
    level.m_listWalls.back().m_width = 1, level.m_listWalls.back().m_height = 30;
    level.m_listPlayers.push_back({});
    level.m_listPlayers.back().m_posX = 19, level.m_listPlayers.back().m_posY = 0;
    const LevelZone bounds = CameraManager::LevelBounds(&level);
    EXPECT_FLOAT_EQ(bounds.MinX(), -20);
    EXPECT_FLOAT_EQ(bounds.MaxX(), 20);
    EXPECT_FLOAT_EQ(bounds.MaxY(), 30);
    // An empty layout frames a view-sized box at the origin.
    const LevelZone empty = CameraManager::LevelBounds(nullptr);
    EXPECT_FLOAT_EQ(empty.MaxX() - empty.MinX(), CameraPosition::ZONE_MAX_WIDTH);

    CameraPosition camera;
    camera.InitializeLevelZones({}, CameraType::LOCKED, {0, 0}, bounds);
    camera.InitializePosition({}, {0, 10});
    ExpectNear(camera.TargetPosition(), bounds.Center() + rt::Vector2{0, -2.35f});
}

}  // namespace
