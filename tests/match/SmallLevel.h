// A small level for the match's level tests: its layout and a level view that counts the visuals it makes
// and destroys.
//
// Group 7: a wall door (a 2D platform, a laser door and a no-card area) and a two-cell blocking tile (a 2D
// platform); an ungrouped 1D platform; a no-hero area of group 3; two cannon trigger areas of group 2;
// three lock zones listed out of order.
#pragma once

#include <map>
#include <memory>

#include "match/level/LevelBuilder.h"

namespace small_level {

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

class CountingLevelView final : public ProjectVantor::Match::IMatchLevelView {
public:
    using ZoneVisualKind = ProjectVantor::Match::ZoneVisualKind;
    struct Visual final : ProjectVantor::Match::IZoneVisual {
        explicit Visual(int& destroyed) : destroyed(destroyed) {}
        void Destroy() override { ++destroyed; }
        int& destroyed;
    };
    std::shared_ptr<ProjectVantor::Match::IZoneVisual> CreateZoneVisual(ZoneVisualKind kind, rt::Vector2,
                                                                        rt::Vector2, uint16_t) override {
        ++made[kind];
        return std::make_shared<Visual>(destroyed);
    }
    std::map<ZoneVisualKind, int> made;
    int destroyed = 0;
};

}  // namespace small_level
