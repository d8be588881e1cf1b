/*
 * Turns a decided play position into renderer calls for four targeting kinds. Initializing a kind
 * stores the card's areas, speeds and sprites, and Show and Hide then work from those stored
 * values, so a card's node must be read before its preview is shown. In the aim, direction and
 * throw kinds, the pointer being over the hand strip swaps the kind's renderer for the aim icon.
 * Their Hide removes the renderer, and only a complete hide also switches off the icon and clears
 * the remaining marks.
 */
#include "view/input/InteractionFeedbacks.h"

#include "cardmodel/targeting/TargetingMath.h"

namespace ProjectVantor::View {

using CardModel::AreaShape;
using CardModel::Targeting::Normalize;
using FeedbackGeometry = IHeroPreviews::UIFeedbackGeometry;

namespace {
Area Circle(float radius) {
    return Area(AreaShape::CIRCLE, radius, {0, 0}, {0, 0});
}
}  // namespace

// ---- Aim at position -----------------------------------------------------------------------------------

void AimAtPositionInteractionFeedbacks::ReadNode(CardModel::AimAtPositionInteractionNode& node) {
    // The range is a plain number on the node; wrapping it in a circle lets the reach be drawn and
    // hidden through the same geometry calls as other areas.
    _startArea = Circle(node.m_range->GetValue());
    _playArea = node.m_playArea->GetValue();
    _targetMask = node.m_targetMask->GetValue();
}

void AimAtPositionInteractionFeedbacks::Show(const Match::PlayPreview& preview, bool isInCardsContainer,
                                             bool canPlay) {
    IHeroPreviews& previews = _context.Previews();
    // The reach is drawn around the start in both cases, so the player still sees it while the
    // card is over the hand strip.
    previews.ShowFeedbackGeometry(preview.start, _startArea, canPlay, FeedbackGeometry::Interaction, true,
                                  false);
    if (isInCardsContainer) {
        previews.HideAimAtPositionRenderer(_playArea);
        previews.HideAimAtPositionRenderer(_areaOfEffect);
    } else {
        // The length is measured from start to the decided position: from (1,1) to (4,5) it is 5.
        // The direction comes ready-made from the preview.
        previews.ShowAimAtPositionRenderer(preview.start, preview.direction,
                                           (preview.position - preview.start).Magnitude(), _playArea,
                                           _areaOfEffect, canPlay, _targetMask);
    }
    _context.ShowAimIcon(isInCardsContainer);
    // The tint matters only while the icon is shown, so it is set after the icon has been switched
    // on.
    if (isInCardsContainer) _context.SetAimIconCanPlay(canPlay);
}

void AimAtPositionInteractionFeedbacks::Hide(bool completelyHide) {
    IHeroPreviews& previews = _context.Previews();
    previews.HideAimAtPositionRenderer(_playArea);
    previews.HidePlayAtPositionRenderer(_areaOfEffect);
    // A partial hide stops here and leaves the reach circle and the aim icon as they are.
    if (!completelyHide) return;
    previews.HideAllFeedbackGeometry(_startArea);
    previews.HideAllFeedbackGeometry(_areaOfEffect);
    _context.ShowAimIcon(false);
}

// ---- Direction -----------------------------------------------------------------------------------------

void DirectionInteractionFeedbacks::ReadNode(CardModel::DirectionInteractionNode& node) {
    // The stored _areaOfEffect must already be this card's own when this runs, because the
    // standard arrows rewrite it in place. With projectile size 1, an area of {2, 8} becomes {1,
    // 4}; running it again on that result would halve the height once more to {1, 2}. A custom
    // visual keeps the area's size untouched.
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

void DirectionInteractionFeedbacks::Show(const Match::PlayPreview& preview, bool isInCardsContainer,
                                         bool canPlay) {
    IHeroPreviews& previews = _context.Previews();
    if (isInCardsContainer) {
        previews.HideDirectionRenderer();
    } else {
        // Direction and distance are both derived from the decided position rather than taken from
        // preview.direction. A start of (0,0) and a position of (3,4) give (0.6,0.8) and 5.
        const rt::Vector2 d = Normalize(preview.position - preview.start);
        const float distance = (preview.position - preview.start).Magnitude();
        // The custom visual receives neither canPlay nor the distance, so those two affect the
        // standard arrows only.
        if (_useCustomVisual)
            previews.ShowCustomDirectionRenderer(preview.start, d, _targetMask, _areaOfEffect, _customVisual);
        else
            previews.ShowDirectionRenderer(preview.start, _playAreaOffset, _particleSystemStartLifetime, d,
                                           distance, canPlay, _projectileSpeed, _targetMask, _areaOfEffect);
    }
    _context.ShowAimIcon(isInCardsContainer);
    if (isInCardsContainer) _context.SetAimIconCanPlay(canPlay);
}

// This kind draws no reach circle or landing mark, so a complete hide has just the icon to add.
void DirectionInteractionFeedbacks::Hide(bool completelyHide) {
    _context.Previews().HideDirectionRenderer();
    if (completelyHide) _context.ShowAimIcon(false);
}

// ---- Throw ---------------------------------------------------------------------------------------------

void ThrowInteractionFeedbacks::ReadNode(CardModel::ThrowInteractionNode& node) {
    // The range only becomes the start area used when hiding; the arc itself is drawn from the
    // play area, the collider radius and the speed multiplier.
    _distanceOffset = node.m_distanceOffset->GetValue();
    _throwSpeedMultiplier = node.m_throwSpeedMultiplier->GetValue();
    _playArea = node.m_playArea->GetValue();
    _startArea = Circle(node.m_range->GetValue());
    _radius = node.m_colliderRadius->GetValue();
    _placementPreviewSprite = node.m_placementPreviewSprite;
    _previewSpriteSize = node.m_placementSpriteSize->GetValue();
}

void ThrowInteractionFeedbacks::Show(const Match::PlayPreview& preview, bool isInCardsContainer,
                                     bool canPlay) {
    IHeroPreviews& previews = _context.Previews();
    // The landing mark is drawn before the strip check, so it follows the decided position even
    // while the arc is hidden.
    previews.ShowFeedbackGeometry(preview.position, _areaOfEffect, canPlay, FeedbackGeometry::AreaOfEffect,
                                  true, false);
    // The arc begins _distanceOffset away from the start along the throw: start (0,1), direction
    // (1,0) and offset 0.5 give (0.5,1).
    if (isInCardsContainer)
        previews.HideThrowRenderer(_playArea);
    else
        previews.ShowThrowRenderer(preview.start + preview.direction * _distanceOffset, _playArea,
                                   preview.position, _throwSpeedMultiplier, canPlay, _radius,
                                   _placementPreviewSprite, _previewSpriteSize);
    _context.ShowAimIcon(isInCardsContainer);
    if (isInCardsContainer) _context.SetAimIconCanPlay(canPlay);
}

void ThrowInteractionFeedbacks::Hide(bool completelyHide) {
    IHeroPreviews& previews = _context.Previews();
    previews.HideThrowRenderer(_playArea);
    // After a partial hide the landing mark stays visible, since only the arc has been removed.
    if (!completelyHide) return;
    previews.HideAllFeedbackGeometry(_startArea);
    // The area-of-effect mark drawn at the landing may have another shape than the circular start area.
    previews.HideFeedbackGeometry(_areaOfEffect, FeedbackGeometry::AreaOfEffect, true);
    _context.ShowAimIcon(false);
}

// ---- Play anywhere -------------------------------------------------------------------------------------

void PlayAnywhereInteractionFeedbacks::Initialize(CardModel::CardInteractionNode& node) {
    _areaOfEffect = node.m_areaOfEffect->GetValue();
    // Show and Hide of this kind leave the icon alone, so one left on by the previously selected
    // kind has to be switched off here.
    _context.ShowAimIcon(false);
}

void PlayAnywhereInteractionFeedbacks::Show(const Match::PlayPreview& preview, bool isInCardsContainer,
                                            bool canPlay) {
    IHeroPreviews& previews = _context.Previews();
    // The frame is shown over the strip as well; being there only stops its animation.
    previews.ShowInteractionTargetFrame(preview.start, !isInCardsContainer, canPlay);
    previews.ShowFeedbackGeometry(preview.position, _areaOfEffect, canPlay, FeedbackGeometry::AreaOfEffect,
                                  true, false);
}

// The flag is ignored: both marks go on a partial hide too, as this kind has nothing to keep
// between the two.
void PlayAnywhereInteractionFeedbacks::Hide(bool) {
    IHeroPreviews& previews = _context.Previews();
    previews.HideInteractionTargetFrame();
    previews.HideFeedbackGeometry(_areaOfEffect, FeedbackGeometry::AreaOfEffect, true);
}

}  // namespace ProjectVantor::View
