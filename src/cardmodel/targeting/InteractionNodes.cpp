/*
 * Moves wired knob values into the interaction nodes and decides whether a card may be played at a
 * point. The decisions never call Calculate, so they work with the knob values as they stand at
 * that moment. Play at position, throw and aim at position fetch the local hero, then pass
 * everything to a five-argument overload that checks the areas first and the range second. Path
 * finding checks the hero's state, both areas and the nearest path node instead of a range. Play
 * anywhere and direction accept every position without reading the match.
 */
#include "cardmodel/targeting/InteractionNodes.h"

namespace ProjectVantor::CardModel {

using namespace Targeting;

namespace {

// The zone and no-action tests shared by the kinds that play at a point.
bool IsAllowedAt(const TargetingContext& match, const CardInfoNode& cardInfo, Vector2 point,
                 const Area& playArea) {
    // Both tests get the same point and area. A point outside the level zones is refused at once,
    // and the no-action test, which also depends on the card, is then not run.
    if (match.IsOutsideLevelZones(point, playArea)) return false;
    return !match.IsTargetInNoActionArea(cardInfo, point, playArea);
}

}  // namespace

// --- play anywhere

bool PlayAnywhereInteractionNode::Calculate() {
    // The result of the base step is dropped: this returns true whatever the base or the knobs
    // yield, as do the other kinds below.
    CardInteractionNode::Calculate();
    m_areaOfEffect->PassConstantValue(m_areaOfEffectInputKnob, m_areaOfEffectOutputKnob,
                                      AreaOfEffectAdditionalPayload());
    return true;
}

bool PlayAnywhereInteractionNode::CanBePlayedHere(const CardInfoNode&, Vector2) {
    // Needs no local hero, unlike the kinds that test a point.
    return true;
}

// --- play at position

bool PlayAtPositionInteractionNode::Calculate() {
    CardInteractionNode::Calculate();
    m_areaOfEffect->PassConstantValue(m_areaOfEffectInputKnob, m_areaOfEffectOutputKnob,
                                      AreaOfEffectAdditionalPayload());
    m_playArea->PassConstantValue(m_playAreaInputKnob, m_playAreaOutputKnob, PlayAreaAdditionalPayload());
    // The range has an input port but no output port, so it is fetched for this node's own use
    // instead of being passed on.
    m_range->FetchConstantValue(m_rangeInputKnob, nullptr);
    return true;
}

bool PlayAtPositionInteractionNode::CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) {
    const TargetingContext& match = TargetingContext::Get();
    std::optional<LocalHeroState> hero = match.LocalHero();
    // Without a local hero there is no centre to measure from, so the answer is no.
    if (!hero) return false;
    return CanBePlayedHere(playPosition, hero->center, match, cardInfo, m_playArea->GetValue());
}

bool PlayAtPositionInteractionNode::CanBePlayedHere(Vector2 playPosition, Vector2 playerCenter,
                                                    const TargetingContext& match,
                                                    const CardInfoNode& cardInfo,
                                                    const Area& playArea) const {
    Vector2 start = GetStartPosition(playerCenter, m_startYOffset->GetValue());
    Vector2 point = playPosition;
    // A constraint replaces one coordinate with that of the start. With start (1, 2) and play
    // position (5, 7), YAxis tests (1, 7) and XAxis tests (5, 2); None keeps (5, 7).
    if (m_playConstraint == PlayConstraint::YAxis) point = {start.x, playPosition.y};
    if (m_playConstraint == PlayConstraint::XAxis) point = {playPosition.x, start.y};
    if (!IsAllowedAt(match, cardInfo, point, playArea)) return false;
    // Measures to the constrained point, so movement along the locked axis cannot push a card out
    // of range.
    return IsInRange(m_range->GetValue(), start, point);
}

// --- throw

bool ThrowInteractionNode::Calculate() {
    CardInteractionNode::Calculate();
    m_areaOfEffect->PassConstantValue(m_areaOfEffectInputKnob, m_areaOfEffectOutputKnob,
                                      AreaOfEffectAdditionalPayload());
    m_playArea->PassConstantValue(m_playAreaInputKnob, m_playAreaOutputKnob, PlayAreaAdditionalPayload());
    m_throwSpeedMultiplier->FetchConstantValue(m_throwSpeedMultiplierInputKnob, nullptr);
    return true;
}

bool ThrowInteractionNode::CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) {
    const TargetingContext& match = TargetingContext::Get();
    std::optional<LocalHeroState> hero = match.LocalHero();
    if (!hero) return false;
    return CanBePlayedHere(playPosition, hero->center, match, cardInfo, m_playArea->GetValue());
}

bool ThrowInteractionNode::CanBePlayedHere(Vector2 playPosition, Vector2 playerCenter,
                                           const TargetingContext& match, const CardInfoNode& cardInfo,
                                           const Area& playArea) const {
    Vector2 start = GetStartPosition(playerCenter, m_startYOffset->GetValue());
    // The target comes first and the origin second; both are Vector2, so swapping them would still
    // compile.
    Vector2 direction = GetNormalizedDirection(playPosition, start);
    // The projectile leaves from the adjusted start, so that is where the areas must allow it.
    Vector2 adjusted = GetStartPositionAdjusted(start, direction, m_distanceOffset->GetValue());
    if (!IsAllowedAt(match, cardInfo, adjusted, playArea)) return false;
    // The range runs from the unadjusted start to the aimed position, so the distance offset
    // changes where the areas are tested but not how far the card reaches.
    return IsInRange(m_range->GetValue(), start, playPosition);
}

// --- aim at position

bool AimAtPositionInteractionNode::Calculate() {
    CardInteractionNode::Calculate();
    m_areaOfEffect->PassConstantValue(m_areaOfEffectInputKnob, m_areaOfEffectOutputKnob,
                                      AreaOfEffectAdditionalPayload());
    m_playArea->PassConstantValue(m_playAreaInputKnob, m_playAreaOutputKnob, PlayAreaAdditionalPayload());
    return true;
}

bool AimAtPositionInteractionNode::CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) {
    const TargetingContext& match = TargetingContext::Get();
    std::optional<LocalHeroState> hero = match.LocalHero();
    if (!hero) return false;
    return CanBePlayedHere(playPosition, hero->center, match, cardInfo, m_playArea->GetValue());
}

bool AimAtPositionInteractionNode::CanBePlayedHere(Vector2 playPosition, Vector2 playerCenter,
                                                   const TargetingContext& match,
                                                   const CardInfoNode& cardInfo, const Area& playArea) const {
    // The areas are tested at the aimed position itself, with no axis constraint and no shift
    // along the direction; the hero's start matters for the range alone.
    if (!IsAllowedAt(match, cardInfo, playPosition, playArea)) return false;
    return IsInRange(m_range->GetValue(), GetStartPosition(playerCenter, m_startYOffset->GetValue()),
                     playPosition);
}

// --- direction

bool DirectionInteractionNode::Calculate() {
    CardInteractionNode::Calculate();
    m_areaOfEffect->PassConstantValue(m_areaOfEffectInputKnob, m_areaOfEffectOutputKnob,
                                      AreaOfEffectAdditionalPayload());
    m_speed->FetchConstantValue(m_speedInputKnob, nullptr);
    m_projectileSize->FetchConstantValue(m_projectileSizeInputKnob, nullptr);
    return true;
}

bool DirectionInteractionNode::CanBePlayedHere(const CardInfoNode&, Vector2) {
    return true;
}

// --- path finding

bool PathFindingInteractionNode::Calculate() {
    CardInteractionNode::Calculate();
    m_areaOfEffect->PassConstantValue(m_areaOfEffectInputKnob, m_areaOfEffectOutputKnob,
                                      AreaOfEffectAdditionalPayload());
    m_maxJumpValue->FetchConstantValue(m_maxJumpValueInputKnob, nullptr);
    m_deltaXValue->FetchConstantValue(m_deltaXValueInputKnob, nullptr);
    m_deltaYValue->FetchConstantValue(m_deltaYValueInputKnob, nullptr);
    // Areas are passed with their nested size, radius and offset knobs; the speeds below are plain
    // floats and have none, hence the null.
    m_startArea->PassConstantValue(m_startAreaInputKnob, m_startAreaOutputKnob, StartAreaAdditionalPayload());
    m_destinationArea->PassConstantValue(m_destinationAreaInputKnob, m_destinationAreaOutputKnob,
                                         DestinationAreaAdditionalPayload());
    m_groundSpeed->PassConstantValue(m_groundSpeedInputKnob, m_groundSpeedOutputKnob, nullptr);
    m_airSpeed->PassConstantValue(m_airSpeedInputKnob, m_airSpeedOutputKnob, nullptr);
    return true;
}

bool PathFindingInteractionNode::CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) {
    const TargetingContext& match = TargetingContext::Get();
    std::optional<LocalHeroState> hero = match.LocalHero();
    if (!hero) return false;
    // A hero in the air or one that moved in the last update is refused before any area or path
    // lookup.
    if (!hero->isGrounded || hero->hasMovedDuringLastUpdate) return false;

    const Area& destination = m_destinationArea->GetValue();
    if (!IsAllowedAt(match, cardInfo, playPosition, destination)) return false;

    const Area& start = m_startArea->GetValue();
    // The start area is optional: a null one skips this test. It is centred on the hero's centre
    // plus the area's offset, and it is checked against no-action areas alone, not against the
    // level zones.
    if (!start.IsNull() && match.IsTargetInNoActionArea(cardInfo, hero->center + start.m_offset, start))
        return false;

    // The move is judged by the nearest node, not by the raw play position. With the hero at (3,
    // 0), a node at (3, 0) gives 0 and is refused, while one at (3.5, 0) gives 0.25 and passes.
    std::optional<Vector2> node = match.GetClosestPathNode(playPosition);
    if (!node) return false;
    // A destination exactly under the hero is no move at all.
    return (hero->position - *node).SqrMagnitude() > MINIMAL_MOVE_THRESHOLD;
}

void PathFindingInteractionNode::GenerateShortestPathsOnClient() {
    TargetingContext& match = TargetingContext::Get();
    std::optional<LocalHeroState> hero = match.LocalHero();
    if (!hero) return;
    ShortestPathsRequest request;
    // Paths start from the hero's position, the same point CanBePlayedHere compares with the
    // nearest node, and not from its centre. The request is a snapshot, so a later change to the
    // hero or the limits needs another call.
    request.start = hero->position;
    request.maxJumpDistance = m_maxJumpValue->GetValue();
    request.maxXDistance = m_deltaXValue->GetValue();
    request.maxYDistance = m_deltaYValue->GetValue();
    request.collisionLayerMask = hero->collisionLayerMask;
    request.objectHeight = hero->colliderHeight;
    request.entireStage = false;
    match.GenerateShortestPaths(request);
}

}  // namespace ProjectVantor::CardModel
