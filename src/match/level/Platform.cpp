/*
 * Turns a centre and corner offsets into world-space platform edges, and a box size into collider
 * corners. Construction clips ground platforms before sampling path nodes. Later, each path search
 * stores reachability through SetAccessibility, and the feedback calls pass that stored state to
 * the marker.
 */
#include "match/level/Platform.h"

#include <algorithm>

#include "gamedata/CommonDictionariesUtils.h"
#include "engine/debugging/Debug.h"
#include "match/pathfinding/PathFindingUtils.h"
#include "match/pathfinding/PlatformUtils.h"

namespace ProjectVantor::Match {

Platform::Platform(rt::Vector2 center, rt::Vector2 topLeft, rt::Vector2 topRight, int32_t playerId,
                   bool walkable, std::span<const LevelZone> levelZones) {
    if (topLeft.x > topRight.x) {
        CobbalEngine::Debug::LogError(
            "Platform constructor error: pointTopRight is at the left of pointTopLeft");
        // PlayerId stays 0 here too, and HasGeometry stays false.
        return;
    }
    PlayerId = playerId;
    if (center.y < 0) {
        float left = std::max(0.0f, center.x + topLeft.x);
        float right = center.x + topRight.x;
        float sum = 0;
        for (const LevelZone& zone : levelZones) {
            if (zone.MinY() != 0) continue;
            const bool leftInside = left >= zone.MinX() && left <= zone.MaxX();
            const bool rightInside = right >= zone.MinX() && right <= zone.MaxX();
            // Catches a zone lying strictly between the two ends, such as zone 5 to 10 under an
            // edge from 0 to 22.
            const bool spans = left <= zone.MinX() && right >= zone.MaxX();
            if (leftInside || rightInside || spans) sum += zone.MaxX() - zone.MinX();
        }
        // With centre 10, offsets -12 and 12 and one zone from 0 to 18, left is 0 and right drops
        // from 22 to 18; the centre becomes 9 and the offsets -9 and 9. With no matching zone the
        // sum is 0, so no width remains.
        right = std::min(left + sum, right);
        center.x = (left + right) / 2;
        topLeft.x = left - center.x;
        topRight.x = right - center.x;
    }
    // Must follow the clipping; the corners go in as arguments because the corner fields are not
    // set yet.
    if (walkable) PathFindingUtils::CreateNodes(this, _nodes, center, topLeft, topRight, false);
    _topLeft = center + topLeft;
    _topRight = center + topRight;
    _bottomLeftPoint = {center.x + topLeft.x, center.y - topLeft.y};
    _bottomRightPoint = {center.x + topRight.x, center.y - topRight.y};
    _platformSizeX = _topRight.x - _topLeft.x;
    _hasGeometry = true;
}

void Platform::SetAccessibility(const IGraphManager& graphManager, bool isAccessible) {
    _isAccessible = isAccessible;
    PlatformUtils::RefreshAccessibility(*this, graphManager, _mostLeftAccessiblePosition,
                                        _mostRightAccessiblePosition);
}

// Repeating this is harmless, and the sampled nodes and corners remain.
void Platform::DestroyPlatform() {
    _dynamicNodesPerGraphDict.clear();
    if (_feedback) _feedback->Destroy();
    _feedback.reset();
}

void Platform::RefreshAccessibilityFeedback(bool canPlay) {
    if (_feedback)
        _feedback->Refresh(canPlay, _isAccessible, _mostLeftAccessiblePosition, _mostRightAccessiblePosition,
                           _platformSizeX);
}

void Platform::HideAccessibilityFeedback() {
    if (_feedback) _feedback->Hide();
}

void Platform::HideGlows() {
    if (_feedback) _feedback->HideGlows();
}

// Size 4 by 2 at (10, 5) gives top left (8, 6) and bottom left (8, 4).
void ColliderArea::CalculateInfo() {
    const auto size = _colliderInfo.Size();
    _halfExtends = {size.x / 2, size.y / 2};
    _topLeft = {_position.x - _halfExtends.x, _position.y + _halfExtends.y};
    _topRight = {_position.x + _halfExtends.x, _position.y + _halfExtends.y};
    _bottomLeft = {_position.x - _halfExtends.x, _position.y - _halfExtends.y};
}

int32_t ColliderArea::DictionaryKey() const {
    return CommonDictionariesUtils::GetDictionaryKey(_layer, _groupId);
}

}  // namespace ProjectVantor::Match
