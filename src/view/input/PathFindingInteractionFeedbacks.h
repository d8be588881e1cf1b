// The preview of a card that sends the hero along a path over the platforms: the pointer is kept within
// the path graph's reach around the hero (and, for some cards, within a box around it), the path search
// gives the end of the walk, and the hero view draws the legs and jumps. The graph is rebuilt when the
// hero has landed somewhere new, never while it is airborne.
#pragma once

#include "view/input/CardInteractionFeedbacks.h"

namespace ProjectVantor::CardModel {
class PathFindingInteractionNode;
}

namespace ProjectVantor::View {

class PathFindingInteractionFeedbacks final : public CardInteractionFeedbacks {
public:
    using CardInteractionFeedbacks::CardInteractionFeedbacks;
    void Initialize(CardModel::CardInteractionNode& node) override;
    void Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool hideAccessibilitySprites) override;
    rt::Vector2 GetAllowedPlayPosition(rt::Vector2 position, bool& canBePlayedHere, const CardModel::CardInfoNode&,
                                       CardModel::CardInteractionNode&) override;

    bool PlayAreaHasBeenRestricted() const { return _playAreaHasBeenRestricted; }
    const std::vector<Match::PathPoint>& PathPoints() const { return _pathPoints; }

private:
    CardModel::PathFindingInteractionNode* _node = nullptr;
    rt::Vector2 _pathfindingDeltas;
    float _airSpeed = 0, _endPreviewSpriteSize = 0;
    Area _startArea, _destinationArea, _areaOfEffect;
    bool _jumpsOnly = false, _restrictPlayArea = false, _playAreaHasBeenRestricted = false;
    rt::Vector2 _restrictedPlayAreaOffset, _restrictedPlayArea, _playerPreviousPosition;
    TargetMask _targetMask;
    std::string _endPlacementPreviewSprite;
    std::vector<Match::PathPoint> _pathPoints;
};

}  // namespace ProjectVantor::View
