/*
 * Checks the graph data that evaluation rests on: port lists rebuilt from declarations, value
 * objects shared along connections, class checks on knob reads and writes, and the repair of
 * damaged graphs by Validate. Nodes are created in a canvas without an updater, so values move
 * only because a test writes to a knob. Misuse shows up in one of two ways, a logged line or an
 * exception, and tests capture the log just before the step they check. The tests at the end
 * address the registry of connection types directly and need no canvas.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "LogCapture.h"
#include "cardmodel/TestNodes.h"
#include "cardmodel/graph/ConnectionPortManager.h"
#include "cardmodel/graph/ConnectionTypes.h"
#include "cardmodel/graph/NodeCanvas.h"

namespace CardModelTests {
namespace {

// No Traversal is set on this canvas, so nothing is calculated behind a test's back.
class NodeGraph : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestNodes(); }

    template <class T>
    T* Add(const char* name) {
        auto* node = static_cast<T*>(Node::Create(canvas, T::ID, Vector2(0, 0)));
        node->SetName(name);
        return node;
    }

    NodeCanvas canvas;
};

// A dynamic port is added first and the lists rebuilt afterwards; the declared ports must still
// take the first places, in the order of their declaration.
TEST_F(NodeGraph, DeclaredPortsComeFirstAndTakeTheirDeclaration) {
    auto* node = Add<FlowNode>("flow");
    ConnectionPort* extra = node->AddDynamicPort("Extra", Direction::Out, "Int");
    node->UpdateConnectionPorts();

    ASSERT_EQ(node->connectionPorts.size(), 3u);
    EXPECT_EQ(node->connectionPorts[0], node->m_flowInputKnob);
    EXPECT_EQ(node->connectionPorts[1], node->m_intInputKnob);
    EXPECT_EQ(node->connectionPorts[2], extra);
    EXPECT_EQ(node->inputPorts.size(), 2u);
    EXPECT_EQ(node->outputPorts, std::vector<ConnectionPort*>{extra});
    // Only declared ports count as static, so the added one is left out here although it is in
    // connectionPorts.
    EXPECT_EQ(node->staticConnectionPorts.size(), 2u);

    ValueConnectionKnob* start = node->m_flowInputKnob;
    EXPECT_EQ(start->GetName(), "Start");
    EXPECT_EQ(start->styleID, "Flow");
    EXPECT_EQ(start->maxConnectionCount, ConnectionCount::Multi);
    EXPECT_EQ(start->side, NodeSide::Left);
    EXPECT_EQ(start->sidePosition, 10);
    EXPECT_EQ(start->triggerNumber, 1);
    EXPECT_EQ(node->m_intInputKnob->GetName(), "m_intInputKnob");  // unlabelled: named after its field

    // A rebuild keeps the port objects and puts back the declared properties.
    start->styleID = "Int";
    // Connections and node fields refer to ports by address, so a rebuild that replaced the
    // objects would leave them pointing at the old ones. The reset style also means that a change
    // made to a declared property at run time does not last beyond the next rebuild.
    node->UpdateConnectionPorts();
    EXPECT_EQ(node->m_flowInputKnob, start);
    EXPECT_EQ(start->styleID, "Flow");
}

// The comparisons are between pointers, not contents: a write to the output hands the same object
// to its connected inputs. An in-place change of that object is therefore seen at all these knobs.
TEST_F(NodeGraph, OutputAndConnectedInputsShareOneValueObject) {
    auto* source = Add<AddNode>("source");
    std::vector<ConstantNode*> sinks = {Add<ConstantNode>("a"), Add<ConstantNode>("b"),
                                        Add<ConstantNode>("c")};
    for (auto* sink : sinks) Connect(source->m_sumOutputKnob, sink->m_valueInputKnob);

    auto first = MakeValue<IntValue>(4);
    ASSERT_TRUE(source->m_sumOutputKnob->SetValue(first));
    for (auto* sink : sinks) EXPECT_EQ(sink->m_valueInputKnob->GetValue().get(), first.get());

    auto second = MakeValue<IntValue>(9);
    source->m_sumOutputKnob->SetValue(second);
    for (auto* sink : sinks) EXPECT_EQ(sink->m_valueInputKnob->GetValue().get(), second.get());

    // Writing an input does not flow back to the output.
    sinks[0]->m_valueInputKnob->SetValue(MakeValue<IntValue>(1));
    // The first sink replaced only its own pointer; output and input now differ until the output
    // is written again.
    EXPECT_EQ(source->m_sumOutputKnob->GetValue().get(), second.get());

    // Clearing the output clears its connected inputs too, including the first sink, which held a
    // value of its own.
    source->m_sumOutputKnob->ResetValue();
    for (auto* sink : sinks) EXPECT_TRUE(sink->m_valueInputKnob->IsValueNull());
}

TEST_F(NodeGraph, TypedReadsAndWritesCheckTheValueClass) {
    auto* node = Add<ConstantNode>("n");
    ValueConnectionKnob* knob = node->m_valueOutputKnob;
    rt::LogCapture log;

    // A typed write of the wrong class is refused with false and a log line, and leaves the knob
    // as it was.
    EXPECT_FALSE(knob->SetValue(MakeValue<FloatValue>(1.5f)));
    EXPECT_TRUE(log.Has("Trying to SetValue<FloatValue> for Output Type: IntValue"));
    EXPECT_TRUE(knob->IsValueNull());

    // Reading an empty knob writes a default of the read class; a base class of the knob's class reads too.
    auto read = knob->GetValue<IntValue>();
    ASSERT_NE(read, nullptr);
    // The default is stored in the knob, not just returned, so a read can turn an empty knob into
    // one with a value.
    EXPECT_EQ(knob->GetValue().get(), read.get());
    EXPECT_EQ(knob->GetValue<KnobValueWithGUI<int32_t>>().get(), read.get());

    // Reading with an unrelated class still returns an object, so the caller gets no null, but
    // that object is not the knob's: the stored value stays in place.
    auto wrong = knob->GetValue<FloatValue>();
    ASSERT_NE(wrong, nullptr);
    EXPECT_TRUE(log.Has("Trying to GetValue<FloatValue> for Output Type: IntValue"));
    EXPECT_EQ(knob->GetValue().get(), read.get());

    // Through the untyped setter null is a legal value and empties the knob.
    EXPECT_NO_THROW(knob->SetValueUntyped(nullptr));
    EXPECT_TRUE(knob->IsValueNull());
    // Unlike the typed setter, the untyped one throws on a wrong class. The exception is caught by
    // hand so that its text can be compared.
    try {
        knob->SetValueUntyped(MakeValue<BoolValue>(true));
        FAIL() << "a value of another class was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Trying to SetValue of type BoolValue for Output Type: IntValue");
    }
}

TEST_F(NodeGraph, KnobWithUnknownConnectionTypeHasNoValueClass) {
    auto* node = Add<ConstantNode>("n");
    // Adding a port with an unregistered style succeeds; the problem appears only when the value
    // class is looked up.
    ValueConnectionKnob* knob = node->AddDynamicPort("Odd", Direction::Out, "Nope");
    rt::LogCapture log;
    EXPECT_EQ(knob->valueType(), nullptr);
    EXPECT_TRUE(log.Has("No ValueConnectionType could be found or created with name 'Nope'!"));
    EXPECT_FALSE(knob->SetValue(MakeValue<IntValue>(1)));
    // The message ends with an empty type name, since there is no class to name.
    EXPECT_TRUE(log.Has("Trying to SetValue<IntValue> for Output Type: "));
    // A read still yields an object, but without a value class it is not stored, so the knob stays
    // empty afterwards.
    EXPECT_NE(knob->GetValue<IntValue>(), nullptr);
    EXPECT_TRUE(knob->IsValueNull());
}

// connections() is derived from the stored _connections list. Reading it between the changes below
// fills the cache, so that each later check would catch an outdated one.
TEST_F(NodeGraph, ConnectionCacheFollowsTheStoredList) {
    auto* source = Add<AddNode>("source");
    auto* a = Add<ConstantNode>("a");
    auto* b = Add<ConstantNode>("b");
    ValueConnectionKnob* out = source->m_sumOutputKnob;
    EXPECT_TRUE(out->connections().empty());
    EXPECT_FALSE(IsConnected(out));

    Connect(out, a->m_valueInputKnob);
    ASSERT_EQ(out->connections().size(), 1u);
    Connect(out, b->m_valueInputKnob);
    ASSERT_EQ(out->connections().size(), 2u);
    EXPECT_EQ(out->connection(1), b->m_valueInputKnob);

    // Edits the stored list directly, without Connect; the cache has to notice this as well. The
    // remaining entry moves from index 1 to index 0.
    out->_connections.erase(out->_connections.begin());
    ASSERT_EQ(out->connections().size(), 1u);
    EXPECT_EQ(out->connection(0), b->m_valueInputKnob);
    try {
        out->connection(1);
        FAIL() << "index past the end was accepted";
    } catch (const std::out_of_range& e) {
        // The text gives the index asked for and the name of the port.
        EXPECT_STREQ(e.what(), "connections[1] of 'Sum'");
    }
}

TEST_F(NodeGraph, ValidateRepairsBrokenEntriesAndKeepsTheRest) {
    canvas.SetName("Broken");
    auto* a = Add<ConstantNode>("a");
    auto* sum = Add<AddNode>("sum");
    Connect(a->m_valueOutputKnob, sum->m_aInputKnob);
    // One null goes between the two good nodes and one at the end, so removal has to cope with
    // both places without losing a neighbour.
    canvas.nodes.insert(canvas.nodes.begin() + 1, nullptr);
    canvas.nodes.emplace_back();
    sum->m_bInputKnob->_connections.emplace_back();  // a connection to a port that is gone
    sum->m_bInputKnob->_connections.emplace_back();
    ValueConnectionKnob* loose = sum->AddDynamicPort("Loose", Direction::Out, "Int");
    // Cuts the port off from its node, while the node still lists it; Validate can therefore find
    // the owner again.
    loose->body.Reset();
    canvas.groups = {rt::Json::object(), nullptr};

    rt::LogCapture log;
    canvas.Validate();

    // Appended to the messages on nodes and groups only; the repairs of connections and ports have
    // texts of their own.
    const std::string advice =
        ". Find the nodes that appear in the inspector but not in the card editor and check that the meta "
        "files of "
        "the scripts for the nodes was not changed by mistake (this usually happen when the guid for the "
        "script of "
        "the node and the guid saved in the card asset became different)";
    EXPECT_TRUE(log.Has("NodeCanvas 'Broken' contained 2 broken (null) nodes" + advice));
    EXPECT_TRUE(log.Has("NodeCanvas 'Broken' contained 1 broken (null) groups" + advice));
    EXPECT_TRUE(log.Has("Removed 2 broken (null) connections from node sum! Automatically fixed!"));
    EXPECT_TRUE(log.Has("Port Loose has no node body assigned! Fixed!"));
    // Exactly one line per kind of damage: the two null nodes share one, and so do the two null
    // connections.
    EXPECT_EQ(log.Lines().size(), 4u);

    ASSERT_EQ(canvas.nodes.size(), 2u);
    EXPECT_EQ(loose->body.Get(), sum);
    EXPECT_TRUE(sum->m_bInputKnob->connections().empty());
    // The good connection on the other input must survive the repair of its neighbour.
    ASSERT_EQ(sum->m_aInputKnob->connections().size(), 1u);
    EXPECT_EQ(sum->m_aInputKnob->connection(0), a->m_valueOutputKnob);
    EXPECT_EQ(canvas.groups.size(), 1u);

    log.Clear();
    // A second pass finds nothing left to report, which shows that the repairs were stored and not
    // just logged.
    canvas.Validate();
    EXPECT_TRUE(log.Lines().empty());
}

// For each identifier the table gives the value class and whether value calculation follows
// connections of that class. The five entries marked false are not followed, Flow among them.
TEST(ConnectionTypes, TwelveIdentifiersWithTheirValueClasses) {
    struct Case {
        const char* id;
        const ValueClass* type;
        bool followed;
    };
    const Case cases[] = {
        {"Int", &IntValue::StaticClass(), true},
        {"Float", &FloatValue::StaticClass(), true},
        {"Bool", &BoolValue::StaticClass(), true},
        {"Vector2", &Vector2Value::StaticClass(), true},
        {"Area", &AreaValue::StaticClass(), true},
        {"TargetMask", &TargetMaskValue::StaticClass(), true},
        {"ObjectConfig", &ObjectConfigValue::StaticClass(), true},
        {"Force", &ForceValue::StaticClass(), false},
        {"Object(s)", &ObjectHandlesValue::StaticClass(), false},
        {"Path", &PathValue::StaticClass(), false},
        {"Trajectory", &TrajectoryValue::StaticClass(), false},
        {"Flow", &FlowValue::StaticClass(), false},
    };
    for (const Case& c : cases) {
        const ValueConnectionType* type = ConnectionPortManager::GetValueConnectionType(c.id);
        // A missing type ends the test here, before the pointer is used.
        ASSERT_NE(type, nullptr) << c.id;
        EXPECT_EQ(type->m_identifier(), c.id);
        // Compares addresses: a value class is represented by one static object, so identity is
        // enough.
        EXPECT_EQ(&type->m_type(), c.type) << c.id;
        EXPECT_EQ(Node::IsInvalidKnobTypeForValueCalculation(c.type), !c.followed) << c.id;
    }
    EXPECT_EQ(IntConnectionType().m_color(), (rt::Color{0.8f, 1, 1, 1}));
    // The identifier stored in documents is not the class name, so it is pinned separately.
    EXPECT_EQ(std::string(ObjectConnectionType::ID), "Object(s)");
}

// Register reports a refusal by returning false and logging. The test expects Int to be registered
// already, although no fixture ran before it.
TEST(ConnectionTypes, DuplicatesAndInvalidTypesAreRefused) {
    class Invalid final : public ConnectionKnobStyle {
    public:
        const std::string& m_identifier() const override {
            static const std::string id = "Broken";
            return id;
        }
    };
    rt::LogCapture log;
    EXPECT_FALSE(ConnectionPortManager::Register(std::make_unique<IntConnectionType>()));
    EXPECT_TRUE(log.Has("Duplicate ConnectionPortStyle declaration Int!"));
    EXPECT_FALSE(ConnectionPortManager::Register(std::make_unique<Invalid>()));
    EXPECT_TRUE(log.Has("Style Broken is invalid!"));
    // A refused style must not be found afterwards, or ports could still pick it up by name.
    EXPECT_EQ(ConnectionPortManager::GetPortStyle("Broken"), nullptr);
}

}  // namespace
}  // namespace CardModelTests
