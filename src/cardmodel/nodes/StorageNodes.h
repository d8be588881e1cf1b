// The storage kind: holds one value of a chosen type and publishes it on the output of that type.
#pragma once

#include "cardmodel/nodes/ActivityNodes.h"
#include "cardmodel/values/KnobValues.h"
#include "gamedata/NodeUtils.h"

namespace ProjectVantor::CardModels {

using CardModel::BoolValue;
using CardModel::FloatValue;
using CardModel::In;
using CardModel::IntValue;
using CardModel::LogicActivityNode;
using CardModel::MakeValue;
using CardModel::NodeUtils;
using CardModel::Out;
using CardModel::ValueConnectionKnob;
using CardModel::ValueField;
using CardModel::Vector2;
using CardModel::Vector2Value;

// Holds four parallel sets of input knob, stored value and output knob, one set per value type.
// All four sets exist at once and keep their values when the type changes; m_valueType only picks
// which one InitValueConnectionKnobs publishes. A new type needs its own set here, its lines in
// Reflect and a case in that switch.
class ValueStorageNode : public LogicActivityNode {
    CARDMODEL_NODE_KIND(ValueStorageNode, LogicActivityNode, "ProjectVantor.CardModels.ValueStorageNode",
                        .title = "Value storage", .menuPath = "Storage/Value", .hidden = true,
                        .minSize = {180, 10}, .autoLayout = true)
public:
    // Starts as Int, so a new node publishes the stored 0 on its Int output.
    NodeUtils::ValueType m_valueType = NodeUtils::ValueType::Int;
    ValueConnectionKnob* m_intValueStoredInputKnob = nullptr;
    ValueField<IntValue> m_intValueStored = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_floatValueStoredInputKnob = nullptr;
    ValueField<FloatValue> m_floatValueStored = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_boolValueStoredInputKnob = nullptr;
    ValueField<BoolValue> m_boolValueStored = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_vector2ValueStoredInputKnob = nullptr;
    ValueField<Vector2Value> m_vector2ValueStored = MakeValue<Vector2Value>(Vector2{0, 0});
    // Null until something outside this class's methods binds it. InitValueConnectionKnobs calls
    // SetValue through the pointer of the current type without a test, so that knob must exist
    // before Calculate runs.
    ValueConnectionKnob* m_intValueStoredOutputKnob = nullptr;
    ValueConnectionKnob* m_floatValueStoredOutputKnob = nullptr;
    ValueConnectionKnob* m_boolValueStoredOutputKnob = nullptr;
    ValueConnectionKnob* m_vector2ValueStoredOutputKnob = nullptr;
    // Carries flow rather than a value, so the type switch does not touch it.
    ValueConnectionKnob* m_onUpdateOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool SaveAndRestoreState() const override { return true; }
    // Binds the output of the value type to its value; the other outputs keep what they carry.
    void InitValueConnectionKnobs() override;
    // Binds again, so the binding follows a changed value type.
    bool Calculate() override;

    // Hands the visitor each field under its member name; knobs also get an In or Out descriptor
    // with the connection type. The type strings must match the value fields they serve, because
    // nothing here checks one against the other.
    template <class V>
    void Reflect(V& v) {
        LogicActivityNode::Reflect(v);
        v("m_valueType", m_valueType);
        v("m_intValueStoredInputKnob", m_intValueStoredInputKnob, In("Int"));
        v("m_intValueStored", m_intValueStored);
        v("m_floatValueStoredInputKnob", m_floatValueStoredInputKnob, In("Float"));
        v("m_floatValueStored", m_floatValueStored);
        v("m_boolValueStoredInputKnob", m_boolValueStoredInputKnob, In("Bool"));
        v("m_boolValueStored", m_boolValueStored);
        v("m_vector2ValueStoredInputKnob", m_vector2ValueStoredInputKnob, In("Vector2"));
        v("m_vector2ValueStored", m_vector2ValueStored);
        v("m_intValueStoredOutputKnob", m_intValueStoredOutputKnob, Out("Int"));
        v("m_floatValueStoredOutputKnob", m_floatValueStoredOutputKnob, Out("Float"));
        v("m_boolValueStoredOutputKnob", m_boolValueStoredOutputKnob, Out("Bool"));
        v("m_vector2ValueStoredOutputKnob", m_vector2ValueStoredOutputKnob, Out("Vector2"));
        v("m_onUpdateOutputKnob", m_onUpdateOutputKnob, Out("Flow", "On updated"));
    }
};

}  // namespace ProjectVantor::CardModels
