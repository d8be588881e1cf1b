/*
 * Publishes the stored value of the selected type on its output knob, again after each base
 * calculation, so the output follows both value and type.
 */
#include "cardmodel/nodes/StorageNodes.h"

namespace ProjectVantor::CardModels {

void ValueStorageNode::InitValueConnectionKnobs() {
    // There is no default case: a type outside these four publishes nothing and leaves the outputs
    // alone.
    switch (m_valueType) {
        case NodeUtils::ValueType::Int:
            m_intValueStoredOutputKnob->SetValue(m_intValueStored);
            break;
        case NodeUtils::ValueType::Float:
            m_floatValueStoredOutputKnob->SetValue(m_floatValueStored);
            break;
        case NodeUtils::ValueType::Bool:
            m_boolValueStoredOutputKnob->SetValue(m_boolValueStored);
            break;
        case NodeUtils::ValueType::Vec2:
            m_vector2ValueStoredOutputKnob->SetValue(m_vector2ValueStored);
            break;
    }
}

bool ValueStorageNode::Calculate() {
    LogicActivityNode::Calculate();
    InitValueConnectionKnobs();
    return true;
}

}  // namespace ProjectVantor::CardModels
