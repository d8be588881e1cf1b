// The preview of a card that sends the hero along a path over the platforms: the legs and jumps of the walk
// the card-play rules found, the platforms' reachability markers, and nothing while the pointer is outside
// the card's box around the hero.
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
    void Show(const Match::PlayPreview& preview, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool hideAccessibilitySprites) override;

private:
    float _airSpeed = 0, _endPreviewSpriteSize = 0;
    Area _startArea, _destinationArea, _areaOfEffect;
    bool _jumpsOnly = false;
    TargetMask _targetMask;
    std::string _endPlacementPreviewSprite;
};

}  // namespace ProjectVantor::View
