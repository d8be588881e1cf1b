// CalculateOutputNode: the base of the node kinds that only compute values (no flow knobs).
#pragma once

#include "cardmodel/graph/Node.h"

namespace ProjectVantor::CardModel {

class CalculateOutputNode : public Node {
    CARDMODEL_NODE(CalculateOutputNode, Node)
public:
    template <class V>
    void Reflect(V& v) {
        Node::Reflect(v);
    }
};

}  // namespace ProjectVantor::CardModel
