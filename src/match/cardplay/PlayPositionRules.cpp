/*
 * Turns the pointer's place over the level into the spot where the selected card would be played,
 * and reports whether the card accepts it. Select copies the card node's values into fields that
 * the kinds share; GetAllowedPlayPosition then branches on the stored kind, bends the pointer to
 * that kind's limits and asks the node about the result. FollowHero keeps the start position or
 * path graph in step with the hero, and Preview packs the latest decision for drawing. Select has
 * to come first: until then the kind is None and a pointer is refused. The free functions are
 * plain geometry and keep no state.
 */
#include "match/cardplay/PlayPositionRules.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "cardmodel/CardInfoNode.h"
#include "cardmodel/targeting/TargetingMath.h"
#include "engine/maths/VectorExtensions.h"
#include "gamedata/NoActionAreaUtils.h"

namespace ProjectVantor::Match {

using CardModel::AreaShape;
using CardModel::Targeting::Normalize;
using namespace CardModel;

namespace {
// Bounds a walk whose steps stop moving the point (coordinates so large that a step is below their
// precision).
constexpr int kMaxWalkSteps = 100000;

// Returns a reference, so the walk can read and write either axis with the same code. Axis 0 is x;
// any other value means y.
float& Coordinate(rt::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// The size stays zero because ClampInArea reads only the radius of a circle.
Area Circle(float radius) {
    return Area(AreaShape::CIRCLE, radius, {0, 0}, {0, 0});
}
}  // namespace

// The result lies on the rim only if direction is a unit vector from centre towards p, so callers
// normalise it first. With centre (0, 0), radius 5 and p (6, 8), the squared distance 100 exceeds
// 25, direction is (0.6, 0.8) and the result is (3, 4).
rt::Vector2 ClampInCircle(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 direction, float radius) {
    if (radius <= 0 || (p - centre).SqrMagnitude() <= radius * radius) return p;
    return centre + direction * radius;
}

rt::Vector2 ClampInRectangle(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 size) {
    // Both sides must be zero to lift the limit. A size of (4, 0) still clamps: x may move 2
    // either way while y is pinned to the centre.
    if (size.x == 0 && size.y == 0) return p;
    const rt::Vector2 half = size * 0.5f;
    // With centre (10, 0) and size (4, 2), the point (15, 0.5) becomes (12, 0.5). Sizes are
    // expected not to be negative, since std::clamp needs its lower bound to be no greater than
    // its upper one.
    p.x = std::clamp(p.x, centre.x - half.x, centre.x + half.x);
    p.y = std::clamp(p.y, centre.y - half.y, centre.y + half.y);
    return p;
}

// Only the circle uses direction. A shape other than circle or rectangle sets no limit and returns
// the point as it came.
rt::Vector2 ClampInArea(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 direction, const Area& area) {
    switch (area.m_areaShape) {
        case AreaShape::CIRCLE:
            return ClampInCircle(p, centre, direction, area.m_radius);
        case AreaShape::RECTANGLE:
            return ClampInRectangle(p, centre, area.m_size);
        default:
            return p;
    }
}

Area PlayAtPositionStartArea(PlayAtPositionInteractionNode::PlayConstraint constraint, float range) {
    using PlayConstraint = PlayAtPositionInteractionNode::PlayConstraint;
    // The length of an axis-constrained start area of a card without a range, and its width.
    constexpr float kUnlimitedAxisLength = 50, kAxisAreaWidth = 0.25f;
    // The length is the full side of the box, centred on the start. A range of 6 therefore allows
    // 3 either way along the axis, and a range of 0 becomes 50, which allows 25 either way.
    const float length = range == 0 ? kUnlimitedAxisLength : range;
    switch (constraint) {
        case PlayConstraint::YAxis:
            return Area(AreaShape::RECTANGLE, 0, {kAxisAreaWidth, length}, {0, 0});
        case PlayConstraint::XAxis:
            return Area(AreaShape::RECTANGLE, 0, {length, kAxisAreaWidth}, {0, 0});
        default:
            // This passes the raw range, not the substituted length: a range of 0 gives radius 0,
            // which ClampInCircle treats as no limit.
            return Circle(range);
    }
}

bool IsRefusedPlace(rt::Vector2 position, const Area& playArea, const CardInfoNode& cardInfo,
                    std::span<const LevelZone> zones, std::span<const DataCommon::NoActionArea> areas) {
    // The null arguments mean that nobody wants the list of zones or areas met; the walk's full
    // steps pass real lists there instead.
    return NoActionAreaUtils::IsOutsideLevelZones(zones, position, playArea, nullptr) ||
           NoActionAreaUtils::IsTargetInNoActionArea(areas, cardInfo, position, playArea, nullptr);
}

// ---- No-action walk -------------------------------------------------------------------------------------

rt::Vector2 NoActionWalk::Walk(rt::Vector2 lastValid, rt::Vector2 pointer, rt::Vector2 initialPrecision,
                               const Area& playArea, const CardInfoNode& cardInfo,
                               std::span<const LevelZone> zones,
                               std::span<const DataCommon::NoActionArea> areas) {
    // A step of no size would never reach the pointer nor be halved to an end.
    for (int axis : {0, 1}) {
        Axis& a = _axes[axis];
        // An axis whose precision is zero still advances: a precision of (0, 1.5) gives steps of
        // 0.02 in x and 1.5 in y.
        a.initial = std::max(Coordinate(initialPrecision, axis), kMinimalPrecision);
        a.step = a.initial;
        a.finished = false;
        a.levelZones.clear();
        a.noActionAreas.clear();
    }
    rt::Vector2 walked = lastValid;
    // Each axis is first probed with the smallest step. If even that is refused, the axis is
    // finished at its last valid coordinate and takes no larger steps. The y probe starts from the
    // point that the x probe may already have moved, because walked is passed by reference.
    Step(0, kMinimalPrecision, true, walked, pointer, playArea, cardInfo, zones, areas);
    Step(1, kMinimalPrecision, true, walked, pointer, playArea, cardInfo, zones, areas);
    // The axes take turns, so each test sees the other axis's latest progress. One that is blocked
    // finishes alone while the other goes on, which lets the point slide along the edge of a
    // refused place.
    for (int steps = 0; (!_axes[0].finished || !_axes[1].finished) && steps < kMaxWalkSteps; ++steps) {
        if (!_axes[0].finished)
            Step(0, _axes[0].step, false, walked, pointer, playArea, cardInfo, zones, areas);
        if (!_axes[1].finished)
            Step(1, _axes[1].step, false, walked, pointer, playArea, cardInfo, zones, areas);
    }
    return walked;
}

// Moves one axis of last towards pointer, or leaves last alone and shortens the stride. Say x goes
// from 0 to 3.4 with an initial step of 1 and places beyond 2.3 are refused: the probe gives 0.02,
// full steps give 1.02 and 2.02, and 3.02 is refused. Halving then accepts 2.27 at step 0.25 and
// about 2.286 at step 0.0156, where the next refusal ends the axis.
void NoActionWalk::Step(int axis, float step, bool firstStep, rt::Vector2& last, rt::Vector2 pointer,
                        const Area& playArea, const CardInfoNode& cardInfo, std::span<const LevelZone> zones,
                        std::span<const DataCommon::NoActionArea> areas) {
    Axis& walk = _axes[axis];
    rt::Vector2 p = last;
    const float from = Coordinate(last, axis), to = Coordinate(pointer, axis);
    // Within one step of the goal the point lands exactly on it, so it cannot overshoot. From 1 to
    // 4 with step 2 it visits 3, then 4.
    Coordinate(p, axis) = std::fabs(to - from) <= step ? to : from + std::copysign(step, to - from);

    // Exact comparison works here because step is copied from initial and afterwards only halved,
    // so a shortened step never counts as full again. The probe is excluded even when initial
    // equals the minimal step.
    const bool fullStep = !firstStep && step == walk.initial;
    bool blocked = false;
    if (firstStep || fullStep) {
        // A full step learns which zones and areas this axis meets; the smaller steps after it test only
        // those.
        std::vector<LevelZone>* metZones = fullStep ? &walk.levelZones : nullptr;
        std::vector<DataCommon::NoActionArea>* metAreas = fullStep ? &walk.noActionAreas : nullptr;
        if (metAreas) metAreas->clear();
        // Both tests run before their results are combined. A short-circuit would skip the area
        // test when the point is outside the zones, and the smaller steps would then lack the
        // areas met there.
        const bool outside =
            !zones.empty() && NoActionAreaUtils::IsOutsideLevelZones(zones, p, playArea, metZones);
        const bool inArea = !areas.empty() &&
                            NoActionAreaUtils::IsTargetInNoActionArea(areas, cardInfo, p, playArea, metAreas);
        blocked = outside || inArea;
    } else {
        blocked = (!walk.levelZones.empty() &&
                   NoActionAreaUtils::IsOutsideLevelZones(walk.levelZones, p, playArea, nullptr)) ||
                  (!walk.noActionAreas.empty() && NoActionAreaUtils::IsTargetInNoActionArea(
                                                      walk.noActionAreas, cardInfo, p, playArea, nullptr));
    }
    // A refusal never moves last. The stride is halved while it is above the minimum; a refused
    // probe, or a refused step at or below the minimum, ends the axis.
    if (blocked) {
        if (!firstStep && step > kMinimalPrecision)
            walk.step = step / 2;
        else
            walk.finished = true;
        return;
    }
    // Only this axis is written back, so the other keeps whatever its own steps reached.
    Coordinate(last, axis) = Coordinate(p, axis);
    if (VectorExtensions::Approximately(Coordinate(last, axis), to)) walk.finished = true;
}

// ---- Path reach -----------------------------------------------------------------------------------------

bool IsOutsideRestrictedBox(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 halfExtents) {
    // The comparison is strict, so the border counts as inside: with half extent 3, a distance of
    // 3 passes and 3.01 does not.
    return std::fabs(p.x - centre.x) > halfExtents.x || std::fabs(p.y - centre.y) > halfExtents.y;
}

rt::Vector2 ClampIntoPathReach(rt::Vector2 p, rt::Vector2 heroPosition, rt::Vector2 reach) {
    // The std::max keeps the bounds in order when reach is negative. For a hero at 5 and a reach
    // of -1 both bounds become 6, instead of a lower bound of 6 over an upper one of 4.
    p.x = std::clamp(p.x, heroPosition.x - reach.x,
                     std::max(heroPosition.x - reach.x, heroPosition.x + reach.x));
    p.y = std::clamp(p.y, heroPosition.y - reach.y,
                     std::max(heroPosition.y - reach.y, heroPosition.y + reach.y));
    return p;
}

// ---- Rules of the selected card -------------------------------------------------------------------------

PlayPositionRules::Kind PlayPositionRules::KindOf(const CardInteractionNode& node) {
    // Select's static_casts rely on this exact match. A class derived from one of these nodes
    // gives None, and a new kind needs an entry here as well as a case in the switches below.
    const std::type_index kind(typeid(node));
    if (kind == typeid(AimAtPositionInteractionNode)) return Kind::AimAtPosition;
    if (kind == typeid(DirectionInteractionNode)) return Kind::Direction;
    if (kind == typeid(ThrowInteractionNode)) return Kind::Throw;
    if (kind == typeid(PlayAtPositionInteractionNode)) return Kind::PlayAtPosition;
    if (kind == typeid(PathFindingInteractionNode)) return Kind::PathFinding;
    if (kind == typeid(PlayAnywhereInteractionNode)) return Kind::PlayAnywhere;
    return Kind::None;
}

// Reads _startYOffset, so Select stores that value before calling this. Without a hero the start
// is the origin.
rt::Vector2 PlayPositionRules::StartPosition() const {
    const std::optional<PlayHero> hero = _match.Hero();
    return hero ? Targeting::GetStartPosition(hero->center, _startYOffset) : rt::Vector2{};
}

// Without a hero the former positions stay. For a centre of (3, 2) and a centre offset of (0,
// 0.8), the card is played at (3, 4), because 0.8 * 2.5 = 2.
void PlayPositionRules::RefreshPlayAnywhere() {
    const std::optional<PlayHero> hero = _match.Hero();
    if (!hero) return;
    _startPosition = hero->center;
    _playPositionAbovePlayer = hero->center + hero->centerOffset * kAbovePlayerCenterOffsets;
}

void PlayPositionRules::Select(CardInteractionNode& node) {
    _kind = KindOf(node);
    // Cleared for each selection and set again only for a path card, so FollowHero cannot rebuild
    // the graph through an earlier card's node. The pointer does not own the node, which has to
    // live as long as it stays selected.
    _pathNode = nullptr;
    switch (_kind) {
        case Kind::AimAtPosition: {
            auto& aim = static_cast<AimAtPositionInteractionNode&>(node);
            _startYOffset = aim.m_startYOffset->GetValue();
            _startArea = Circle(aim.m_range->GetValue());
            _playArea = aim.m_playArea->GetValue();
            _startPosition = StartPosition();
            break;
        }
        case Kind::Direction: {
            auto& direction = static_cast<DirectionInteractionNode&>(node);
            _startYOffset = direction.m_startYOffset->GetValue();
            _playAreaOffset = direction.m_playAreaOffset->GetValue();
            _startPosition = StartPosition();
            break;
        }
        case Kind::Throw: {
            auto& thrown = static_cast<ThrowInteractionNode&>(node);
            _startYOffset = thrown.m_startYOffset->GetValue();
            _startArea = Circle(thrown.m_range->GetValue());
            _playArea = thrown.m_playArea->GetValue();
            _startPosition = StartPosition();
            break;
        }
        case Kind::PlayAtPosition: {
            auto& at = static_cast<PlayAtPositionInteractionNode&>(node);
            _startYOffset = at.m_startYOffset->GetValue();
            _playConstraint = at.m_playConstraint;
            _startArea = PlayAtPositionStartArea(_playConstraint, at.m_range->GetValue());
            _playArea = at.m_playArea->GetValue();
            // A null play area switches the no-action walk off. Otherwise the walk's first stride
            // is as large as the area itself: a 2 by 1 rectangle starts with steps of 2 in x and 1
            // in y, a circle of radius 1.5 with 1.5 on both axes.
            _restrictUnAllowedAreas = !_playArea.IsNull();
            if (_restrictUnAllowedAreas)
                _initialUnallowedAreasSnappingPrecision =
                    _playArea.m_areaShape == AreaShape::RECTANGLE
                        ? _playArea.m_size
                        : rt::Vector2{_playArea.m_radius, _playArea.m_radius};
            // A spot accepted for the previous card must not become the fallback or the walk's
            // starting point for this one.
            _lastValidMousePositionIsSet = false;
            _startPosition = StartPosition();
            break;
        }
        case Kind::PathFinding: {
            auto& path = static_cast<PathFindingInteractionNode&>(node);
            _pathNode = &path;
            _startYOffset = 0;
            const rt::Vector2 deltas{path.m_deltaXValue->GetValue(), path.m_deltaYValue->GetValue()};
            _jumpsOnly = path.m_jumpsOnly->GetValue();
            _restrictPlayArea = path.m_restrictPlayArea->GetValue();
            _restrictedPlayAreaOffset = path.m_restrictedPlayAreaOffset->GetValue();
            // Used as half extents, not as a full size: deltas of (4, 3) with margins of (0.5,
            // 0.5) let the pointer go 4.5 sideways and 3.5 up or down from the box's centre.
            _restrictedPlayArea = deltas + path.m_restrictedPlayAreaAddedHalfMargins->GetValue();
            path.GenerateShortestPathsOnClient();
            const std::optional<PlayHero> hero = _match.Hero();
            // Remembered right after the graph is built, so FollowHero does not rebuild it until
            // the hero stands somewhere else.
            _playerPreviousPosition = hero ? hero->position : rt::Vector2{};
            _playAreaHasBeenRestricted = false;
            _pathPoints.clear();
            break;
        }
        case Kind::PlayAnywhere:
            _startYOffset = 0;
            RefreshPlayAnywhere();
            break;
        case Kind::None:
            break;
    }
}

// Writes canBePlayedHere on every route. The interaction is expected to be the node last given to
// Select, since the limits applied here were read from that node.
rt::Vector2 PlayPositionRules::GetAllowedPlayPosition(rt::Vector2 pointer, bool& canBePlayedHere,
                                                      const CardInfoNode& cardInfo,
                                                      CardInteractionNode& interaction) {
    switch (_kind) {
        case Kind::AimAtPosition: {
            // The offset goes in before the direction is taken, so the aim points at the shifted
            // spot. A throw below uses the bare pointer for both.
            rt::Vector2 q = pointer + _playArea.m_offset;
            _direction = Normalize(q - _startPosition);
            q = ClampInCircle(q, _startPosition, _direction, _startArea.m_radius);
            canBePlayedHere = interaction.CanBePlayedHere(cardInfo, q);
            return q;
        }
        case Kind::Direction: {
            const rt::Vector2 q = pointer + _playAreaOffset;
            canBePlayedHere = interaction.CanBePlayedHere(cardInfo, q);
            return q;
        }
        case Kind::Throw: {
            _direction = Normalize(pointer - _startPosition);
            const rt::Vector2 q = ClampInCircle(pointer, _startPosition, _direction, _startArea.m_radius);
            canBePlayedHere = interaction.CanBePlayedHere(cardInfo, q);
            return q;
        }
        case Kind::PlayAtPosition:
            return AllowedAtPosition(pointer, canBePlayedHere, cardInfo, interaction);
        case Kind::PathFinding:
            return AllowedOnPath(pointer, canBePlayedHere, cardInfo, interaction);
        case Kind::PlayAnywhere: {
            const std::optional<PlayHero> hero = _match.Hero();
            // FollowHero does nothing for this kind, so a moving hero is picked up here. The node
            // judges the pointer, yet the returned position is above the hero wherever the pointer
            // is.
            if (hero && hero->hasMovedDuringLastUpdate) RefreshPlayAnywhere();
            canBePlayedHere = interaction.CanBePlayedHere(cardInfo, pointer);
            return _playPositionAbovePlayer;
        }
        case Kind::None:
            break;
    }
    canBePlayedHere = false;
    return pointer;
}

rt::Vector2 PlayPositionRules::AllowedAtPosition(rt::Vector2 pointer, bool& canBePlayedHere,
                                                 const CardInfoNode& cardInfo,
                                                 CardInteractionNode& interaction) {
    rt::Vector2 q = pointer + _playArea.m_offset;
    // The constraint holds one coordinate at the start before the clamp limits the other. With
    // start (2, 1), YAxis, range 6, no area offset and the pointer at (5, 9), q becomes (2, 9) and
    // then (2, 4).
    if (_playConstraint == PlayConstraint::YAxis) q.x = _startPosition.x;
    if (_playConstraint == PlayConstraint::XAxis) q.y = _startPosition.y;
    q = ClampInArea(q, _startPosition, Normalize(q - _startPosition), _startArea);
    // Until a spot has been accepted there is nowhere to walk from, so a refused point goes to the
    // node's own test as it is.
    if (_restrictUnAllowedAreas && _lastValidMousePositionIsSet &&
        IsRefusedPlace(q, _playArea, cardInfo, _match.LevelZones(), _match.NoActionAreas()))
        // The walk moves a copy: the last valid position changes only once the card's rule accepts it.
        q = _walk.Walk(_lastValidMousePosition, q, _initialUnallowedAreasSnappingPrecision, _playArea,
                       cardInfo, _match.LevelZones(), _match.NoActionAreas());
    canBePlayedHere = interaction.CanBePlayedHere(cardInfo, q);
    if (canBePlayedHere) {
        _lastValidMousePosition = q;
        _lastValidMousePositionIsSet = true;
    } else if (_lastValidMousePositionIsSet) {
        // The position falls back to the last accepted spot while canBePlayedHere stays false, so
        // the caller must look at both results.
        q = _lastValidMousePosition;
    }
    return q;
}

rt::Vector2 PlayPositionRules::AllowedOnPath(rt::Vector2 pointer, bool& canBePlayedHere,
                                             const CardInfoNode& cardInfo, CardInteractionNode& interaction) {
    const PlayHero hero = _match.Hero().value_or(PlayHero{});
    if (_restrictPlayArea &&
        IsOutsideRestrictedBox(pointer, hero.center + _restrictedPlayAreaOffset, _restrictedPlayArea)) {
        // No path is searched for a pointer outside the box. The raw pointer goes back, and the
        // flag tells the preview why.
        canBePlayedHere = false;
        _playAreaHasBeenRestricted = true;
        return pointer;
    }
    _playAreaHasBeenRestricted = false;
    const rt::Vector2 position = ClampIntoPathReach(pointer, hero.position, _match.PathAccessibilitySize());
    // The match's vector is valid only until its next call, so the points are copied. Preview can
    // then hand out a pointer to this copy.
    _pathPoints = _match.GetShortestPath(position, _jumpsOnly);
    // Fewer than two points make no walk, so the reachable position itself is tested. Otherwise
    // the walk's last point decides, which need not equal the position asked for.
    const rt::Vector2 allowed = _pathPoints.size() < 2 ? position : _pathPoints.back()._position;
    canBePlayedHere = interaction.CanBePlayedHere(cardInfo, allowed);
    return allowed;
}

void PlayPositionRules::FollowHero(bool pointerOverHand) {
    const std::optional<PlayHero> hero = _match.Hero();
    switch (_kind) {
        case Kind::AimAtPosition:
        case Kind::Throw:
        case Kind::PlayAtPosition:
            if (hero && hero->hasMovedDuringLastUpdate) _startPosition = StartPosition();
            break;
        case Kind::Direction:
            // While the pointer is over the hand the start stays where it was; it catches up at a
            // later move of the hero with the pointer off the hand.
            if (!pointerOverHand && hero && hero->hasMovedDuringLastUpdate) _startPosition = StartPosition();
            break;
        case Kind::PathFinding:
            // The previous position is stored only together with a rebuild. A hero that jumps from
            // one ledge to another therefore still differs from it on landing, and the graph is
            // rebuilt then.
            if (hero && _pathNode && hero->isGrounded && hero->position != _playerPreviousPosition) {
                _pathNode->GenerateShortestPathsOnClient();
                _playerPreviousPosition = hero->position;
            }
            break;
        case Kind::PlayAnywhere:
        case Kind::None:
            break;
    }
}

// The path pointer refers to this object's own vector: it must not outlive the rules, and its
// contents change with the next path decision or selection. The resting flag keeps its default of
// false here.
PlayPreview PlayPositionRules::Preview(rt::Vector2 position) const {
    return PlayPreview{.position = position,
                       .start = _startPosition,
                       .direction = _direction,
                       .path = &_pathPoints,
                       .playAreaRestricted = _playAreaHasBeenRestricted};
}

}  // namespace ProjectVantor::Match
