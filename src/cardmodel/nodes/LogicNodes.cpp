/*
 * Gives the logic nodes their evaluation and setup steps: the condition refreshes one comparison
 * value from its inputs, the global counter guards a key that must be set before it is read, and
 * the local counter puts a fresh current value on its output.
 */
#include "cardmodel/nodes/LogicNodes.h"

#include "Log.h"
#include "cardmodel/UniqueIds.h"

namespace ProjectVantor::CardModel {

bool LocalConditionNode::Calculate() {
    LogicActivityNode::Calculate();
    m_useInputComparisonValue = IsConnected(m_integerComparisonValueInputKnob) ||
                                IsConnected(m_floatComparisonValueInputKnob) ||
                                IsConnected(m_boolComparisonValueInputKnob);
    // Without a connected comparison input the stored comparison values stay as they are.
    if (!m_useInputComparisonValue) return true;
    switch (m_valueType) {
        case NodeUtils::BasicValueType::Int:
            m_integerComparisonValue->FetchConstantValue(m_integerComparisonValueInputKnob, nullptr);
            break;
        case NodeUtils::BasicValueType::Float:
            m_floatComparisonValue->FetchConstantValue(m_floatComparisonValueInputKnob, nullptr);
            break;
        case NodeUtils::BasicValueType::Bool:
            m_boolComparisonValue->FetchConstantValue(m_boolComparisonValueInputKnob, nullptr);
            break;
    }
    return true;
}

GlobalCounterNode::GlobalCounterNode() : m_guid(NewGuidText()) {}

int32_t GlobalCounterNode::CountersInterfaceDataKey() const {
    // Tests the optional rather than the number, so a key set to 0 is returned without an error.
    if (!_countersInterfaceDataKey) {
        rt::Log::Error(
            "[GlobalCounterNode.CountersInterfaceDataKey] Trying to access CountersInterfaceDataKey before "
            "_countersInterfaceDataKey has been initialized");
        return 0;
    }
    return *_countersInterfaceDataKey;
}

void LocalCounterNode::InitValueConnectionKnobs() {
    // A separate value object keeps the running count apart from m_initialValue, and it must exist
    // before the knob receives it.
    m_currentValue = MakeValue<IntValue>(m_initialValue->GetValue());
    m_counterValueOutputKnob->SetValue(m_currentValue);
}

}  // namespace ProjectVantor::CardModel
