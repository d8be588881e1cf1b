/*
 * Hands the five authored constants of a custom value node to their matching output knobs, which
 * must already be set.
 */
#include "cardmodel/nodes/ProcessingNodes.h"

namespace ProjectVantor::CardModel {

void CustomValueNode::InitValueConnectionKnobs() {
    m_intValueOutputKnob->SetValue(m_int);
    m_floatValueOutputKnob->SetValue(m_float);
    m_boolValueOutputKnob->SetValue(m_bool);
    m_vector2ValueOutputKnob->SetValue(m_vector2);
    m_objectConfigOutputKnob->SetValue(m_objectConfig);
}

}  // namespace ProjectVantor::CardModel
