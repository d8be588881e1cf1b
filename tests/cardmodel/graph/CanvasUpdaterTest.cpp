/*
 * Builds small node graphs by hand and checks how a canvas evaluates them through its
 * CanvasUpdater: which nodes start, in what order values move, and what is reported when
 * evaluation cannot finish. TraverseAll begins at the starting nodes, while OnNodeChange begins at
 * the node it is given; both then follow value connections downstream. Results are read from the
 * nodes' value fields and from CalculationLog, the shared list of names of calculated nodes. That
 * list outlives a single evaluation, so it has to be cleared before a run whose entries are
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LogCapture.h"
#include "cardmodel/TestNodes.h"
#include "cardmodel/graph/CanvasUpdater.h"
#include "cardmodel/graph/NodeCanvas.h"

namespace CardModelTests {
namespace {

// The canvas owns the nodes, so the raw pointers returned by the helpers are valid for as long as
// the fixture's canvas lives.
class CanvasUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestNodes();
        canvas.SetName("Graph");
        // The updater belongs to the canvas and also points back at it, so the two are created as
        // a pair. Without a Traversal, the casts to CanvasUpdater further down would have nothing
        // to work on.
        canvas.Traversal = std::make_unique<CanvasUpdater>(canvas);
        // Names left by an earlier test would break the exact list comparisons.
        CalculationLog().clear();
    }

    // The cast is unchecked: it relies on T::ID being the identifier under which T was registered,
    // which is why SetUp registers the test nodes first.
    template <class T>
    T* Add(const char* name) {
        auto* node = static_cast<T*>(Node::Create(canvas, T::ID, Vector2(0, 0)));
        node->SetName(name);
        return node;
    }

    // A constant has an unconnected input, so TraverseAll does not start at it and does not
    // calculate it. InitValueConnectionKnobs therefore has to put the value on the output knob
    // here, after SetValue; otherwise the nodes fed by it would find no value.
    ConstantNode* Constant(const char* name, int value) {
        auto* node = Add<ConstantNode>(name);
        node->m_value->SetValue(value);
        node->InitValueConnectionKnobs();
        return node;
    }

    NodeCanvas canvas;
};

// The second node takes the first sum on both inputs: 5 + 7 = 12, then 12 + 12 = 24.
TEST_F(CanvasUpdaterTest, ValuesFlowInDependencyOrder) {
    auto* x = Constant("x", 5);
    auto* y = Constant("y", 7);
    auto* sum = Add<AddNode>("sum");
    auto* twice = Add<AddNode>("twice");
    Connect(x->m_valueOutputKnob, sum->m_aInputKnob);
    Connect(y->m_valueOutputKnob, sum->m_bInputKnob);
    Connect(sum->m_sumOutputKnob, twice->m_aInputKnob);
    Connect(sum->m_sumOutputKnob, twice->m_bInputKnob);

    canvas.TraverseAll();
    EXPECT_EQ(sum->m_sum->GetValue(), 12);
    EXPECT_EQ(twice->m_sum->GetValue(), 24);
    EXPECT_TRUE(canvas.Traversal->nodeCanvas == &canvas);
    // The constants' inputs are unconnected: they are not starting nodes and keep their values.
    EXPECT_EQ(CalculationLog(), (std::vector<std::string>{"sum", "twice"}));

    // A change re-evaluates only what depends on the changed node.
    CalculationLog().clear();
    y->m_value->SetValue(1);
    // Evaluation starts at y itself, so y is in the log this time although TraverseAll left it
    // out. x is not downstream and keeps 5: the sum becomes 5 + 1 = 6 and its double 12.
    canvas.OnNodeChange(y);
    EXPECT_EQ(CalculationLog(), (std::vector<std::string>{"y", "sum", "twice"}));
    EXPECT_EQ(twice->m_sum->GetValue(), 12);
}

// One connected input out of two is not enough for isInput, and neither is none out of two.
TEST_F(CanvasUpdaterTest, StartingNodesHaveEveryInputConnected) {
    auto* noInputs = Add<FlowNode>("none");
    auto* half = Add<AddNode>("half");
    auto* x = Constant("x", 1);
    Connect(x->m_valueOutputKnob, half->m_aInputKnob);
    EXPECT_FALSE(half->isInput());
    EXPECT_FALSE(noInputs->isInput());

    // A node without input ports is a starting node.
    canvas.nodes.push_back(std::make_unique<Node>());
    canvas.nodes.back()->SetName("bare");
    EXPECT_TRUE(canvas.nodes.back()->isInput());

    auto* full = Add<AddNode>("full");
    Connect(x->m_valueOutputKnob, full->m_aInputKnob);
    Connect(x->m_valueOutputKnob, full->m_bInputKnob);
    EXPECT_TRUE(full->isInput());
    canvas.TraverseAll();
    // half is absent because its second input is open, and so is the constant. full reads 1 on
    // both inputs, giving 2.
    EXPECT_EQ(CalculationLog(), std::vector<std::string>{"full"});
    EXPECT_EQ(full->m_sum->GetValue(), 2);
}

// next hangs on sum by a flow connection only; its value input comes from x, which did not change.
TEST_F(CanvasUpdaterTest, FlowConnectionsAreNotFollowed) {
    auto* x = Constant("x", 3);
    auto* sum = Add<AddNode>("sum");
    auto* next = Add<FlowNode>("next");
    Connect(sum->m_flowOutputKnob, next->m_flowInputKnob);
    Connect(x->m_valueOutputKnob, next->m_intInputKnob);

    canvas.OnNodeChange(sum);
    EXPECT_EQ(CalculationLog(), std::vector<std::string>{"sum"});
    // An empty work list shows that no node was left waiting when the evaluation ended.
    EXPECT_TRUE(canvas.Traversal && static_cast<CanvasUpdater*>(canvas.Traversal.get())->workList().empty());
}

// A diamond: a and b each give 2 + 2 = 4, and d must wait for both to give 8. Calculated after a
// alone, it would read an outdated b or show up twice in the log.
TEST_F(CanvasUpdaterTest, NodeFedByTwoChangedNodesIsCalculatedOnceAfterBoth) {
    auto* a = Add<AddNode>("a");
    auto* b = Add<AddNode>("b");
    auto* x = Constant("x", 2);
    for (auto* n : {a, b}) {
        Connect(x->m_valueOutputKnob, n->m_aInputKnob);
        Connect(x->m_valueOutputKnob, n->m_bInputKnob);
    }
    auto* d = Add<AddNode>("d");
    Connect(a->m_sumOutputKnob, d->m_aInputKnob);
    Connect(b->m_sumOutputKnob, d->m_bInputKnob);

    canvas.TraverseAll();
    EXPECT_EQ(CalculationLog(), (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(d->m_sum->GetValue(), 8);
}

TEST_F(CanvasUpdaterTest, NodesThatCannotCalculateAreReported) {
    auto* x = Constant("x", 1);
    auto* stuck = Add<FlowNode>("stuck");
    // Makes the calculation of this node fail, so it stays pending while the rest of the graph
    // goes on.
    stuck->fails = true;
    auto* sum = Add<AddNode>("sum");
    Connect(x->m_valueOutputKnob, stuck->m_intInputKnob);
    Connect(x->m_valueOutputKnob, sum->m_aInputKnob);
    Connect(x->m_valueOutputKnob, sum->m_bInputKnob);

    rt::LogCapture log;
    canvas.OnNodeChange(x);
    // Messages name the canvas by its own name followed by its full type name in parentheses.
    const std::string name = "Graph (ProjectVantor.CardModel.NodeCanvas)";
    ASSERT_EQ(log.Lines().size(), 2u);
    // One summary line with the number of blocking nodes comes first, then a line for the blocking
    // node by name.
    EXPECT_EQ(log.Lines()[0].text,
              name + ": did not complete calculation! 1 nodes block calculation from advancing!");
    EXPECT_EQ(log.Lines()[1].text, name + ": stuck blocks calculation!");
    // The failing sibling does not stop sum, which is fed by the same constant: 1 + 1 = 2.
    EXPECT_EQ(sum->m_sum->GetValue(), 2);
    EXPECT_FALSE(stuck->calculated);
}

// A dropped node differs from a failing one: it gives no warning, and what depends on it is still
// calculated.
TEST_F(CanvasUpdaterTest, BlockingNodeIsDroppedAndHoldsNothingBack) {
    auto* x = Constant("x", 4);
    auto* blocker = Add<BlockingNode>("blocker");
    auto* after = Add<AddNode>("after");
    Connect(x->m_valueOutputKnob, blocker->m_aInputKnob);
    Connect(x->m_valueOutputKnob, blocker->m_bInputKnob);
    Connect(blocker->m_sumOutputKnob, after->m_aInputKnob);
    Connect(x->m_valueOutputKnob, after->m_bInputKnob);

    rt::LogCapture log;
    canvas.TraverseAll();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(CalculationLog(), std::vector<std::string>{"after"});
    // The input fed by the blocker reads as 0, so the result is 0 + 4.
    EXPECT_EQ(after->m_sum->GetValue(), 4);  // the blocker never wrote its output
}

// Stored graphs are outside input: a loop of nodes waiting on each other must end, not hang.
TEST_F(CanvasUpdaterTest, LoopsOfWaitingNodesEndWithTheWarning) {
    // Runs once with plain nodes and once with nodes that allow recursion, since the limit on
    // repeated visits must hold for both.
    for (bool recursive : {false, true}) {
        NodeCanvas loop;
        loop.SetName("Loop");
        loop.Traversal = std::make_unique<CanvasUpdater>(loop);
        const char* kind = recursive ? RecursiveNode::ID : AddNode::ID;
        auto* a = static_cast<AddNode*>(Node::Create(loop, kind, Vector2(0, 0)));
        auto* b = static_cast<AddNode*>(Node::Create(loop, kind, Vector2(0, 0)));
        // Each node's first input waits for the other's sum, so neither can be calculated first,
        // not even the one handed to OnNodeChange.
        Connect(a->m_sumOutputKnob, b->m_aInputKnob);
        Connect(b->m_sumOutputKnob, a->m_aInputKnob);
        CalculationLog().clear();
        rt::LogCapture log;
        loop.OnNodeChange(a);
        EXPECT_TRUE(
            log.HasFragment("Loop (ProjectVantor.CardModel.NodeCanvas): did not complete calculation!"));
        EXPECT_TRUE(CalculationLog().empty());
        // With two nodes in the loop, a bound of 4 shows that the list does not grow on each trip
        // round it.
        EXPECT_LE(static_cast<CanvasUpdater*>(loop.Traversal.get())->workList().size(), 4u);
    }
}

// A blocking node ahead of other starting nodes must not end evaluation before they are reached.
TEST_F(CanvasUpdaterTest, DroppedBlockingNodeDoesNotEndEvaluationEarly) {
    auto* x = Constant("x", 4);
    auto* blocker = Add<BlockingNode>("blocker");
    auto* other = Add<AddNode>("other");
    // The element type is spelled out because the two pointers have different types, from which a
    // plain braced list cannot be deduced.
    for (auto* n : std::initializer_list<AddNode*>{blocker, other}) {
        Connect(x->m_valueOutputKnob, n->m_aInputKnob);
        Connect(x->m_valueOutputKnob, n->m_bInputKnob);
    }
    rt::LogCapture log;
    canvas.TraverseAll();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(other->m_sum->GetValue(), 8);
}

// A chain of nodes that allow recursion, each output feeding both inputs of the next: every node is
// calculated once per evaluation (not once per path to it, which doubles at every step), with the same
// results; a node fed again after a change upstream is calculated again.
TEST_F(CanvasUpdaterTest, RecursionAllowingNodesAreCalculatedOncePerChangeOfWhatFeedsThem) {
    auto* x = Constant("x", 1);
    std::vector<RecursiveNode*> chain;
    // Holds the output that feeds the next node: first the constant's, then that of the node just
    // added.
    ConnectionPort* feed = x->m_valueOutputKnob;
    for (int i = 0; i < 20; ++i) {
        auto* node = Add<RecursiveNode>(("r" + std::to_string(i)).c_str());
        Connect(feed, node->m_aInputKnob);
        Connect(feed, node->m_bInputKnob);
        feed = node->m_sumOutputKnob;
        chain.push_back(node);
    }
    canvas.OnNodeChange(x);
    // The 20 chain nodes plus x. Counted per path, the last node alone would be calculated 2^20
    // times. Each step doubles its feed, so x = 1 ends as 2^20.
    EXPECT_EQ(CalculationLog().size(), 21u);
    EXPECT_EQ(chain.back()->m_sum->GetValue(), 1 << 20);

    // Fed twice by the same changed node: the second time, its feeder is unchanged.
    CalculationLog().clear();
    x->m_value->SetValue(2);
    canvas.OnNodeChange(x);
    EXPECT_EQ(CalculationLog().size(), 21u);
    EXPECT_EQ(chain.back()->m_sum->GetValue(), 1 << 21);

    // A node fed by two changed paths still sees the later one: the sum node waits for both.
    auto* y = Constant("y", 3);
    auto* join = Add<RecursiveNode>("join");
    Connect(chain[0]->m_sumOutputKnob, join->m_aInputKnob);
    Connect(y->m_valueOutputKnob, join->m_bInputKnob);
    CalculationLog().clear();
    // The first chain node gives 2 + 2 = 4. join is a starting node and also downstream of that
    // node, yet must be logged once.
    canvas.TraverseAll();
    EXPECT_EQ(join->m_sum->GetValue(), 4 + 3);
    EXPECT_EQ(std::count(CalculationLog().begin(), CalculationLog().end(), "join"), 1);
    y->m_value->SetValue(5);
    // Only y's side is evaluated again; the 4 on the other input is kept from before.
    canvas.OnNodeChange(y);
    EXPECT_EQ(join->m_sum->GetValue(), 4 + 5);
}

}  // namespace
}  // namespace CardModelTests
