/*
 * Gives a node its ports and answers the questions constant evaluation asks of it.
 * UpdateConnectionPorts visits the field list, creates or refreshes one port per knob field, then
 * derives the lists by direction and by knob, on which the rest relies. DescendantsCalculated
 * looks backwards through the inputs for a feeder still to be calculated, while ClearCalculation
 * walks forwards through the outputs. That walk shares one per-thread guard, which stops it on
 * loops in the graph.
 */
#include "cardmodel/graph/Node.h"

#include <algorithm>
#include <unordered_set>

#include "Log.h"
#include "cardmodel/graph/CanvasDocument.h"
#include "cardmodel/graph/NodeCanvas.h"
#include "cardmodel/graph/NodeTypes.h"
#include "cardmodel/values/ForceValue.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {
namespace {

// The visit of the re-entry guard: one at a time per thread (evaluation runs on the main thread).
struct SearchLoop {
    // The node that opened the current visit and the only one whose End call closes it; null while
    // no visit is open.
    const Node* start = nullptr;
    std::unordered_set<const Node*> visited;
};

SearchLoop& searchLoop() {
    thread_local SearchLoop loop;
    return loop;
}

// Applies a knob declaration to a port: the declared properties replace the port's own.
void ApplyDeclaration(ConnectionPort& port, const KnobSlot& slot) {
    // The declaration lives only as long as the visit, so its string views are copied into strings
    // owned by the port.
    const KnobDeclaration& d = *slot.declaration;
    // Without a label the field's name serves: In("Float", "Delay") names the port "Delay", while
    // In("Float") on m_delayInputKnob names it "m_delayInputKnob".
    port.SetName(d.label.empty() ? std::string(slot.name) : std::string(d.label));
    port.direction = d.direction;
    port.maxConnectionCount = d.count;
    port.styleID = std::string(d.styleID);
    port.triggerNumber = d.triggerNumber;
    if (auto* knob = dynamic_cast<ConnectionKnob*>(&port)) {
        knob->side = d.side;
        knob->sidePosition = d.sidePosition;
    }
}

// How many times the node already waits in the work list. A node is appended again while already there,
// but at most once more: enough for its revisit in the same pass, and it keeps a loop of nodes waiting on
// each other from growing the list without end.
constexpr int kMaxWorkListOccurrences = 2;

}  // namespace

const rt::TypeInfo& Node::StaticType() {
    static const rt::TypeInfo type =
        rt::MakeTypeInfo("ProjectVantor.CardModel.Node", &rt::Object::StaticType(), nullptr);
    return type;
}

const NodeKind& Node::StaticKind() {
    static const NodeKind kind = [] {
        NodeKind k;
        k.id = ID;
        k.type = &StaticType();
        return k;
    }();
    return kind;
}

void Node::AcceptFields(FieldVisitor& visitor) {
    FieldSink sink(visitor);
    Reflect(sink);
}

// A node destroyed in the middle of its own visit must close it. Otherwise start would keep
// pointing at the dead node, and no later visit could open and clear the visited set.
Node::~Node() {
    if (searchLoop().start == this) StopRecursiveSearchLoop();
}

Node* Node::Create(NodeCanvas& canvas, std::string_view nodeID, Vector2 position,
                   ConnectionPort* connectingPort, bool silent, bool init) {
    std::unique_ptr<Node> node = NodeTypes::Create(nodeID);
    if (!node) {
        rt::Log::Error("No node kind registered as " + std::string(nodeID));
        return nullptr;
    }
    node->nodePosition = position;
    // Ports come first so that OnCreate can use the knobs. OnCreate runs before the node joins
    // canvas.nodes, so it can't find itself there yet.
    if (init) {
        node->UpdateConnectionPorts();
        node->OnCreate();
    }
    Node* raw = node.get();
    canvas.nodes.push_back(std::move(node));
    return raw;
}

// Only ownership and body are set here; the port shows up in the port lists after the next
// UpdateConnectionPorts.
ConnectionPort* Node::AdoptPort(std::unique_ptr<ConnectionPort> port) {
    if (!port) return nullptr;
    port->body.Reset(this);
    _ownedPorts.push_back(std::move(port));
    return _ownedPorts.back().get();
}

void Node::UpdateConnectionPorts() {
    struct Declarer final : FieldVisitor {
        Node* node;
        void Field(const FieldSlot&) override {}
        void Knob(const KnobSlot& slot) override {
            ConnectionPort* port = slot.ops->get(slot.address);
            // A port already held by the field is reused, so repeated calls keep ports and their
            // connections and create no duplicates.
            if (!port) {
                port = node->AdoptPort(slot.ops->make());
                slot.ops->set(slot.address, port);
            }
            ApplyDeclaration(*port, slot);
            node->staticConnectionPorts.push_back(port);
        }
    } declarer;
    declarer.node = this;
    staticConnectionPorts.clear();
    AcceptFields(declarer);

    std::erase(dynamicConnectionPorts, nullptr);
    connectionPorts = staticConnectionPorts;
    connectionPorts.insert(connectionPorts.end(), dynamicConnectionPorts.begin(),
                           dynamicConnectionPorts.end());

    inputPorts.clear();
    outputPorts.clear();
    connectionKnobs.clear();
    inputKnobs.clear();
    outputKnobs.clear();
    // Both loops keep the order of connectionPorts, static before dynamic. A port that is neither
    // In nor Out stays in connectionPorts alone.
    for (ConnectionPort* port : connectionPorts) {
        if (port->direction == Direction::In) inputPorts.push_back(port);
        if (port->direction == Direction::Out) outputPorts.push_back(port);
    }
    for (ConnectionPort* port : connectionPorts) {
        auto* knob = dynamic_cast<ConnectionKnob*>(port);
        if (!knob) continue;
        connectionKnobs.push_back(knob);
        if (knob->direction == Direction::In) inputKnobs.push_back(knob);
        if (knob->direction == Direction::Out) outputKnobs.push_back(knob);
    }
}

bool Node::isInput() const {
    return std::all_of(inputPorts.begin(), inputPorts.end(),
                       [](const ConnectionPort* p) { return IsConnected(p); });
}

// Classes are compared by address, so only these exact value classes match; a null type gives
// false.
bool Node::IsInvalidKnobTypeForValueCalculation(const ValueClass* type) {
    return type == &FlowValue::StaticClass() || type == &ObjectHandlesValue::StaticClass() ||
           type == &PathValue::StaticClass() || type == &TrajectoryValue::StaticClass() ||
           type == &ForceValue::StaticClass();
}

// A port that is not a value knob gives false and therefore counts as followed.
bool Node::IsNotFollowed(ConnectionPort* port) {
    auto* knob = dynamic_cast<ValueConnectionKnob*>(port);
    return knob && IsInvalidKnobTypeForValueCalculation(knob->valueType());
}

bool Node::DescendantsCalculated(std::vector<Node*>& workList) const {
    for (ConnectionPort* port : inputPorts) {
        if (IsNotFollowed(port)) continue;
        for (const auto& connection : port->connections()) {
            ConnectionPort* other = connection.Get();
            Node* feeder = other ? other->body.Get() : nullptr;
            if (!feeder || feeder->BlockCalculation() || feeder->calculated) continue;
            // The limit affects only the append; the answer is false either way. With the list A,
            // B, A, feeder A is already there twice and is not added, whereas feeder B would make
            // it A, B, A, B.
            if (std::count(workList.begin(), workList.end(), feeder) < kMaxWorkListOccurrences)
                workList.push_back(feeder);
            return false;
        }
    }
    return true;
}

// The recursive call passes false, so values are cleared one connection deep only. For A -> B ->
// C, clearing A with resetValues empties A's outputs and B's connected inputs; B and C are just
// marked, and C's inputs keep their values.
void Node::ClearCalculation(bool resetValues) {
    calculated = false;
    // Returning without End is right here: in a loop A -> B -> A the second call on A would
    // otherwise close the visit that the first one still needs.
    if (BeginRecursiveSearchLoop()) return;
    for (ConnectionPort* port : outputPorts) {
        auto* knob = dynamic_cast<ValueConnectionKnob*>(port);
        if (knob && resetValues) knob->ResetValue();
        for (const auto& connection : port->connections()) {
            ConnectionPort* other = connection.Get();
            Node* next = other ? other->body.Get() : nullptr;
            if (!next) continue;
            if (resetValues)
                if (auto* input = dynamic_cast<ValueConnectionKnob*>(other)) input->ResetValue();
            next->ClearCalculation(false);
        }
    }
    EndRecursiveSearchLoop();
}

bool Node::BeginRecursiveSearchLoop() {
    SearchLoop& loop = searchLoop();
    if (!loop.start) {
        loop.start = this;
        loop.visited.clear();
    }
    // insert reports false in second when the node was already present, hence the negation. Nodes
    // stay in the set until the whole visit ends, so one reached along two branches is expanded
    // once.
    return !loop.visited.insert(this).second;
}

void Node::EndRecursiveSearchLoop() {
    SearchLoop& loop = searchLoop();
    // For nodes further down the walk this does nothing, which keeps the visited set intact until
    // the opening node is finished.
    if (loop.start == this) StopRecursiveSearchLoop();
}

void Node::StopRecursiveSearchLoop() {
    SearchLoop& loop = searchLoop();
    loop.start = nullptr;
    loop.visited.clear();
}

void Node::ReadJson(const rt::Json& json, rt::JsonReadContext& context) {
    CanvasDocument::ReadNodeFields(*this, json, context);
}

void Node::WriteJson(rt::Json& json, rt::JsonWriteContext& context) const {
    CanvasDocument::WriteNodeFields(const_cast<Node&>(*this), json, context);
}

}  // namespace ProjectVantor::CardModel
