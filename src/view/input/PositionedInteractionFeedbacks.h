// PositionedInteractionFeedbacks<TNode>: what the previews of the targeting kinds played from the hero share:
// the selected card's interaction node of kind TNode (none, and nothing read, when the card is of another
// kind) and the card's area of effect. Initialize reads those, then lets the kind read its own values
// (ReadNode).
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
        _areaOfEffect = _node->m_areaOfEffect->GetValue();
        ReadNode(*_node);
    }

protected:
    // The kind's own values of its node, read at each selection.
    virtual void ReadNode(TNode& node) = 0;

    TNode* _node = nullptr;
    Area _areaOfEffect;
};

}  // namespace ProjectVantor::View
