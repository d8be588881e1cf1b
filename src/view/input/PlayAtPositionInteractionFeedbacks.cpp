/*
 * Previews a card played at a chosen spot: the allowed start area around the hero, and the
 * placement at the decided position. ReadNode stores the card's settings, and Show and Hide pass
 * the same stored areas to the renderers.
 */
#include "view/input/PlayAtPositionInteractionFeedbacks.h"

namespace ProjectVantor::View {

using FeedbackGeometry = IHeroPreviews::UIFeedbackGeometry;

void PlayAtPositionInteractionFeedbacks::ReadNode(CardModel::PlayAtPositionInteractionNode& node) {
    // The start area depends on the card's play constraint as well as its range, so it is not
    // simply a circle of that range.
    _startArea = Match::PlayAtPositionStartArea(node.m_playConstraint, node.m_range->GetValue());
    _playArea = node.m_playArea->GetValue();
    _targetMask = node.m_targetMask->GetValue();
    _displayAimIcon = node.m_displayDropIcon->GetValue();
    _displayDropLine = node.m_displayDropLine->GetValue();
    _placementPreviewSprite = node.m_placementPreviewSprite;
    _previewSpriteSize = node.m_placementSpriteSize->GetValue();
}

void PlayAtPositionInteractionFeedbacks::Show(const Match::PlayPreview& preview, bool isInCardsContainer,
                                              bool canPlay) {
    IHeroPreviews& previews = _context.Previews();
    previews.ShowFeedbackGeometry(preview.start, _startArea, canPlay, FeedbackGeometry::Interaction, true,
                                  false);
    // Over the strip the placement is hidden once for each of its two areas, and the aim icon
    // takes its place.
    if (isInCardsContainer) {
        previews.HidePlayAtPositionRenderer(_playArea);
        previews.HidePlayAtPositionRenderer(_areaOfEffect);
    } else {
        // _displayAimIcon goes only to the renderer; the context's icon below depends on the strip
        // alone.
        previews.ShowPlayAtPositionRenderer(preview.position, _playArea, _areaOfEffect, canPlay, _targetMask,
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
    // A partial hide keeps the start area and the icon, and removes just the placement.
    if (!completelyHide) return;
    previews.HideAllFeedbackGeometry(_startArea);
    previews.HideAllFeedbackGeometry(_areaOfEffect);
    _context.ShowAimIcon(false);
}

}  // namespace ProjectVantor::View
