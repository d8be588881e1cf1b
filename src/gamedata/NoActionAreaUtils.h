// NoActionAreaUtils: whether a card may be played at a position: the level's no-action areas that forbid
// it, and the level zones within which its play area must lie.
//
// The card's info node and its play area are the card model's (CardInfoNode, Area); the operations take
// them as template parameters and read only what they need: CardInfo::GetCardType() (an enum with Movement
// and Trap) and PlayArea::m_areaShape (an enum with CIRCLE and RECTANGLE), m_radius and m_size (x, y).
#pragma once

#include <span>
#include <vector>

#include "Vector2.h"
#include "gamedata/LevelZone.h"
#include "gamedata/PlayAreas.h"
#include "engine/maths/Geometry.h"

class NoActionAreaUtils {
public:
    // True when an area that the play area (placed at the play position) touches forbids the card: a
    // NoCardArea every card, a NoPlayerArea movement cards, a NoTrapArea trap cards. Areas are shrunk by
    // 0.0001 first, so touching an edge is allowed. Without a list the first forbidding area answers; with
    // one, every forbidding area is appended to it.
    template <class CardInfo, class PlayArea>
    static bool IsTargetInNoActionArea(std::span<const DataCommon::NoActionArea> noActionAreas,
                                       const CardInfo& cardInfo, rt::Vector2 playPosition,
                                       const PlayArea& playArea,
                                       std::vector<DataCommon::NoActionArea>* intersectingNoActionAreas) {
        using CardType = decltype(cardInfo.GetCardType());
        using Shape = decltype(playArea.m_areaShape);
        const CardType cardType = cardInfo.GetCardType();
        bool forbidden = false;
        for (const DataCommon::NoActionArea& area : noActionAreas) {
            const Vec shrunk = Pv(area.HalfExtends()) - Vec(kEdgeMargin, kEdgeMargin);
            bool touches = false;
            if (playArea.m_areaShape == Shape::CIRCLE)
                touches = Geometry::CircleIntersectsAABB(Pv(playPosition), playArea.m_radius,
                                                         Pv(area.Center()), shrunk);
            else if (playArea.m_areaShape == Shape::RECTANGLE)
                touches = Geometry::AABBIntersectsAABB(
                    Pv(playPosition), Vec(playArea.m_size.x * 0.5f, playArea.m_size.y * 0.5f),
                    Pv(area.Center()), shrunk);
            if (!touches) continue;
            const auto type = area.AreaType();
            const bool forbids = type == AreaType::NoCardArea ||
                                 (type == AreaType::NoPlayerArea && cardType == CardType::Movement) ||
                                 (type == AreaType::NoTrapArea && cardType == CardType::Trap);
            if (!forbids) continue;
            if (!intersectingNoActionAreas) return true;
            intersectingNoActionAreas->push_back(area);
            forbidden = true;
        }
        return forbidden;
    }

    // True when a corner of the play area's box (a circle's box of its radius, a point for another shape)
    // lies in no level zone; the zones are grown by 0.0001. The list, when given, receives each zone that
    // covered a corner (once, in zone order) and is emptied when the play area lies within the zones.
    template <class PlayArea>
    static bool IsOutsideLevelZones(std::span<const LevelZone> levelZones, rt::Vector2 playPosition,
                                    const PlayArea& playArea,
                                    std::vector<LevelZone>* intersectingLevelZones) {
        using Shape = decltype(playArea.m_areaShape);
        rt::Vector2 half;
        if (playArea.m_areaShape == Shape::RECTANGLE)
            half = {playArea.m_size.x * 0.5f, playArea.m_size.y * 0.5f};
        else if (playArea.m_areaShape == Shape::CIRCLE)
            half = {playArea.m_radius, playArea.m_radius};
        return IsBoxOutsideLevelZones(levelZones, playPosition, half, intersectingLevelZones);
    }

    // One step of IsOutsideLevelZones: marks the point covered when it lies in the zone's box with the given
    // half extents, and appends the zone to the list the first time one of its points is.
    static void CheckIfPointIsInZoneAndAddToIntersectingList(rt::Vector2 point, bool& pointIsInZone,
                                                             const LevelZone& levelZone,
                                                             rt::Vector2 levelZoneHalfExtends,
                                                             bool& addedToCollidingLevelZonesList,
                                                             std::vector<LevelZone>* intersectingLevelZones);

private:
    using Vec = ProjectVantor::Mathematics::Vector2;
    using Geometry = ProjectVantor::Mathematics::Geometry;
    using AreaType = DataCommon::NoActionArea::Type;
    static constexpr float kEdgeMargin = 0.0001f;

    static Vec Pv(rt::Vector2 v) { return {v.x, v.y}; }
    static bool IsBoxOutsideLevelZones(std::span<const LevelZone> levelZones, rt::Vector2 center,
                                       rt::Vector2 half, std::vector<LevelZone>* intersectingLevelZones);
};
