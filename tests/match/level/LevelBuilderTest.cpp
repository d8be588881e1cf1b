// The level builder alone, over the small level and its counting view: what a layout builds, and how
// topology events switch a group's items off and on again.
#include <gtest/gtest.h>

#include "../SmallLevel.h"

namespace {

using namespace ProjectVantor::Match;
namespace Editor = ProjectVantor::GameLevels::Editor;
namespace Ev = ProjectVantor::Messages;
namespace Rec = Kyr::Mobile::Messaging::ClientGameServer;

using small_level::CountingLevelView;
using small_level::kLayout;

class LevelBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        level.SetView(view);
        std::string error;
        auto layout = Editor::Level::Parse(kLayout, &error);
        ASSERT_TRUE(layout.has_value()) << error;
        level.SetCurrentLevel(std::move(*layout));
        level.BuildLevelItems();
    }

    CountingLevelView view;
    int topologyChanges = 0;
    LevelBuilder level{[this] { ++topologyChanges; }};
};

TEST_F(LevelBuilderTest, ALayoutBuildsItsPlatformsAreasAndVisuals) {
    EXPECT_EQ(level.Platforms2D().size(), 2u);
    EXPECT_EQ(level.Platforms1D().size(), 1u);
    EXPECT_EQ(level.LaserDoors().size(), 1u);
    EXPECT_EQ(level.BlockingTiles().size(), 1u);
    EXPECT_EQ(level.NoActionAreas().size(), 2u);  // the layout's no-hero area and the wall's no-card area
    EXPECT_EQ(level.ColliderAreas().size(), 1u);  // the no-hero area keeps heroes out
    EXPECT_EQ(view.made[ZoneVisualKind::NoHeroArea], 1);
    EXPECT_EQ(view.made[ZoneVisualKind::LaserDoor], 1);
    EXPECT_EQ(view.made[ZoneVisualKind::BlockingTilePart], 2);  // one per cell
    ASSERT_EQ(level.CannonTriggerAreaGroupIDDict().count(2), 1u);
    EXPECT_EQ(level.CannonTriggerAreaGroupIDDict().at(2).size(), 2u);
    ASSERT_EQ(level.AutoLockZones().size(), 3u);  // in the order of their index
    EXPECT_FLOAT_EQ(level.AutoLockZones()[0].Center().x, 1);
    EXPECT_FLOAT_EQ(level.AutoLockZones()[2].Center().x, 3);
    EXPECT_EQ(topologyChanges, 0);
}

TEST_F(LevelBuilderTest, ASecondLevelKeepsNoneOfTheFirstsWater) {
    auto Water = [](float x) {
        return R"({"m_listZones": [{"m_zoneSize": {"x": 40, "y": 20}, "m_listWaterAreas": [
            {"m_centerX": )" +
               std::to_string(x) + R"(, "m_centerY": 1, "m_width": 4, "m_height": 2}]}]})";
    };
    for (float x : {3.0f, 9.0f}) {
        std::string error;
        auto layout = Editor::Level::Parse(Water(x), &error);
        ASSERT_TRUE(layout.has_value()) << error;
        level.SetCurrentLevel(std::move(*layout));
        level.BuildLevelItems();
        ASSERT_EQ(level.WaterAreas().size(), 1u);
        EXPECT_FLOAT_EQ(level.WaterAreas()[0].Center().x, x);
        EXPECT_EQ(level.WaterAreas()[0].HalfExtends(), (rt::Vector2{2, 1}));
    }
}

TEST_F(LevelBuilderTest, AGroupOfPlatformsGoesWithItsDoorsTilesAndWallsAndComesBackOnce) {
    level.RemovePlatforms2D(7);
    EXPECT_TRUE(level.Platforms2D().empty());
    EXPECT_TRUE(level.LaserDoors().empty());
    EXPECT_TRUE(level.BlockingTiles().empty());
    EXPECT_EQ(level.NoActionAreas().size(), 1u);  // the wall's no-card area went with it
    EXPECT_EQ(view.destroyed, 3);                 // the door and both tile cells
    EXPECT_EQ(topologyChanges, 1);
    level.RemovePlatforms2D(7);  // nothing left of the group: no change
    EXPECT_EQ(topologyChanges, 1);

    level.EnablePlatforms2D(7);
    EXPECT_EQ(level.Platforms2D().size(), 2u);
    EXPECT_EQ(level.LaserDoors().size(), 1u);
    EXPECT_EQ(level.BlockingTiles().size(), 1u);
    EXPECT_EQ(level.NoActionAreas().size(), 2u);
    EXPECT_EQ(topologyChanges, 2);
    level.EnablePlatforms2D(7);  // already there
    EXPECT_EQ(level.Platforms2D().size(), 2u);
    EXPECT_EQ(topologyChanges, 2);
}

TEST_F(LevelBuilderTest, LockZonesLockInOrderOnlyWhenTheEventCountsTheZonesLeft) {
    Rec::LockZoneEventFields lock;
    lock.autoLockZonesNumber = 2;  // three are left: a stale count locks nothing
    EXPECT_FALSE(level.LockZone(Ev::LockZoneEvent(lock)).has_value());
    EXPECT_EQ(topologyChanges, 0);
    lock.autoLockZonesNumber = 3;
    const std::optional<LevelZone> locked = level.LockZone(Ev::LockZoneEvent(lock));
    ASSERT_TRUE(locked.has_value());
    EXPECT_FLOAT_EQ(locked->Center().x, 1);
    EXPECT_EQ(level.AutoLockZones().size(), 2u);
    EXPECT_EQ(level.Platforms2D().size(), 3u);    // the locked zone is a wall now
    EXPECT_EQ(level.NoActionAreas().size(), 3u);  // and no card is played into it
    EXPECT_EQ(topologyChanges, 1);
}

TEST_F(LevelBuilderTest, CannonHighlightsShowOncePerEventOfTheGroup) {
    Rec::EnableCannonTriggerAreasEventFields fields;
    fields.cannonTriggerAreasGroupID = 2;
    fields.simulationEventFields.startTimestamp = 4;
    const Ev::EnableCannonTriggerAreasEvent first(fields);
    EXPECT_TRUE(level.EnableCannonTriggerAreas(first));
    EXPECT_FALSE(level.EnableCannonTriggerAreas(first));  // the same lasting event, a frame later
    EXPECT_EQ(view.made[ZoneVisualKind::CannonTriggerHighlight], 2);
    fields.simulationEventFields.startTimestamp = 9;
    EXPECT_TRUE(level.EnableCannonTriggerAreas(Ev::EnableCannonTriggerAreasEvent(fields)));
    EXPECT_EQ(view.made[ZoneVisualKind::CannonTriggerHighlight], 4);
    level.RemoveCannonTriggerAreas(2);
    fields.simulationEventFields.startTimestamp = 12;
    EXPECT_FALSE(level.EnableCannonTriggerAreas(Ev::EnableCannonTriggerAreasEvent(fields)));
}

}  // namespace
