/*
 * Tests one actor's hit box against the zone of the card being aimed and switches a marker object
 * to match. Init stores what stays fixed for the actor, and until it has run Update does nothing.
 * Each frame Update goes through the running match to the local hero's controller, takes its zone
 * and passes it to ShowFor, which filters by layer and team before testing the shape.
 */
#include "view/input/AfflictedActorIndicator.h"

#include <cmath>
#include <numbers>

#include "Transform.h"
#include "engine/maths/Geometry.h"
#include "gamedata/ObjectConfig.h"
#include "match/controller/RunningMatch.h"
#include "view/actors/ActorView.h"
#include "view/actors/PlayerController.h"

namespace ProjectVantor::View {

using Mathematics::Geometry;

std::optional<bool> ZoneHitsActor(const AoeFeedbackZoneData& zone, rt::Vector2 c, rt::Vector2 h) {
    const CardModel::Area& area = zone.m_area;
    if (area.m_areaShape == CardModel::AreaShape::CIRCLE && area.m_radius > 0)
        return Geometry::CircleIntersectsAABB({zone.m_center.x, zone.m_center.y}, area.m_radius, {c.x, c.y},
                                              {h.x, h.y});
    if (area.m_areaShape == CardModel::AreaShape::RECTANGLE && (area.m_size.x != 0 || area.m_size.y != 0)) {
        const rt::Vector2 d = zone.m_direction;
        // Measured from the y axis, so the rectangle's y size runs along the direction: (0, 1)
        // gives 0 degrees, (1, 0) gives -90. A zero direction leaves it upright.
        const float angle = d.x == 0 && d.y == 0
                                ? 0.0f
                                : static_cast<float>(std::atan2(-d.x, d.y) * 180.0 / std::numbers::pi);
        return Geometry::OBBIntersectsOBB({zone.m_center.x, zone.m_center.y}, {area.m_size.x, area.m_size.y},
                                          angle, {c.x, c.y}, {h.x, h.y}, 0);
    }
    // Reached by a circle without a radius, a rectangle of zero size or another shape.
    return std::nullopt;
}

void AfflictedActorIndicator::Init(Match::IObjectCenter* center, const ObjectConfig& config,
                                   uint32_t playerId, uint32_t localPlayerId) {
    _center = center;
    _halfExtends = config.HitBoxSize() * 0.5f;
    _playerId = playerId;
    _objectLayer = config.ObjectLayer();
    if (_indicatorGraphic) {
        // Places the mark 0.8 above the top of the hit box: a box 2 high puts it 1.8 above the
        // box's offset.
        const rt::Vector2 at = config.HitBoxOffset() + rt::Vector2{0, config.HitBoxSize().y / 2 + 0.8f};
        _indicatorGraphic->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    }
    // Decided once, from the ids given here; it excludes whatever carries the local player's id,
    // not just the hero.
    _shouldDisplay = _objectLayer != Layers::Layer::COLLECTIBLE && playerId != localPlayerId;
    _initialised = true;
}

void AfflictedActorIndicator::Update() {
    if (!_initialised) return;
    if (const std::optional<Match::MatchClock> match = Match::RunningMatch::Clock())
        ShowAfflictedActorFeedback(Match::RunningMatch::LocalPlayerId(), match->simulationTime);
}

void AfflictedActorIndicator::ShowAfflictedActorFeedback(uint32_t localPlayerId, float) {
    // The cast also yields null when there is no local hero, so that frame leaves the mark
    // unchanged.
    auto* hero = dynamic_cast<ActorView*>(Match::RunningMatch::LocalHero());
    PlayerController* player = hero ? hero->Player() : nullptr;
    if (player) ShowFor(player->AoeFeedbackZone, localPlayerId);
}

void AfflictedActorIndicator::ShowFor(const AoeFeedbackZoneData& zone, uint32_t localPlayerId) {
    if (!_shouldDisplay || !_indicatorGraphic) return;
    if (!zone.m_active) {
        _indicatorGraphic->SetActive(false);
        return;
    }
    // A layer or team mismatch returns without touching the mark; it changes only on an inactive
    // zone or a decided shape test.
    if (!IsInLayer(_objectLayer, zone.m_layer)) return;
    // The local id and id 1 count as allies, other ids as enemies. With local id 5, actor 7 is
    // ENEMIES (2), so a zone mask of 1 skips it and 2 or 3 lets it through.
    const TargetTeam team =
        _playerId != localPlayerId && _playerId != 1 ? TargetTeam::ENEMIES : TargetTeam::ALLIES;
    if (!IsInTeam(team, zone.m_targetTeam)) return;
    const rt::Vector2 center = _center ? _center->Center() : rt::Vector2{};
    if (const std::optional<bool> hit = ZoneHitsActor(zone, center, _halfExtends))
        _indicatorGraphic->SetActive(*hit);
}

}  // namespace ProjectVantor::View
