/*
 * Checks CanvasSaveManager::CreateWorkingCopy, which duplicates a whole node graph. SetUp builds
 * one source with a constant, a sum and a configuration node, in that order, and the tests find a
 * copied node by the same index. The copy must have its own values, ports and connections, clone
 * the asset it owns, and go on sharing the outside configuration. Run-time state stays behind,
 * while null entries are carried over for Validate to report.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "LogCapture.h"
#include "cardmodel/TestNodes.h"
#include "cardmodel/graph/CanvasSaveManager.h"
#include "cardmodel/graph/CanvasUpdater.h"

namespace CardModelTests {
namespace {

// The two assets live outside the source canvas, held by the fixture, so a test can tell a shared
// pointer from a cloned one.
class WorkingCopy : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestNodes();
        source.SetName("Source");
        config = std::make_unique<NpcConfig>();
        owned = std::make_unique<rt::ScriptableObject>();
        owned->SetName("owned");

        constant = static_cast<ConstantNode*>(Node::Create(source, ConstantNode::ID, Vector2(1, 2)));
        constant->SetName("constant");
        constant->m_value->SetValue(6);
        sum = static_cast<AddNode*>(Node::Create(source, AddNode::ID, Vector2(3, 4)));
        sum->SetName("sum");
        Connect(constant->m_valueOutputKnob, sum->m_aInputKnob);
        Connect(constant->m_valueOutputKnob, sum->m_bInputKnob);
        extra = sum->AddDynamicPort("Extra", Direction::Out, "Int");
        // Rebuilds the port lists with the added port in them; the connection test walks these
        // lists.
        sum->UpdateConnectionPorts();
        // Leads from the sum back to the constant that feeds it. The graph thus contains a loop,
        // which copying has to get through without endless recursion.
        Connect(extra, constant->m_valueInputKnob);

        configNode = static_cast<ConfigNode*>(Node::Create(source, ConfigNode::ID, Vector2(0, 0)));
        // The same configuration is referred to in two ways, inside a value object and by a direct
        // reference; both must still lead to the original after copying.
        configNode->m_config->SetValue(rt::Ref<ObjectConfig>(config.get()));
        configNode->m_direct.Reset(config.get());
        configNode->m_area->SetValue(Area(AreaShape::RECTANGLE, 0, Vector2(2, 1), Vector2(0, 0)));
        configNode->m_times = {MakeValue<FloatValue>(0.5f), MakeValue<FloatValue>(1.5f)};
        configNode->m_owned.Reset(owned.get());
    }

    // Returns a copy that belongs to the caller and is independent of the fixture's source.
    std::unique_ptr<NodeCanvas> Copy() { return CanvasSaveManager::CreateWorkingCopy(&source, false); }

    NodeCanvas source;
    std::unique_ptr<ObjectConfig> config;
    std::unique_ptr<rt::ScriptableObject> owned;
    ConstantNode* constant = nullptr;
    AddNode* sum = nullptr;
    ValueConnectionKnob* extra = nullptr;
    ConfigNode* configNode = nullptr;
};

TEST_F(WorkingCopy, ChangesToTheCopyLeaveTheSourceAloneButShareOutsideAssets) {
    auto copy = Copy();
    ASSERT_EQ(copy->nodes.size(), 3u);
    EXPECT_EQ(copy->GetName(), "Source");
    auto* copiedConstant = dynamic_cast<ConstantNode*>(copy->nodes[0].get());
    auto* copiedConfig = dynamic_cast<ConfigNode*>(copy->nodes[2].get());
    ASSERT_TRUE(copiedConstant && copiedConfig);
    EXPECT_EQ(copiedConstant->GetName(), "constant");
    EXPECT_EQ(copiedConstant->nodePosition.x, 1);

    // Changes three forms of storage: a plain value, a field inside a stored structure, and an
    // element of a list. Had the copy shared one of these objects, the source checks below would
    // see the new number.
    copiedConstant->m_value->SetValue(99);
    copiedConfig->m_area->_constantValue.m_size = Vector2(5, 5);
    copiedConfig->m_times[1]->SetValue(9);
    EXPECT_EQ(constant->m_value->GetValue(), 6);
    EXPECT_EQ(configNode->m_area->GetValue().m_size.x, 2);
    EXPECT_EQ(configNode->m_times[1]->GetValue(), 1.5f);
    EXPECT_NE(copiedConfig->m_area.get(), configNode->m_area.get());

    // Outside assets are not duplicated, so the pointer has to be the original one.
    EXPECT_EQ(copiedConfig->m_config->GetValue().Get(), config.get());
    EXPECT_EQ(copiedConfig->m_direct.Get(), config.get());
}

TEST_F(WorkingCopy, EveryConnectionAndBodyBelongsToTheCopy) {
    auto copy = Copy();
    std::unordered_set<const ConnectionPort*> copyPorts;
    std::unordered_set<const Node*> copyNodes;
    size_t sourceConnections = 0;
    size_t copyConnections = 0;
    for (auto& node : source.nodes)
        for (ConnectionPort* port : node->connectionPorts) sourceConnections += port->connections().size();
    // All ports of the copy are collected before any connection is checked, because a connection
    // may lead to a port of a later node.
    for (auto& node : copy->nodes) {
        copyNodes.insert(node.get());
        for (ConnectionPort* port : node->connectionPorts) copyPorts.insert(port);
    }
    for (auto& node : copy->nodes) {
        for (ConnectionPort* port : node->connectionPorts) {
            EXPECT_EQ(port->body.Get(), node.get());
            for (const auto& c : port->connections()) {
                EXPECT_TRUE(copyPorts.count(c.Get())) << port->GetName();
                ++copyConnections;
            }
        }
    }
    // Equal totals catch lost connections, which the membership check alone would miss: a copy
    // without connections would pass it.
    EXPECT_EQ(copyConnections, sourceConnections);
    auto* copiedSum = static_cast<AddNode*>(copy->nodes[1].get());
    ASSERT_EQ(copiedSum->dynamicConnectionPorts.size(), 1u);
    // The added port is also a new object, with the name of its source.
    EXPECT_NE(copiedSum->dynamicConnectionPorts[0], extra);
    EXPECT_EQ(copiedSum->dynamicConnectionPorts[0]->GetName(), "Extra");
    EXPECT_EQ(copiedSum->m_aInputKnob->connection(0)->body.Get(), copy->nodes[0].get());
}

TEST_F(WorkingCopy, AnOwnedAssetListedTwiceIsClonedOnce) {
    auto copy = Copy();
    auto* copiedConfig = static_cast<ConfigNode*>(copy->nodes[2].get());
    // The copied canvas holds the clone, so the clone lives exactly as long as the canvas that
    // refers to it.
    ASSERT_EQ(copy->ownedAssetCopies.size(), 1u);
    EXPECT_EQ(copiedConfig->m_owned.Get(), copy->ownedAssetCopies[0].get());
    EXPECT_NE(copiedConfig->m_owned.Get(), owned.get());
    EXPECT_EQ(configNode->m_owned.Get(), owned.get());
}

TEST_F(WorkingCopy, NoRunTimeStateIsCarriedOver) {
    // Gives the source an updater, a cleared flag, filled knobs and dependent values, so that
    // their absence in the copy means something.
    source.Traversal = std::make_unique<CanvasUpdater>(source);
    sum->calculated = false;
    constant->InitValueConnectionKnobs();
    // The two calls differ in whether an object is given; together they fill both tables of
    // dependent values that must be empty in the copy.
    sum->m_sum->SetValue(3, 1, ObjectHandle(7u));
    sum->m_sum->SetValue(4, 2, std::nullopt);

    auto copy = Copy();
    EXPECT_EQ(copy->Traversal, nullptr);
    auto* copiedSum = static_cast<AddNode*>(copy->nodes[1].get());
    // The flag is false in the source but starts as true in the copy.
    EXPECT_TRUE(copiedSum->calculated);
    EXPECT_TRUE(copiedSum->m_aInputKnob->IsValueNull());
    EXPECT_TRUE(copiedSum->m_sum->_cardPlayCountDependentValue.empty());
    EXPECT_TRUE(copiedSum->m_sum->_cardPlayCountAndObjectDependentValue.empty());
    // Copying must not clear the knobs of the source.
    EXPECT_FALSE(sum->m_aInputKnob->IsValueNull());
    // A null source gives a null result and not an empty canvas.
    EXPECT_EQ(CanvasSaveManager::CreateWorkingCopy(nullptr, false), nullptr);
}

TEST_F(WorkingCopy, BrokenNodeEntriesStayBrokenForValidation) {
    source.nodes.insert(source.nodes.begin() + 1, nullptr);
    auto copy = Copy();
    // The null keeps its place at index 1, so the copy has the same positions as the source and
    // the loss is still reported once Validate runs.
    ASSERT_EQ(copy->nodes.size(), 4u);
    EXPECT_EQ(copy->nodes[1], nullptr);
    rt::LogCapture log;
    copy->Validate();
    EXPECT_TRUE(log.HasFragment("NodeCanvas 'Source' contained 1 broken (null) nodes"));
    EXPECT_EQ(copy->nodes.size(), 3u);
}

}  // namespace
}  // namespace CardModelTests
