// The level builder alone, over a small layout and a level view that counts the visuals it makes and
// destroys: what a layout builds, and how topology events switch a group's items off and on again.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "match/level/LevelBuilder.h"

namespace {

using namespace ProjectVantor::Match;
namespace Editor = ProjectVantor::GameLevels::Editor;
namespace Ev = ProjectVantor::Messages;
namespace Rec = Kyr::Mobile::Messaging::ClientGameServer;

// Group 7: a wall door (a 2D platform, a laser door and a no-card area) and a two-cell blocking tile (a 2D
// platform); an ungrouped 1D platform; a no-hero area of group 3; two cannon trigger areas of group 2;
// three lock zones listed out of order.
constexpr const char* kLayout = R"({"m_listZones": [{"m_zoneSize": {"x": 40, "y": 20},
  "m_listPlatforms": [
    {"m_centerX": 5, "m_centerY": 2, "m_width": 1, "m_height": 2, "m_platformType": 3, "m_groupID": 7,
     "m_type": {"_key": "W/WallTile"}, "m_tilename": "LaserDoor"},
    {"m_centerX": 8, "m_centerY": 2, "m_width": 2, "m_height": 1, "m_platformType": 1, "m_groupID": 7,
     "m_type": {"_key": "B/BlockingTile"}, "m_tilename": "Block"},
    {"m_centerX": 12, "m_centerY": 2, "m_width": 4, "m_height": 1, "m_platformType": 0, "m_tilename": "P"}],
  "m_listNoActionAreas": [{"m_centerX": 20, "m_centerY": 5, "m_width": 2, "m_height": 2, "m_groupID": 3,
                           "m_noActionAreaType": 2}],
  "m_listCannonTriggerAreas": [{"m_centerX": 1, "m_centerY": 1, "m_groupID": 2},
                               {"m_centerX": 2, "m_centerY": 1, "m_groupID": 2}],
  "m_listAutoLockZones": [{"m_centerX": 3, "m_index": 3}, {"m_centerX": 1, "m_index": 1},
                          {"m_centerX": 2, "m_index": 2}]}]})";

class CountingView final : public IMatchLevelView {
public:
    struct Visual final : IZoneVisual {
        explicit Visual(int& destroyed) : destroyed(destroyed) {}
        void Destroy() override { ++destroyed; }
        int& destroyed;
    };
    std::shared_ptr<IZoneVisual> CreateZoneVisual(ZoneVisualKind kind, rt::Vector2, rt::Vector2,
                                                  uint16_t) override {
        ++made[kind];
        return std::make_shared<Visual>(destroyed);
    }
    std::map<ZoneVisualKind, int> made;
    int destroyed = 0;
};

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

    CountingView view;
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
