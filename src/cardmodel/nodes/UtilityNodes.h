// The utility kinds (a debug probe, a card's level-design properties, iterating over objects) and the
// card-played visual. On the client they are declarations; only the iterator binds an output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Object.h"
#include "cardmodel/CalculateOutputNode.h"
#include "cardmodel/nodes/ActivityNodes.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {

// Logs a value of the chosen type while the card runs; its value port is added at edit time.
class DebugNode : public ActivityNode {
    CARDMODEL_NODE(DebugNode, ActivityNode, .title = "Debug", .menuPath = "Utils/Debug", .minSize = {120, 10},
                   .autoLayout = true)
public:
    enum class ValueType : int32_t {
        Area = 0,
        Bool = 1,
        Float = 2,
        Int = 3,
        Objects = 4,
        ObjectConfig = 5,
        Path = 6,
        TargetMask = 7,
        Trajectory = 8,
        Vector2 = 9,
    };

    ValueType m_valueType = ValueType::Area;
    ValueType m_previousValueType = ValueType::Area;
    bool m_portInitialized = false;
    std::string log;
    ValueField<BoolValue> pauseEditor = MakeValue<BoolValue>(false);

    template <class V>
    void Reflect(V& v) {
        ActivityNode::Reflect(v);
        v("m_valueType", m_valueType);
        v("m_previousValueType", m_previousValueType);
        v("m_portInitialized", m_portInitialized);
        v("log", log);
        v("pauseEditor", pauseEditor);
    }
};

// The level-design properties of a card (a card holds at most one: Card refuses a second from the menu).
// Each property feeds the dynamic port at its index.
class LDPropertiesNode : public CalculateOutputNode {
    CARDMODEL_NODE(LDPropertiesNode, CalculateOutputNode, .title = "LD Properties",
                   .menuPath = "Utils/LDProperties", .minSize = {475, 10}, .autoLayout = true,
                   .canBeDuplicated = false)
public:
    struct LDProperty {
        std::string m_propertyName;
        int32_t m_connectionPortIndex = 0;  // index of the property's port
        bool m_hidden = false;
        int32_t m_defaultIntValue = 0;
        float m_defaultFloatValue = 0;
        bool m_defaultBoolValue = false;
        Vector2 m_defaultVector2Value{0, 0};

        LDProperty() = default;
        explicit LDProperty(int32_t connectionPortIndex) : m_connectionPortIndex(connectionPortIndex) {}

        RT_FIELDS(m_propertyName, m_connectionPortIndex, m_hidden, m_defaultIntValue, m_defaultFloatValue,
                  m_defaultBoolValue, m_defaultVector2Value)
    };

    std::vector<LDProperty> m_LDProperties;

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_LDProperties", m_LDProperties);
    }
};

// Runs its flow once per target, with that target on its output.
class ObjectsIteratorNode : public ActivityNode {
    CARDMODEL_NODE(ObjectsIteratorNode, ActivityNode, .title = "Objects iterator",
                   .menuPath = "Utils/Objects iterator", .minSize = {175, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_targetsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_targetsInput = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_targetOutputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_targetOutput = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_onIterateOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    // The label of the targets input while nothing is connected.
    virtual std::string m_AlternateTargetText() const { return "Target: (missing)"; }

    void InitValueConnectionKnobs() override {
        if (m_targetOutputKnob) m_targetOutputKnob->SetValue(m_targetOutput);
    }

    template <class V>
    void Reflect(V& v) {
        ActivityNode::Reflect(v);
        v("m_targetsInputKnob", m_targetsInputKnob, In("Object(s)", "Target(s)"));
        v("m_targetsInput", m_targetsInput);
        v("m_targetOutputKnob", m_targetOutputKnob, Out("Object(s)", "Target"));
        v("m_targetOutput", m_targetOutput);
        v("m_onIterateOutputKnob", m_onIterateOutputKnob, Out("Flow", "OnIterate"));
    }
};

class CardPlayedVisualNode : public ActivityNode {
    CARDMODEL_NODE(CardPlayedVisualNode, ActivityNode, .title = "Card played visual",
                   .menuPath = "Visual Feedback/Card played visual", .minSize = {200, 10}, .autoLayout = true)
public:
    ValueField<BoolValue> m_hideVisual = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_removeChargeVisuals = MakeValue<BoolValue>(false);
    ValueField<IntValue> m_chargeVisualsToRemove = MakeValue<IntValue>(1);

    template <class V>
    void Reflect(V& v) {
        ActivityNode::Reflect(v);
        v("m_hideVisual", m_hideVisual);
        v("m_removeChargeVisuals", m_removeChargeVisuals);
        v("m_chargeVisualsToRemove", m_chargeVisualsToRemove);
    }
};

}  // namespace ProjectVantor::CardModel
