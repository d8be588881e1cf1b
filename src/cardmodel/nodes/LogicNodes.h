// The logic kinds: the condition validator and the two counters. The game server evaluates conditions
// and counts; on the client the condition fetches its comparison value and the counters publish their
// current value on their output.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "cardmodel/nodes/ActivityNodes.h"
#include "cardmodel/values/KnobValues.h"
#include "gamedata/NodeUtils.h"

namespace ProjectVantor::CardModel {

class LocalConditionNode : public LogicActivityNode {
    CARDMODEL_NODE(LocalConditionNode, LogicActivityNode, .title = "Condition validator",
                   .menuPath = "Logic/Condition validator", .minSize = {150, 10}, .autoLayout = true)
public:
    // What m_compareModeIndex and the between indexes point into (not stored).
    static constexpr std::array<const char*, 5> m_allPossibleComparisons{"<", "<=", "=", ">", ">="};

    NodeUtils::BasicValueType m_valueType = NodeUtils::BasicValueType::Int;
    int32_t m_compareModeIndex = 0;
    int32_t m_BetweenCompareModeLeftIndex = 0;
    int32_t m_BetweenCompareModeRightIndex = 0;
    ValueField<IntValue> m_integerComparisonValue = MakeValue<IntValue>(0);
    ValueField<IntValue> m_integerBetweenCompareValueLeft = MakeValue<IntValue>(0);
    ValueField<IntValue> m_integerBetweenCompareValueRight = MakeValue<IntValue>(0);
    ValueField<FloatValue> m_floatComparisonValue = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_floatBetweenCompareValueLeft = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_floatBetweenCompareValueRight = MakeValue<FloatValue>(0.0f);
    ValueField<BoolValue> m_boolComparisonValue = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_validateOnlyOnce = MakeValue<BoolValue>(false);
    bool m_useInputComparisonValue = false;
    ValueConnectionKnob* m_integerComparisonValueInputKnob = nullptr;
    ValueConnectionKnob* m_integerValueInputKnob = nullptr;
    ValueField<IntValue> m_integerValue;  // none until loaded
    ValueConnectionKnob* m_floatComparisonValueInputKnob = nullptr;
    ValueConnectionKnob* m_floatValueInputKnob = nullptr;
    ValueField<FloatValue> m_floatValue;  // none until loaded
    ValueConnectionKnob* m_boolComparisonValueInputKnob = nullptr;
    ValueConnectionKnob* m_boolValueInputKnob = nullptr;
    ValueField<BoolValue> m_boolValue;  // none until loaded
    ValueConnectionKnob* m_onValidatedOutputKnob = nullptr;
    ValueConnectionKnob* m_onNotValidatedOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    // Any connected comparison input switches to input comparison values; the one fetched is that of the
    // value type, whichever input is connected.
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        LogicActivityNode::Reflect(v);
        v("m_valueType", m_valueType);
        v("m_compareModeIndex", m_compareModeIndex);
        v("m_BetweenCompareModeLeftIndex", m_BetweenCompareModeLeftIndex);
        v("m_BetweenCompareModeRightIndex", m_BetweenCompareModeRightIndex);
        v("m_integerComparisonValue", m_integerComparisonValue);
        v("m_integerBetweenCompareValueLeft", m_integerBetweenCompareValueLeft);
        v("m_integerBetweenCompareValueRight", m_integerBetweenCompareValueRight);
        v("m_floatComparisonValue", m_floatComparisonValue);
        v("m_floatBetweenCompareValueLeft", m_floatBetweenCompareValueLeft);
        v("m_floatBetweenCompareValueRight", m_floatBetweenCompareValueRight);
        v("m_boolComparisonValue", m_boolComparisonValue);
        v("m_validateOnlyOnce", m_validateOnlyOnce);
        v("m_useInputComparisonValue", m_useInputComparisonValue);
        v("m_integerComparisonValueInputKnob", m_integerComparisonValueInputKnob,
          In("Int", "Comparison value"));
        v("m_integerValueInputKnob", m_integerValueInputKnob, In("Int", "Value"));
        v("m_integerValue", m_integerValue);
        v("m_floatComparisonValueInputKnob", m_floatComparisonValueInputKnob,
          In("Float", "Comparison value"));
        v("m_floatValueInputKnob", m_floatValueInputKnob, In("Float", "Value"));
        v("m_floatValue", m_floatValue);
        v("m_boolComparisonValueInputKnob", m_boolComparisonValueInputKnob, In("Bool", "Comparison value"));
        v("m_boolValueInputKnob", m_boolValueInputKnob, In("Bool", "Value"));
        v("m_boolValue", m_boolValue);
        v("m_onValidatedOutputKnob", m_onValidatedOutputKnob, Out("Flow", "On validated"));
        v("m_onNotValidatedOutputKnob", m_onNotValidatedOutputKnob, Out("Flow", "On not validated"));
    }
};

// A counter shared by every card that holds a counter with the same guid.
class GlobalCounterNode : public LogicActivityNode {
    CARDMODEL_NODE(GlobalCounterNode, LogicActivityNode, .title = "Global counter",
                   .menuPath = "Logic/Counter/Global", .minSize = {180, 10}, .autoLayout = true)
public:
    // A new counter gets a new guid; a loaded one keeps its stored guid.
    GlobalCounterNode();

    ValueField<IntValue> m_initialValue = MakeValue<IntValue>(0);
    ValueField<IntValue> m_valueToAdd = MakeValue<IntValue>(1);
    ValueField<IntValue> m_currentValue = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_countersInterfaceDataKeyInputKnob = nullptr;
    ValueConnectionKnob* m_counterValueOutputKnob = nullptr;
    ValueConnectionKnob* m_onResetOutputKnob = nullptr;
    ValueConnectionKnob* m_onUpdateOutputKnob = nullptr;

    const std::string& Guid() const { return m_guid; }
    // The object handle made from the packed value 0.
    ObjectHandle NeutralHandle() const { return ObjectHandle(0u); }
    // The key of the counters' data; 0, with an error logged, while it has not been set.
    int32_t CountersInterfaceDataKey() const;
    void SetCountersInterfaceDataKey(int32_t key) { _countersInterfaceDataKey = key; }

    bool CanHaveDelay() const override { return false; }
    void InitValueConnectionKnobs() override { m_counterValueOutputKnob->SetValue(m_currentValue); }

    template <class V>
    void Reflect(V& v) {
        LogicActivityNode::Reflect(v);
        v("m_guid", m_guid);
        v("m_initialValue", m_initialValue);
        v("m_valueToAdd", m_valueToAdd);
        v("m_currentValue", m_currentValue);
        v("m_countersInterfaceDataKeyInputKnob", m_countersInterfaceDataKeyInputKnob, In("Int"));
        v("m_counterValueOutputKnob", m_counterValueOutputKnob, Out("Int", "Value"));
        v("m_onResetOutputKnob", m_onResetOutputKnob, Out("Flow", "On reset"));
        v("m_onUpdateOutputKnob", m_onUpdateOutputKnob, Out("Flow", "On updated"));
    }

private:
    std::string m_guid;
    std::optional<int32_t> _countersInterfaceDataKey;  // not stored
};

class LocalCounterNode : public LogicActivityNode {
    CARDMODEL_NODE(LocalCounterNode, LogicActivityNode, .title = "Local counter",
                   .menuPath = "Logic/Counter/Local", .minSize = {170, 10}, .autoLayout = true)
public:
    ValueField<IntValue> m_initialValue = MakeValue<IntValue>(0);
    ValueField<IntValue> m_valueToAdd = MakeValue<IntValue>(1);
    ValueField<IntValue> m_currentValue;  // none until the knobs are initialised
    ValueConnectionKnob* m_counterValueOutputKnob = nullptr;
    ValueConnectionKnob* m_onResetOutputKnob = nullptr;
    ValueConnectionKnob* m_onUpdateOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool SaveAndRestoreState() const override { return true; }
    // Restarts from the initial value, whatever the counter held.
    void InitValueConnectionKnobs() override;

    template <class V>
    void Reflect(V& v) {
        LogicActivityNode::Reflect(v);
        v("m_initialValue", m_initialValue);
        v("m_valueToAdd", m_valueToAdd);
        v("m_currentValue", m_currentValue);
        v("m_counterValueOutputKnob", m_counterValueOutputKnob, Out("Int", "Value"));
        v("m_onResetOutputKnob", m_onResetOutputKnob, Out("Flow", "On reset"));
        v("m_onUpdateOutputKnob", m_onUpdateOutputKnob, Out("Flow", "On updated"));
    }
};

}  // namespace ProjectVantor::CardModel
