#include "view/input/InteractionFeedbacks.h"

namespace ProjectVantor::View {

using CardModel::AreaShape;
using CardModel::Targeting::Normalize;
using Geometry = IHeroPreviews::UIFeedbackGeometry;

namespace {
Area Circle(float radius) {
    return Area(AreaShape::CIRCLE, radius, {0, 0}, {0, 0});
}
}  // namespace

// ---- Aim at position -----------------------------------------------------------------------------------

void AimAtPositionInteractionFeedbacks::ReadNode(CardModel::AimAtPositionInteractionNode& node) {
    _startArea = Circle(node.m_range->GetValue());
    _playArea = node.m_playArea->GetValue();
    _targetMask = node.m_targetMask->GetValue();
}

rt::Vector2 AimAtPositionInteractionFeedbacks::GetAllowedPlayPosition(
    rt::Vector2 position, bool& canBePlayedHere, const CardModel::CardInfoNode& cardInfo,
    CardModel::CardInteractionNode& interaction) {
    rt::Vector2 q = position + _playArea.m_offset;
    _direction = Normalize(q - _startPosition);
    q = ClampInCircle(q, _startPosition, _direction, _startArea.m_radius);
    canBePlayedHere = interaction.CanBePlayedHere(cardInfo, q);
    return q;
}

void AimAtPositionInteractionFeedbacks::Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) {
    FollowHero();
    IHeroPreviews& previews = _context.Previews();
    previews.ShowFeedbackGeometry(_startPosition, _startArea, canPlay, Geometry::Interaction, true, false);
    if (isInCardsContainer) {
        previews.HideAimAtPositionRenderer(_playArea);
        previews.HideAimAtPositionRenderer(_areaOfEffect);
    } else {
        previews.ShowAimAtPositionRenderer(_startPosition, _direction,
                                           (position - _startPosition).Magnitude(), _playArea, _areaOfEffect,
                                           canPlay, _targetMask);
    }
    _context.ShowAimIcon(isInCardsContainer);
    if (isInCardsContainer) _context.SetAimIconCanPlay(canPlay);
}

void AimAtPositionInteractionFeedbacks::Hide(bool completelyHide) {
    IHeroPreviews& previews = _context.Previews();
    previews.HideAimAtPositionRenderer(_playArea);
    previews.HidePlayAtPositionRenderer(_areaOfEffect);
    if (!completelyHide) return;
    previews.HideAllFeedbackGeometry(_startArea);
    previews.HideAllFeedbackGeometry(_areaOfEffect);
    _context.ShowAimIcon(false);
}

// ---- Direction -----------------------------------------------------------------------------------------

void DirectionInteractionFeedbacks::ReadNode(CardModel::DirectionInteractionNode& node) {
    _particleSystemStartLifetime = node.m_projectileStartLifetime->GetValue();
    _playAreaOffset = node.m_playAreaOffset->GetValue();
    _projectileSpeed = node.m_speed->GetValue();
    _projectileSize = node.m_projectileSize->GetValue();
    _targetMask = node.m_targetMask->GetValue();
    _useCustomVisual = node.m_useCustomDirectionVisual->GetValue();
    _customVisual = node.m_customDirectionVisual;
    // The standard arrows show the projectile's own width.
    if (!_useCustomVisual) _areaOfEffect.m_size = {_projectileSize, _areaOfEffect.m_size.y / 2};
}

rt::Vector2 DirectionInteractionFeedbacks::GetAllowedPlayPosition(
    rt::Vector2 position, bool& canBePlayedHere, const CardModel::CardInfoNode& cardInfo,
    CardModel::CardInteractionNode& interaction) {
    const rt::Vector2 q = position + _playAreaOffset;
    canBePlayedHere = interaction.CanBePlayedHere(cardInfo, q);
    return q;
}

void DirectionInteractionFeedbacks::Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) {
    IHeroPreviews& previews = _context.Previews();
    if (isInCardsContainer) {
        previews.HideDirectionRenderer();
    } else {
        FollowHero();
        const rt::Vector2 d = Normalize(position - _startPosition);
        const float distance = (position - _startPosition).Magnitude();
        if (_useCustomVisual)
            previews.ShowCustomDirectionRenderer(_startPosition, d, _targetMask, _areaOfEffect,
                                                 _customVisual);
        else
            previews.ShowDirectionRenderer(_startPosition, _playAreaOffset, _particleSystemStartLifetime, d,
                                           distance, canPlay, _projectileSpeed, _targetMask, _areaOfEffect);
    }
    _context.ShowAimIcon(isInCardsContainer);
    if (isInCardsContainer) _context.SetAimIconCanPlay(canPlay);
}

void DirectionInteractionFeedbacks::Hide(bool completelyHide) {
    _context.Previews().HideDirectionRenderer();
    if (completelyHide) _context.ShowAimIcon(false);
}

// ---- Throw ---------------------------------------------------------------------------------------------

void ThrowInteractionFeedbacks::ReadNode(CardModel::ThrowInteractionNode& node) {
    _distanceOffset = node.m_distanceOffset->GetValue();
    _throwSpeedMultiplier = node.m_throwSpeedMultiplier->GetValue();
    _playArea = node.m_playArea->GetValue();
    _startArea = Circle(node.m_range->GetValue());
    _radius = node.m_colliderRadius->GetValue();
    _placementPreviewSprite = node.m_placementPreviewSprite;
    _previewSpriteSize = node.m_placementSpriteSize->GetValue();
}

rt::Vector2 ThrowInteractionFeedbacks::GetAllowedPlayPosition(rt::Vector2 position, bool& canBePlayedHere,
                                                              const CardModel::CardInfoNode& cardInfo,
                                                              CardModel::CardInteractionNode& interaction) {
    _direction = Normalize(position - _startPosition);
    const rt::Vector2 q = ClampInCircle(position, _startPosition, _direction, _startArea.m_radius);
    canBePlayedHere = interaction.CanBePlayedHere(cardInfo, q);
    return q;
}

void ThrowInteractionFeedbacks::Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) {
    FollowHero();
    IHeroPreviews& previews = _context.Previews();
    previews.ShowFeedbackGeometry(position, _areaOfEffect, canPlay, Geometry::AreaOfEffect, true, false);
    if (isInCardsContainer)
        previews.HideThrowRenderer(_playArea);
    else
        previews.ShowThrowRenderer(_startPosition + _direction * _distanceOffset, _playArea, position,
                                   _throwSpeedMultiplier, canPlay, _radius, _placementPreviewSprite,
                                   _previewSpriteSize);
    _context.ShowAimIcon(isInCardsContainer);
    if (isInCardsContainer) _context.SetAimIconCanPlay(canPlay);
}

void ThrowInteractionFeedbacks::Hide(bool completelyHide) {
    IHeroPreviews& previews = _context.Previews();
    previews.HideThrowRenderer(_playArea);
    if (!completelyHide) return;
    previews.HideAllFeedbackGeometry(_startArea);
    // The area-of-effect mark drawn at the landing may have another shape than the circular start area.
    previews.HideFeedbackGeometry(_areaOfEffect, Geometry::AreaOfEffect, true);
    _context.ShowAimIcon(false);
}

// ---- Play anywhere -------------------------------------------------------------------------------------

void PlayAnywhereInteractionFeedbacks::RefreshPositions() {
    const std::optional<FeedbackHero> hero = _context.Hero();
    if (!hero) return;
    _startPosition = hero->center;
    _playPositionAbovePlayer = hero->center + hero->centerOffset * kAbovePlayerCenterOffsets;
}

void PlayAnywhereInteractionFeedbacks::Initialize(CardModel::CardInteractionNode& node) {
    RefreshPositions();
    _areaOfEffect = node.m_areaOfEffect->GetValue();
    _context.ShowAimIcon(false);
}

rt::Vector2 PlayAnywhereInteractionFeedbacks::GetAllowedPlayPosition(
    rt::Vector2 position, bool& canBePlayedHere, const CardModel::CardInfoNode& cardInfo,
    CardModel::CardInteractionNode& interaction) {
    if (HeroHasMoved()) RefreshPositions();
    canBePlayedHere = interaction.CanBePlayedHere(cardInfo, position);
    return _playPositionAbovePlayer;
}

void PlayAnywhereInteractionFeedbacks::Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) {
    IHeroPreviews& previews = _context.Previews();
    previews.ShowInteractionTargetFrame(_startPosition, !isInCardsContainer, canPlay);
    previews.ShowFeedbackGeometry(position, _areaOfEffect, canPlay, Geometry::AreaOfEffect, true, false);
}

void PlayAnywhereInteractionFeedbacks::Hide(bool) {
    IHeroPreviews& previews = _context.Previews();
    previews.HideInteractionTargetFrame();
    previews.HideFeedbackGeometry(_areaOfEffect, Geometry::AreaOfEffect, true);
}

}  // namespace ProjectVantor::View
