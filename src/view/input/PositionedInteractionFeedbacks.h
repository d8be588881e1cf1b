// PositionedInteractionFeedbacks<TNode>: what the previews of the targeting kinds played from the hero share:
// the selected card's interaction node of kind TNode (none, and nothing read, when the card is of another
// kind), the start height above the hero and the start position it gives, and the card's area of effect.
// Initialize reads those, lets the kind read its own values (ReadNode), then takes the start position.
#pragma once

#include "cardmodel/targeting/InteractionNodes.h"
#include "view/input/CardInteractionFeedbacks.h"

namespace ProjectVantor::View {

template <class TNode>
class PositionedInteractionFeedbacks : public CardInteractionFeedbacks {
public:
    using CardInteractionFeedbacks::CardInteractionFeedbacks;

    void Initialize(CardModel::CardInteractionNode& node) final {
        _node = dynamic_cast<TNode*>(&node);
        if (!_node) return;
        _startYOffset = _node->m_startYOffset->GetValue();
        _areaOfEffect = _node->m_areaOfEffect->GetValue();
        ReadNode(*_node);
        _startPosition = StartPosition(_startYOffset);
    }

protected:
    // The kind's own values of its node, read at each selection before the start position is taken.
    virtual void ReadNode(TNode& node) = 0;
    // The start position follows the hero once it has moved.
    void FollowHero() {
        if (HeroHasMoved()) _startPosition = StartPosition(_startYOffset);
    }

    TNode* _node = nullptr;
    float _startYOffset = 0;
    rt::Vector2 _startPosition;
    Area _areaOfEffect;
};

}  // namespace ProjectVantor::View
