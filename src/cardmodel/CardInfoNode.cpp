/*
 * Calculate pulls the cost and delay from their input knobs into the node's value fields and
 * always reports success.
 */
#include "cardmodel/CardInfoNode.h"

#include "cardmodel/UniqueIds.h"

namespace ProjectVantor::CardModel {

bool CardInfoNode::Calculate() {
    m_cost->FetchConstantValue(m_costInputKnob, nullptr);
    m_delay->FetchConstantValue(m_delayInputKnob, nullptr);
    return true;
}

void CardInfoNode::GenerateUniqueID() {
    m_uniqueID = NewGuidText();
}

}  // namespace ProjectVantor::CardModel
