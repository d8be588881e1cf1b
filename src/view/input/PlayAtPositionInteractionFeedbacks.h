// The preview of a card played at a chosen position within its range, optionally along one axis: the
// start area around the hero and the drop mark at the position the card-play rules allowed (pulled back
// from places the card may not go).
#pragma once

#include "view/input/PositionedInteractionFeedbacks.h"

namespace ProjectVantor::View {

class PlayAtPositionInteractionFeedbacks final
    : public PositionedInteractionFeedbacks<CardModel::PlayAtPositionInteractionNode> {
public:
    using PlayConstraint = CardModel::PlayAtPositionInteractionNode::PlayConstraint;

    using PositionedInteractionFeedbacks::PositionedInteractionFeedbacks;
    void Show(const Match::PlayPreview& preview, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;

    const Area& StartArea() const { return _startArea; }

private:
    void ReadNode(CardModel::PlayAtPositionInteractionNode& node) override;

    float _previewSpriteSize = 0;
    Area _startArea, _playArea;
    TargetMask _targetMask;
    bool _displayAimIcon = false, _displayDropLine = false;
    std::string _placementPreviewSprite;
};

}  // namespace ProjectVantor::View
