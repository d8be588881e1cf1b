/*
 * Draws the path a card would send the hero along and tints the platforms by whether the card can
 * be played. Initialize copies the node's settings, Show chooses between hiding and updating the
 * path, and Hide uses the stored areas to remove it.
 */
#include "view/input/PathFindingInteractionFeedbacks.h"

#include "cardmodel/targeting/InteractionNodes.h"

namespace ProjectVantor::View {

void PathFindingInteractionFeedbacks::Initialize(CardModel::CardInteractionNode& node) {
    auto* path = dynamic_cast<CardModel::PathFindingInteractionNode*>(&node);
    // A node of another kind is ignored, and the values of the last path card stay in place.
    if (!path) return;
    // The match multiplier is applied once here, so a later change shows only after the next
    // Initialize. A speed of 4 with a multiplier of 1.5 is stored as 6.
    _airSpeed = path->m_airSpeed->GetValue() * _context.FollowPathAirSpeedMultiplier();
    _jumpsOnly = path->m_jumpsOnly->GetValue();
    _startArea = path->m_startArea->GetValue();
    _destinationArea = path->m_destinationArea->GetValue();
    _areaOfEffect = path->m_areaOfEffect->GetValue();
    _targetMask = path->m_targetMask->GetValue();
    _endPlacementPreviewSprite = path->m_endPlacementPreviewSprite;
    _endPreviewSpriteSize = path->m_endPlacementSpriteSize->GetValue();
}

void PathFindingInteractionFeedbacks::Show(const Match::PlayPreview& preview, bool isInCardsContainer,
                                           bool canPlay) {
    IHeroPreviews& previews = _context.Previews();
    // A restricted or resting preview hides the path even if one was found. Drawing needs at least
    // two points, because a single point has no leg; in the remaining cases neither renderer call
    // is made.
    if (preview.playAreaRestricted || preview.resting)
        previews.HidePathRenderer(_startArea, _destinationArea, _areaOfEffect);
    else if (!isInCardsContainer && preview.path && preview.path->size() > 1)
        previews.UpdatePathRenderer(*preview.path, _airSpeed, _jumpsOnly, false, _startArea, _destinationArea,
                                    _areaOfEffect, canPlay, _targetMask, _endPlacementPreviewSprite,
                                    _endPreviewSpriteSize);
    // The markers are refreshed in every case, including when the path is hidden.
    _context.RefreshPlatformsAccessibility(canPlay);
}

void PathFindingInteractionFeedbacks::Hide(bool hideAccessibilitySprites) {
    _context.Previews().HidePathRenderer(_startArea, _destinationArea, _areaOfEffect);
    // Without the flag the markers stay visible while the path goes.
    if (hideAccessibilitySprites) _context.HidePlatformsAccessibility();
}

}  // namespace ProjectVantor::View
