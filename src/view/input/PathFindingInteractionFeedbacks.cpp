#include "view/input/PathFindingInteractionFeedbacks.h"

#include <algorithm>
#include <cmath>

#include "cardmodel/targeting/InteractionNodes.h"

namespace ProjectVantor::View {

void PathFindingInteractionFeedbacks::Initialize(CardModel::CardInteractionNode& node) {
    _node = dynamic_cast<CardModel::PathFindingInteractionNode*>(&node);
    if (!_node) return;
    _pathfindingDeltas = {_node->m_deltaXValue->GetValue(), _node->m_deltaYValue->GetValue()};
    _airSpeed = _node->m_airSpeed->GetValue() * _context.FollowPathAirSpeedMultiplier();
    _jumpsOnly = _node->m_jumpsOnly->GetValue();
    _startArea = _node->m_startArea->GetValue();
    _destinationArea = _node->m_destinationArea->GetValue();
    _areaOfEffect = _node->m_areaOfEffect->GetValue();
    _restrictPlayArea = _node->m_restrictPlayArea->GetValue();
    _restrictedPlayAreaOffset = _node->m_restrictedPlayAreaOffset->GetValue();
    _restrictedPlayArea = _pathfindingDeltas + _node->m_restrictedPlayAreaAddedHalfMargins->GetValue();
    _targetMask = _node->m_targetMask->GetValue();
    _endPlacementPreviewSprite = _node->m_endPlacementPreviewSprite;
    _endPreviewSpriteSize = _node->m_endPlacementSpriteSize->GetValue();
    _node->GenerateShortestPathsOnClient();
    const std::optional<FeedbackHero> hero = _context.Hero();
    _playerPreviousPosition = hero ? hero->position : rt::Vector2{};
    _playAreaHasBeenRestricted = false;
    _pathPoints.clear();
}

rt::Vector2 PathFindingInteractionFeedbacks::GetAllowedPlayPosition(rt::Vector2 position, bool& canBePlayedHere,
                                                                    const CardModel::CardInfoNode& cardInfo,
                                                                    CardModel::CardInteractionNode& interaction) {
    const std::optional<FeedbackHero> hero = _context.Hero();
    const FeedbackHero h = hero.value_or(FeedbackHero{});
    if (_restrictPlayArea) {
        const rt::Vector2 centre = h.center + _restrictedPlayAreaOffset;
        if (std::fabs(position.x - centre.x) > _restrictedPlayArea.x ||
            std::fabs(position.y - centre.y) > _restrictedPlayArea.y) {
            canBePlayedHere = false;
            _playAreaHasBeenRestricted = true;
            return position;
        }
    }
    _playAreaHasBeenRestricted = false;
    const rt::Vector2 reach = _context.PathAccessibilitySize();
    position.x = std::clamp(position.x, h.position.x - reach.x, std::max(h.position.x - reach.x, h.position.x + reach.x));
    position.y = std::clamp(position.y, h.position.y - reach.y, std::max(h.position.y - reach.y, h.position.y + reach.y));
    _pathPoints = _context.GetShortestPath(position, _jumpsOnly);
    const rt::Vector2 allowed = _pathPoints.size() < 2 ? position : _pathPoints.back()._position;
    canBePlayedHere = interaction.CanBePlayedHere(cardInfo, allowed);
    return allowed;
}

void PathFindingInteractionFeedbacks::Show(rt::Vector2, bool isInCardsContainer, bool canPlay) {
    IHeroPreviews& previews = _context.Previews();
    if (_playAreaHasBeenRestricted)
        previews.HidePathRenderer(_startArea, _destinationArea, _areaOfEffect);
    else if (!isInCardsContainer && _pathPoints.size() > 1)
        previews.UpdatePathRenderer(_pathPoints, _airSpeed, _jumpsOnly, false, _startArea, _destinationArea,
                                    _areaOfEffect, canPlay, _targetMask, _endPlacementPreviewSprite,
                                    _endPreviewSpriteSize);
    if (const std::optional<FeedbackHero> hero = _context.Hero();
        hero && _node && hero->isGrounded && hero->position != _playerPreviousPosition) {
        _node->GenerateShortestPathsOnClient();
        _playerPreviousPosition = hero->position;
    }
    _context.RefreshPlatformsAccessibility(canPlay);
}

void PathFindingInteractionFeedbacks::Hide(bool hideAccessibilitySprites) {
    _context.Previews().HidePathRenderer(_startArea, _destinationArea, _areaOfEffect);
    if (hideAccessibilitySprites) _context.HidePlatformsAccessibility();
}

}  // namespace ProjectVantor::View
