/*
 * Reads canvas documents into a NodeCanvas and checks the nodes, ports, connections and errors
 * that result. Read parses the text, fills the canvas, resolves references and returns the errors;
 * Write turns a canvas back into JSON. The tests take a complete graph, a round trip through both
 * helpers, broken entries followed by Validate, and documents over the size caps. Asset ids are
 * answered from the one configuration the fixture owns.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "cardmodel/TestNodes.h"
#include "cardmodel/TestPlayerResources.h"
#include "cardmodel/graph/CanvasDocument.h"
#include "cardmodel/graph/NodeCanvas.h"

namespace CardModelTests {
namespace {

class CanvasDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestNodes(); }

    // Reads a document; the context's errors are returned.
    std::vector<std::string> Read(NodeCanvas& canvas, const std::string& text) {
        auto json = rt::ParseJson(text);
        EXPECT_TRUE(json) << text;
        rt::JsonReadContext context;
        context.resolveAsset = [this](std::string_view id, const rt::TypeInfo& type) -> rt::Object* {
            // Only "cfg-1" is known, and only when ObjectConfig is the requested type or derives
            // from it; otherwise the reference stays unresolved.
            return id == "cfg-1" && ObjectConfig::StaticType().IsA(type) ? config.get() : nullptr;
        };
        // Text that is not JSON fails the expectation above without leaving the function, so an
        // empty value is read in its place.
        canvas.ReadJson(json ? *json : rt::Json(), context);
        // Both steps run before the errors are copied out, so the list holds what either of them
        // reported.
        context.ResolveReferences();
        return context.errors;
    }

    static rt::Json Write(const NodeCanvas& canvas) {
        rt::Json json = rt::Json::object();
        rt::JsonWriteContext context;
        canvas.WriteJson(json, context);
        return json;
    }

    // The canvases are locals of the test bodies and are destroyed before this object, to which
    // their nodes refer.
    std::unique_ptr<ObjectConfig> config = Testing::MakeConfig<NpcConfig>({{"_uniqueID", "cfg-1"}});
};

// Ids may be used before they are defined: port 1 names 3 and 4 of a later node. The link between
// 1 and 3 is listed at both ends, 1 to 4 only at the output and 7 to 8 only at the dynamic port,
// so the reader has to add missing ends without doubling the first link.
constexpr const char* kGraph = R"({
  "saveName": "graph", "groups": [{"title": "g"}],
  "nodes": [
    {"kind": "ConstantNode", "name": "five", "nodePosition": {"x": 1.5, "y": -2}, "m_value": 5,
     "m_valueOutputKnob": {"$id": 1, "_connections": [3, 4]}},
    {"kind": "AddNode", "name": "sum", "m_aInputKnob": {"$id": 3, "_connections": [1]},
     "m_bInputKnob": {"$id": 4},
     "dynamicConnectionPorts": [{"$id": 7, "name": "Extra", "direction": 2, "styleID": "Int", "side": 2,
                                 "_connections": [8]}]},
    {"kind": "ConfigNode", "m_config": "cfg-1", "m_direct": "cfg-1", "m_oldCount": 4,
     "m_area": {"m_areaShape": 1, "m_size": {"x": 2, "y": 3}}, "m_times": [0.25, 2]},
    {"kind": "ConstantNode", "name": "sink", "m_valueInputKnob": {"$id": 8}}
  ]})";

TEST_F(CanvasDocumentTest, ReadsNodesPortsConnectionsAndValues) {
    NodeCanvas canvas;
    EXPECT_TRUE(Read(canvas, kGraph).empty());
    ASSERT_EQ(canvas.nodes.size(), 4u);
    EXPECT_EQ(canvas.saveName, "graph");
    EXPECT_EQ(canvas.groups.size(), 1u);

    auto* five = dynamic_cast<ConstantNode*>(canvas.nodes[0].get());
    auto* sum = dynamic_cast<AddNode*>(canvas.nodes[1].get());
    auto* cfg = dynamic_cast<ConfigNode*>(canvas.nodes[2].get());
    auto* sink = dynamic_cast<ConstantNode*>(canvas.nodes[3].get());
    // A node of another kind casts to null, and the test stops here before the pointers are used.
    ASSERT_TRUE(five && sum && cfg && sink);
    EXPECT_EQ(five->GetName(), "five");
    EXPECT_EQ(cfg->GetName(), "ConfigNode");  // no stored name: named after its kind
    EXPECT_EQ(five->nodePosition.x, 1.5f);
    EXPECT_EQ(five->m_value->GetValue(), 5);

    // Both ends list every connection, also where the document gave only one end.
    ASSERT_EQ(five->m_valueOutputKnob->connections().size(), 2u);
    // Connections keep the order of the document: index 1 is the second id, 4, which is this
    // input.
    EXPECT_EQ(five->m_valueOutputKnob->connection(1), sum->m_bInputKnob);
    ASSERT_EQ(sum->m_bInputKnob->connections().size(), 1u);
    EXPECT_EQ(sum->m_bInputKnob->connection(0), five->m_valueOutputKnob);
    ASSERT_EQ(sum->dynamicConnectionPorts.size(), 1u);
    auto* extra = dynamic_cast<ValueConnectionKnob*>(sum->dynamicConnectionPorts[0]);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->GetName(), "Extra");
    EXPECT_EQ(extra->body.Get(), sum);
    EXPECT_EQ(extra->connection(0), sink->m_valueInputKnob);
    // The sum and flow outputs declared by the kind, plus the dynamic port "Extra".
    EXPECT_EQ(sum->outputPorts.size(), 3u);

    // A static port takes its declared properties whatever was stored; unstored knobs get new ports.
    EXPECT_EQ(sum->m_aInputKnob->styleID, "Int");
    EXPECT_EQ(sum->m_aInputKnob->direction, Direction::In);
    // AddNode::Calculate writes to this knob without a null check, so it must exist although the
    // document does not mention it.
    ASSERT_NE(sum->m_sumOutputKnob, nullptr);
    EXPECT_TRUE(sum->m_sumOutputKnob->connections().empty());

    EXPECT_EQ(cfg->m_config->GetValue().Get(), config.get());
    EXPECT_EQ(cfg->m_direct.Get(), config.get());
    EXPECT_EQ(cfg->m_count, 4);  // stored under its former name
    EXPECT_EQ(cfg->m_area->GetValue().m_areaShape, AreaShape::RECTANGLE);
    EXPECT_EQ(cfg->m_area->GetValue().m_size.y, 3);
    ASSERT_EQ(cfg->m_times.size(), 2u);
    EXPECT_EQ(cfg->m_times[0]->GetValue(), 0.25f);

    // The graph evaluates as loaded: the value knob of "five" is bound, "sum" adds it twice.
    five->InitValueConnectionKnobs();
    sum->Calculate();
    EXPECT_EQ(sum->m_sum->GetValue(), 10);
}

TEST_F(CanvasDocumentTest, WritingAndReadingBackGivesTheSameDocument) {
    NodeCanvas canvas;
    ASSERT_TRUE(Read(canvas, kGraph).empty());
    rt::Json first = Write(canvas);
    NodeCanvas again;
    EXPECT_TRUE(Read(again, first.dump()).empty());
    // The comparison is between two writings and not with kGraph, which gives some links at one
    // end only and uses a former field name, so it need not match what is written.
    EXPECT_EQ(Write(again), first);
    EXPECT_EQ(first["nodes"][2]["m_config"], "cfg-1");
    EXPECT_EQ(first["nodes"][1]["dynamicConnectionPorts"][0]["name"], "Extra");
}

TEST_F(CanvasDocumentTest, BrokenEntriesAreReportedAndLeftForValidation) {
    NodeCanvas canvas;
    canvas.SetName("Broken");
    auto errors = Read(canvas, R"({"nodes": [
        {"kind": "NoSuchNode"},
        7,
        {"kind": "ConstantNode", "name": "a", "m_valueOutputKnob": {"$id": 1, "_connections": [2, 99, 3, 4]},
         "m_valueInputKnob": {"$id": 5, "_connections": [1]}},
        {"kind": "ConstantNode", "name": "b", "m_valueOutputKnob": {"$id": 2}, "m_valueInputKnob": {"$id": 3}},
        {"kind": "FlowNode", "name": "c", "m_flowInputKnob": {"$id": 4}},
        {"kind": "ConfigNode", "m_config": "missing"}
    ]})");
    // Port 1 names four ids: 2 is another output, 99 does not exist, 4 is a flow input, and 3 is
    // an Int input of b, the only one to connect without an error. Port 5 names port 1 of its own
    // node. The order of the messages is checked too.
    const std::vector<std::string> expected = {
        "nodes[0]: unknown node kind NoSuchNode",
        "nodes[1]: expected a node with a kind",
        "m_config: no asset with unique id missing",
        "In: dropped the connection to port $id 1: it joins two ports of one node",
        "Value: dropped the connection to port $id 2: it does not join an output to an input",
        "Value: no port with $id 99",
        "Value: dropped the connection to port $id 4: it joins knobs of different value types",
    };
    EXPECT_EQ(errors, expected);
    // Entries that could not be read keep their place as null nodes, so indexes still follow the
    // document and "a" is at 2.
    ASSERT_EQ(canvas.nodes.size(), 6u);
    auto* a = static_cast<ConstantNode*>(canvas.nodes[2].get());
    auto* b = static_cast<ConstantNode*>(canvas.nodes[3].get());
    // Id 99 leaves a null in the raw list, which connections() does not count; the refused links
    // to 2 and 4 leave nothing.
    EXPECT_EQ(a->m_valueOutputKnob->_connections.size(), 2u);  // the broken entry and b's input
    EXPECT_EQ(a->m_valueOutputKnob->connections().size(), 1u);
    EXPECT_EQ(b->m_valueInputKnob->connection(0), a->m_valueOutputKnob);

    rt::LogCapture log;
    // Validate removes what reading left behind: two null nodes out of six, and the null
    // connection of "a".
    canvas.Validate();
    EXPECT_TRUE(log.HasFragment("NodeCanvas 'Broken' contained 2 broken (null) nodes."));
    EXPECT_TRUE(log.Has("Removed 1 broken (null) connections from node a! Automatically fixed!"));
    EXPECT_EQ(canvas.nodes.size(), 4u);
}

TEST_F(CanvasDocumentTest, DocumentsOverTheCapsAreRefused) {
    struct Case {
        std::string text;
        std::string error;
    };
    std::string manyNodes = R"({"nodes": [)";
    // The <= writes one entry more than the cap, 2049 for a cap of 2048. The next two lists are
    // built the same way.
    for (size_t i = 0; i <= CanvasDocument::kMaxNodes; ++i) manyNodes += std::string(i ? "," : "") + "{}";
    manyNodes += "]}";
    std::string manyPorts = R"({"nodes": [{"kind": "AddNode", "dynamicConnectionPorts": [)";
    for (size_t i = 0; i <= CanvasDocument::kMaxDynamicPortsPerNode; ++i)
        manyPorts += std::string(i ? "," : "") + "{}";
    manyPorts += "]}]}";
    std::string manyConnections = R"({"nodes": [{"kind": "AddNode", "m_sumOutputKnob": {"_connections": [)";
    // Every entry names id 1, which no port here has, yet the first error has to be the count.
    for (size_t i = 0; i <= CanvasDocument::kMaxConnectionsPerPort; ++i)
        manyConnections += std::string(i ? "," : "") + "1";
    manyConnections += "]}}]}";
    // An error starts with the path of the place it concerns; for the document itself that path is
    // empty, so the line begins with the colon.
    const Case cases[] = {
        {manyNodes, "nodes: more than 2048 nodes"},
        {manyPorts, "nodes[0]: more than 256 dynamic ports"},
        {manyConnections, "m_sumOutputKnob: more than 1024 connections"},
        {R"([1, 2])", ": a canvas document is a JSON object"},
        {R"({"nodes": {"kind": "AddNode"}})", "nodes: expected a list"},
    };
    for (const Case& c : cases) {
        NodeCanvas canvas;
        auto errors = Read(canvas, c.text);
        ASSERT_FALSE(errors.empty()) << c.error;
        // Only the first error is compared, so a document may report others after it.
        EXPECT_EQ(errors.front(), c.error);
    }
    NodeCanvas capped;
    Read(capped, manyNodes);
    // Over the cap no node is kept; the list is not cut down to the first 2048.
    EXPECT_TRUE(capped.nodes.empty());
}

}  // namespace
}  // namespace CardModelTests
