/*
 * Tests a box against the level zones by its four corners, which different zones may cover, so a
 * box across two adjoining zones counts as inside.
 */
#include "gamedata/NoActionAreaUtils.h"

bool NoActionAreaUtils::IsBoxOutsideLevelZones(std::span<const LevelZone> levelZones, rt::Vector2 center,
                                               rt::Vector2 half,
                                               std::vector<LevelZone>* intersectingLevelZones) {
    // Top left, top right, bottom left, bottom right.
    const rt::Vector2 corners[4] = {{center.x - half.x, center.y + half.y},
                                    {center.x + half.x, center.y + half.y},
                                    {center.x - half.x, center.y - half.y},
                                    {center.x + half.x, center.y - half.y}};
    // Kept across zones: once a corner is covered, later zones skip it, and a zone reaching only
    // covered corners is not listed.
    bool covered[4] = {false, false, false, false};
    for (const LevelZone& zone : levelZones) {
        // A half extent of 5 becomes 5.0001, so a corner on the edge survives float rounding.
        const rt::Vector2 grown = zone.HalfExtends() + rt::Vector2(kEdgeMargin, kEdgeMargin);
        // Reset for each zone, so one covering two corners is appended once.
        bool added = false;
        for (int i = 0; i < 4; ++i)
            if (!covered[i])
                CheckIfPointIsInZoneAndAddToIntersectingList(corners[i], covered[i], zone, grown, added,
                                                             intersectingLevelZones);
        if (covered[0] && covered[1] && covered[2] && covered[3]) {
            // Also drops entries the caller had put in the list beforehand.
            if (intersectingLevelZones) intersectingLevelZones->clear();
            return false;
        }
    }
    // Reached with an empty span too: without zones every box is outside.
    return true;
}

void NoActionAreaUtils::CheckIfPointIsInZoneAndAddToIntersectingList(
    rt::Vector2 point, bool& pointIsInZone, const LevelZone& levelZone, rt::Vector2 levelZoneHalfExtends,
    bool& addedToCollidingLevelZonesList, std::vector<LevelZone>* intersectingLevelZones) {
    if (!Geometry::PointInsideAABB(Pv(point), Pv(levelZone.Center()), Pv(levelZoneHalfExtends))) return;
    pointIsInZone = true;
    if (intersectingLevelZones && !addedToCollidingLevelZonesList) {
        intersectingLevelZones->push_back(levelZone);
        addedToCollidingLevelZonesList = true;
    }
}
