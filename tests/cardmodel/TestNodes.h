// Node kinds for the card-model tests: a constant source, an adder, and kinds that fail, block, recurse
// or carry flow. Each records its calculations in CalculationLog.
#pragma once

#include <string>
#include <vector>

#include "cardmodel/CalculateOutputNode.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/graph/NodeTypes.h"
#include "cardmodel/values/AreaValue.h"
#include "cardmodel/values/KnobValues.h"

namespace CardModelTests {

using namespace ProjectVantor::CardModel;

// The static in an inline function is one list for every source file that includes this header.
// Nothing here empties it, so a test that compares the log has to clear it first.
inline std::vector<std::string>& CalculationLog() {
    static std::vector<std::string> log;
    return log;
}

// An Int constant bound to its output; an optional Int input feeds the constant.
class ConstantNode : public CalculateOutputNode {
    CARDMODEL_NODE_KIND(ConstantNode, CalculateOutputNode, "Tests.ConstantNode", .title = "Constant")
public:
    // Knob fields start null and receive their ports from the declarations in Reflect. Calculate
    // uses the output without a null check, so the node needs its ports before it runs.
    ValueConnectionKnob* m_valueInputKnob = nullptr;
    ValueField<IntValue> m_value = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_valueOutputKnob = nullptr;

    // Puts the constant on the output before any calculation, so a node downstream can read it
    // without this one having run.
    void InitValueConnectionKnobs() override { m_valueOutputKnob->SetValue(m_value); }
    bool Calculate() override {
        CalculationLog().push_back(GetName());
        // The input is fetched first, so the output receives the refreshed constant and not the
        // previous one.
        m_value->FetchConstantValue(m_valueInputKnob, nullptr);
        m_valueOutputKnob->SetValue(m_value);
        return true;
    }
    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        // The strings are the field names in a stored document, so renaming one cuts off saved
        // graphs unless a FormerName is given. In and Out also give the port its value type and
        // name, and connection errors are reported under that name.
        v("m_valueInputKnob", m_valueInputKnob, In("Int", "In"));
        v("m_value", m_value);
        v("m_valueOutputKnob", m_valueOutputKnob, Out("Int", "Value"));
    }
};

// Sums two Int inputs into its output.
class AddNode : public CalculateOutputNode {
    CARDMODEL_NODE_KIND(AddNode, CalculateOutputNode, "Tests.AddNode")
public:
    ValueConnectionKnob* m_aInputKnob = nullptr;
    ValueField<IntValue> m_a = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_bInputKnob = nullptr;
    ValueField<IntValue> m_b = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_sumOutputKnob = nullptr;
    ValueField<IntValue> m_sum = MakeValue<IntValue>(0);
    // Exists for flow connections only; Calculate does not write it.
    ValueConnectionKnob* m_flowOutputKnob = nullptr;

    bool Calculate() override {
        CalculationLog().push_back(GetName());
        // Both operands are refreshed before the sum is taken: with 5 on each input the result is
        // 10.
        m_a->FetchConstantValue(m_aInputKnob, nullptr);
        m_b->FetchConstantValue(m_bInputKnob, nullptr);
        m_sum->SetValue(m_a->GetValue() + m_b->GetValue());
        m_sumOutputKnob->SetValue(m_sum);
        return true;
    }
    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_aInputKnob", m_aInputKnob, In("Int", "A"));
        v("m_a", m_a);
        v("m_bInputKnob", m_bInputKnob, In("Int", "B"));
        v("m_b", m_b);
        v("m_sumOutputKnob", m_sumOutputKnob, Out("Int", "Sum").Multi());
        v("m_sum", m_sum);
        v("m_flowOutputKnob", m_flowOutputKnob, Out("Flow", "Then"));
    }
};

// Takes a flow input and never finishes calculating when told so.
class FlowNode : public CalculateOutputNode {
    CARDMODEL_NODE_KIND(FlowNode, CalculateOutputNode, "Tests.FlowNode")
public:
    ValueConnectionKnob* m_flowInputKnob = nullptr;
    ValueConnectionKnob* m_intInputKnob = nullptr;
    ValueField<IntValue> m_int = MakeValue<IntValue>(0);
    // Set from test code; Reflect does not list it, so a document cannot carry it.
    bool fails = false;

    bool Calculate() override {
        CalculationLog().push_back(GetName());
        m_int->FetchConstantValue(m_intInputKnob, nullptr);
        // A failing run has still logged its name and fetched its input; only the result differs.
        return !fails;
    }
    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_flowInputKnob", m_flowInputKnob, In("Flow", "Start").Multi().Left(10).Trigger(1));
        v("m_intInputKnob", m_intInputKnob, In("Int"));
        v("m_int", m_int);
    }
};

// Adds like AddNode; what differs is the blockCalculation flag of its kind.
class BlockingNode : public AddNode {
    CARDMODEL_NODE_KIND(BlockingNode, AddNode, "Tests.BlockingNode", .blockCalculation = true)
public:
    template <class V>
    void Reflect(V& v) {
        AddNode::Reflect(v);
    }
};

// Allows recursion, like the activity kinds.
class RecursiveNode : public AddNode {
    CARDMODEL_NODE_KIND(RecursiveNode, AddNode, "Tests.RecursiveNode", .allowRecursion = true)
public:
    template <class V>
    void Reflect(V& v) {
        AddNode::Reflect(v);
    }
};

// Refers to assets outside the graph and owns one asset that a working copy must clone.
class ConfigNode : public CalculateOutputNode {
    CARDMODEL_NODE_KIND(ConfigNode, CalculateOutputNode, "Tests.ConfigNode")
public:
    // Here the configuration is held inside a value, in m_direct by plain reference. A document
    // gives both as the asset's unique id.
    ValueField<ObjectConfigValue> m_config = MakeValue<ObjectConfigValue>();
    rt::Ref<ObjectConfig> m_direct;
    ValueField<AreaValue> m_area = MakeValue<AreaValue>();
    std::vector<ValueField<FloatValue>> m_times;
    int m_count = 0;
    rt::Ref<rt::ScriptableObject> m_owned;

    // The same asset is listed twice, so a caller has to cope with duplicates, and with two nulls
    // while m_owned is unset.
    std::vector<rt::Object*> GetOwnedAssets() override { return {m_owned.Get(), m_owned.Get()}; }
    void CopyOwnedAssets(const ReplaceFunction& replace) override {
        // The cast is unchecked: replace has to return a ScriptableObject, or null, for the one it
        // was given.
        m_owned.Reset(static_cast<rt::ScriptableObject*>(replace(m_owned.Get())));
    }
    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_config", m_config);
        v("m_direct", m_direct);
        v("m_area", m_area);
        v("m_times", m_times);
        // A document that still says "m_oldCount": 4 sets m_count to 4.
        v("m_count", m_count, FormerName{"m_oldCount"});
        v("m_owned", m_owned);
    }
};

// Fixtures call this from SetUp, so it runs again for each test in the process and has to tolerate
// kinds that are already registered.
inline void RegisterTestNodes() {
    RegisterCardModelTypes();
    NodeTypes::Register<ConstantNode>();
    NodeTypes::Register<AddNode>();
    NodeTypes::Register<FlowNode>();
    NodeTypes::Register<BlockingNode>();
    NodeTypes::Register<RecursiveNode>();
    NodeTypes::Register<ConfigNode>();
}

// Joins an output port to an input port on both ends.
inline void Connect(ConnectionPort* output, ConnectionPort* input) {
    // Appends directly, without the direction and value type checks made when a document is read.
    // Both ports must be non-null, and a second call for the same pair adds the connection again.
    output->_connections.emplace_back(input);
    input->_connections.emplace_back(output);
}

}  // namespace CardModelTests
