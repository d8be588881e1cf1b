#include "view/input/PlayAtPositionInteractionFeedbacks.h"

#include <algorithm>
#include <cmath>

#include "cardmodel/CardInfoNode.h"
#include "gamedata/NoActionAreaUtils.h"
#include "engine/maths/VectorExtensions.h"

namespace ProjectVantor::View {

using CardModel::AreaShape;
using CardModel::Targeting::Normalize;
using Geometry = IHeroPreviews::UIFeedbackGeometry;

namespace {
// Bounds a walk whose steps stop moving the point (coordinates so large that a step is below their
// precision).
constexpr int kMaxWalkSteps = 100000;

float& Coordinate(rt::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void PlayAtPositionInteractionFeedbacks::ReadNode(CardModel::PlayAtPositionInteractionNode& node) {
    const float range = node.m_range->GetValue();
    _playConstraint = node.m_playConstraint;
    const float length = range == 0 ? kUnlimitedAxisLength : range;
    switch (_playConstraint) {
        case PlayConstraint::YAxis:
            _startArea = Area(AreaShape::RECTANGLE, 0, {kAxisAreaWidth, length}, {0, 0});
            break;
        case PlayConstraint::XAxis:
            _startArea = Area(AreaShape::RECTANGLE, 0, {length, kAxisAreaWidth}, {0, 0});
            break;
        default:
            _startArea = Area(AreaShape::CIRCLE, range, {0, 0}, {0, 0});
            break;
    }
    _playArea = node.m_playArea->GetValue();
    _targetMask = node.m_targetMask->GetValue();
    _displayAimIcon = node.m_displayDropIcon->GetValue();
    _displayDropLine = node.m_displayDropLine->GetValue();
    _placementPreviewSprite = node.m_placementPreviewSprite;
    _previewSpriteSize = node.m_placementSpriteSize->GetValue();
    _restrictUnAllowedAreas = !_playArea.IsNull();
    if (_restrictUnAllowedAreas)
        _initialUnallowedAreasSnappingPrecision = _playArea.m_areaShape == AreaShape::RECTANGLE
                                                      ? _playArea.m_size
                                                      : rt::Vector2{_playArea.m_radius, _playArea.m_radius};
    _lastValidMousePositionIsSet = false;
}

bool PlayAtPositionInteractionFeedbacks::IsRefused(rt::Vector2 position,
                                                   const CardModel::CardInfoNode& cardInfo) const {
    return NoActionAreaUtils::IsOutsideLevelZones(_context.LevelZones(), position, _playArea, nullptr) ||
           NoActionAreaUtils::IsTargetInNoActionArea(_context.NoActionAreas(), cardInfo, position, _playArea,
                                                     nullptr);
}

rt::Vector2 PlayAtPositionInteractionFeedbacks::GetAllowedPlayPosition(
    rt::Vector2 position, bool& canBePlayedHere, const CardModel::CardInfoNode& cardInfo,
    CardModel::CardInteractionNode& interaction) {
    rt::Vector2 q = position + _playArea.m_offset;
    if (_playConstraint == PlayConstraint::YAxis) q.x = _startPosition.x;
    if (_playConstraint == PlayConstraint::XAxis) q.y = _startPosition.y;
    q = ClampInArea(q, _startPosition, Normalize(q - _startPosition), _startArea);
    if (_restrictUnAllowedAreas && _lastValidMousePositionIsSet && IsRefused(q, cardInfo))
        q = GetAllowedPositionClosestToMousePosition(q, cardInfo);
    canBePlayedHere = interaction.CanBePlayedHere(cardInfo, q);
    if (canBePlayedHere) {
        _lastValidMousePosition = q;
        _lastValidMousePositionIsSet = true;
    } else if (_lastValidMousePositionIsSet) {
        q = _lastValidMousePosition;
    }
    return q;
}

rt::Vector2 PlayAtPositionInteractionFeedbacks::GetAllowedPositionClosestToMousePosition(
    rt::Vector2 mouse, const CardModel::CardInfoNode& cardInfo) {
    // A step of no size would never reach the pointer nor be halved to an end.
    const float minimal = kMinimalUnallowedAreasSnappingPrecision;
    for (int axis : {X, Y}) {
        AxisWalk& walk = _walk[axis];
        walk.step = std::max(Coordinate(_initialUnallowedAreasSnappingPrecision, axis), minimal);
        walk.finished = false;
        walk.levelZones.clear();
        walk.noActionAreas.clear();
    }
    // The walk moves a copy: the last valid position changes only once the card's rule accepts the result.
    rt::Vector2 walked = _lastValidMousePosition;
    TryToMoveTowardsMousePosition(X, _walk[X], minimal, true, walked, mouse, cardInfo);
    TryToMoveTowardsMousePosition(Y, _walk[Y], minimal, true, walked, mouse, cardInfo);
    for (int steps = 0; (!_walk[X].finished || !_walk[Y].finished) && steps < kMaxWalkSteps; ++steps) {
        if (!_walk[X].finished)
            TryToMoveTowardsMousePosition(X, _walk[X], _walk[X].step, false, walked, mouse, cardInfo);
        if (!_walk[Y].finished)
            TryToMoveTowardsMousePosition(Y, _walk[Y], _walk[Y].step, false, walked, mouse, cardInfo);
    }
    return walked;
}

void PlayAtPositionInteractionFeedbacks::TryToMoveTowardsMousePosition(
    Axis axis, AxisWalk& walk, float step, bool firstStep, rt::Vector2& last, rt::Vector2 mouse,
    const CardModel::CardInfoNode& cardInfo) {
    rt::Vector2 p = last;
    const float from = Coordinate(last, axis), to = Coordinate(mouse, axis);
    Coordinate(p, axis) = std::fabs(to - from) <= step ? to : from + std::copysign(step, to - from);

    const bool fullStep =
        !firstStep && step == std::max(Coordinate(_initialUnallowedAreasSnappingPrecision, axis),
                                       kMinimalUnallowedAreasSnappingPrecision);
    bool blocked = false;
    if (firstStep || fullStep) {
        // A full step learns which zones and areas this axis meets; the smaller steps after it test only
        // those.
        std::vector<LevelZone>* zones = fullStep ? &walk.levelZones : nullptr;
        std::vector<DataCommon::NoActionArea>* areas = fullStep ? &walk.noActionAreas : nullptr;
        if (areas) areas->clear();
        const std::span<const LevelZone> allZones = _context.LevelZones();
        const std::span<const DataCommon::NoActionArea> allAreas = _context.NoActionAreas();
        const bool outside =
            !allZones.empty() && NoActionAreaUtils::IsOutsideLevelZones(allZones, p, _playArea, zones);
        const bool inArea = !allAreas.empty() && NoActionAreaUtils::IsTargetInNoActionArea(
                                                     allAreas, cardInfo, p, _playArea, areas);
        blocked = outside || inArea;
    } else {
        blocked = (!walk.levelZones.empty() &&
                   NoActionAreaUtils::IsOutsideLevelZones(walk.levelZones, p, _playArea, nullptr)) ||
                  (!walk.noActionAreas.empty() && NoActionAreaUtils::IsTargetInNoActionArea(
                                                      walk.noActionAreas, cardInfo, p, _playArea, nullptr));
    }
    if (blocked) {
        if (!firstStep && step > kMinimalUnallowedAreasSnappingPrecision)
            walk.step = step / 2;
        else
            walk.finished = true;
        return;
    }
    Coordinate(last, axis) = Coordinate(p, axis);
    if (VectorExtensions::Approximately(Coordinate(last, axis), to)) walk.finished = true;
}

void PlayAtPositionInteractionFeedbacks::Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) {
    FollowHero();
    IHeroPreviews& previews = _context.Previews();
    previews.ShowFeedbackGeometry(_startPosition, _startArea, canPlay, Geometry::Interaction, true, false);
    if (isInCardsContainer) {
        previews.HidePlayAtPositionRenderer(_playArea);
        previews.HidePlayAtPositionRenderer(_areaOfEffect);
    } else {
        previews.ShowPlayAtPositionRenderer(position, _playArea, _areaOfEffect, canPlay, _targetMask,
                                            _displayAimIcon, _displayDropLine, _placementPreviewSprite,
                                            _previewSpriteSize);
    }
    _context.ShowAimIcon(isInCardsContainer);
    if (isInCardsContainer) _context.SetAimIconCanPlay(canPlay);
}

void PlayAtPositionInteractionFeedbacks::Hide(bool completelyHide) {
    IHeroPreviews& previews = _context.Previews();
    previews.HidePlayAtPositionRenderer(_playArea);
    previews.HidePlayAtPositionRenderer(_areaOfEffect);
    if (!completelyHide) return;
    previews.HideAllFeedbackGeometry(_startArea);
    previews.HideAllFeedbackGeometry(_areaOfEffect);
    _context.ShowAimIcon(false);
}

}  // namespace ProjectVantor::View
