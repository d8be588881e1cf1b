/*
 * Moves a node canvas to and from its JSON document. Reading goes in two stages: nodes and their
 * ports are built first, while a PortTable collects port ids and the connections stored as ids;
 * LinkConnections then turns the ids into pointers once every port exists. Writing mirrors this by
 * numbering all ports before the first connection is written. Both directions walk the declared
 * members through AcceptFields with a visitor, and passing that visitor null tables limits it to
 * plain fields. Problems in a document are reported to the context, and reading carries on with
 * what is usable.
 */
#include "cardmodel/graph/CanvasDocument.h"

#include <algorithm>
#include <unordered_map>

#include "cardmodel/graph/NodeCanvas.h"
#include "cardmodel/graph/NodeTypes.h"

namespace ProjectVantor::CardModel {
namespace {

using PortId = int64_t;

// The port is recorded before its node adopts it, so linking relies on it staying at the same
// address when ownership moves.
struct PendingConnections {
    ConnectionPort* port;
    std::vector<PortId> ids;
};

// The ports of one document by their "$id", and the connections still to link.
struct PortTable {
    // The first port to claim an id keeps it; a later one with the same id is reported and cannot
    // be reached by that number.
    std::unordered_map<PortId, ConnectionPort*> byId;
    std::vector<PendingConnections> pending;
};

// Looks at one end only: that port lists other does not mean that other lists port.
bool HasConnection(const ConnectionPort& port, const ConnectionPort* other) {
    return std::any_of(port._connections.begin(), port._connections.end(),
                       [other](const auto& c) { return c.Get() == other; });
}

// The connection rules: an output joins an input of another node, and value knobs join value knobs of the
// same value class. Null when allowed, else why not.
const char* ConnectionRefusal(ConnectionPort& a, ConnectionPort& b) {
    const bool opposite = (a.direction == Direction::In && b.direction == Direction::Out) ||
                          (a.direction == Direction::Out && b.direction == Direction::In);
    if (!opposite) return "it does not join an output to an input";
    if (a.body == b.body) return "it joins two ports of one node";
    auto* va = dynamic_cast<ValueConnectionKnob*>(&a);
    auto* vb = dynamic_cast<ValueConnectionKnob*>(&b);
    // True when exactly one of the two is a value knob; two ports that are both of another kind
    // pass.
    if ((va == nullptr) != (vb == nullptr)) return "it joins a value knob to another kind of port";
    if (va && va->valueType() != vb->valueType()) return "it joins knobs of different value types";
    return nullptr;
}

void ReadPort(ConnectionPort& port, const rt::Json& json, rt::JsonReadContext& context, PortTable& table,
              std::string_view field) {
    port.ReadJson(json, context);
    if (auto name = json.find("name"); name != json.end() && name->is_string())
        port.SetName(name->get<std::string>());
    // The id is optional. A port without one can still list connections to others, but no other
    // port can name it.
    if (auto id = json.find("$id"); id != json.end()) {
        if (!id->is_number_integer()) {
            context.Error(field, "port $id is not an integer");
        } else if (!table.byId.emplace(id->get<PortId>(), &port).second) {
            context.Error(field, "port $id " + std::to_string(id->get<PortId>()) + " is used twice");
        }
    }
    auto connections = json.find("_connections");
    // A port without a list may still end up connected, because LinkConnections adds the missing
    // side when another port names this one.
    if (connections == json.end()) return;
    if (!connections->is_array()) {
        context.Error(field, "_connections is not a list");
        return;
    }
    // Drops the whole list instead of cutting it short. The port itself stays, with its id
    // registered, so links stored at the other end still reach it.
    if (connections->size() > CanvasDocument::kMaxConnectionsPerPort) {
        context.Error(field,
                      "more than " + std::to_string(CanvasDocument::kMaxConnectionsPerPort) + " connections");
        return;
    }
    PendingConnections pending{&port, {}};
    for (const auto& id : *connections) {
        if (id.is_number_integer())
            pending.ids.push_back(id.get<PortId>());
        else
            context.Error(field, "a connection is not a port $id");
    }
    table.pending.push_back(std::move(pending));
}

// Fills declared members from one JSON object. Members the document lacks keep their constructed
// values, so fields can be added without touching older documents.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const rt::Json& json, rt::JsonReadContext& context, Node* node, PortTable* ports)
        : json_(json), context_(context), node_(node), ports_(ports) {}

    void Field(const FieldSlot& slot) override {
        auto it = json_.find(slot.name);
        // The former name is tried only when the current one is absent, so the current name wins
        // if a document has both.
        if (it == json_.end() && slot.formerName) it = json_.find(slot.formerName);
        if (it != json_.end()) slot.ops->read(*it, slot.address, context_, slot.name);
    }

    void Knob(const KnobSlot& slot) override {
        // Without a node to own the port and a table to note its ids, knobs are passed over;
        // ReadCanvas and ReadNodeFields use the reader this way.
        if (!node_ || !ports_) return;
        auto it = json_.find(slot.name);
        // A knob that is missing or null leaves its slot untouched. JsonFieldWriter leaves out
        // unconnected knobs, so this is a normal case and not an error.
        if (it == json_.end() || it->is_null()) return;
        if (!it->is_object()) {
            context_.Error(slot.name, "expected a port");
            return;
        }
        std::unique_ptr<ConnectionPort> port = slot.ops->make();
        ReadPort(*port, *it, context_, *ports_, slot.name);
        // The node takes ownership, and the member slot only receives the plain pointer that
        // AdoptPort hands back.
        slot.ops->set(slot.address, node_->AdoptPort(std::move(port)));
    }

private:
    const rt::Json& json_;
    rt::JsonReadContext& context_;
    Node* node_;
    PortTable* ports_;
};

// Without a "$type" the port is a ValueConnectionKnob; Write leaves the type out in exactly that
// case, so the two defaults must stay the same.
std::unique_ptr<ConnectionPort> MakeDynamicPort(const rt::Json& json, rt::JsonReadContext& context,
                                                std::string_view field) {
    const rt::TypeInfo* type = &ValueConnectionKnob::StaticType();
    if (auto t = json.find("$type"); t != json.end()) {
        type = t->is_string() ? rt::TypeRegistry::Find(t->get<std::string>()) : nullptr;
        // The IsA test has to come before the static_cast below, which does not check the created
        // object's type. A "$type" that is not text ends here as well, as a null type.
        if (!type || !type->IsA(ConnectionPort::StaticType()) || !type->create) {
            context.Error(field, "unknown port type " + rt::DescribeJson(*t));
            return nullptr;
        }
    }
    return std::unique_ptr<ConnectionPort>(static_cast<ConnectionPort*>(type->create()));
}

void ReadNode(Node& node, const rt::Json& json, rt::JsonReadContext& context, PortTable& table,
              const std::string& where) {
    if (auto name = json.find("name"); name != json.end() && name->is_string())
        node.SetName(name->get<std::string>());
    JsonFieldReader reader(json, context, &node, &table);
    node.AcceptFields(reader);

    auto dynamic = json.find("dynamicConnectionPorts");
    if (dynamic == json.end()) return;
    if (!dynamic->is_array()) {
        context.Error(where, "dynamicConnectionPorts is not a list");
        return;
    }
    if (dynamic->size() > CanvasDocument::kMaxDynamicPortsPerNode) {
        context.Error(
            where, "more than " + std::to_string(CanvasDocument::kMaxDynamicPortsPerNode) + " dynamic ports");
        return;
    }
    // An entry that fails still adds a null, so later ports keep their index. Tagged values refer
    // to ports by that index: with entry 1 of 3 unreadable, index 2 still means the third port.
    for (size_t i = 0; i < dynamic->size(); ++i) {
        const rt::Json& entry = (*dynamic)[i];
        const std::string field = where + ".dynamicConnectionPorts[" + std::to_string(i) + "]";
        std::unique_ptr<ConnectionPort> port =
            entry.is_object() ? MakeDynamicPort(entry, context, field) : nullptr;
        if (!port) {
            // MakeDynamicPort reports its own failures, so only the case in which it was not
            // called is reported here.
            if (!entry.is_object()) context.Error(field, "expected a port");
            node.dynamicConnectionPorts.push_back(nullptr);
            continue;
        }
        ReadPort(*port, entry, context, table, field);
        node.dynamicConnectionPorts.push_back(node.AdoptPort(std::move(port)));
    }
}

// Links the stored connections, keeping each port's stored order, then adds the back-references that a
// document left out so that both ends list every connection. An id that names no port stays a broken (null)
// entry for Validate to remove.
void LinkConnections(NodeCanvas& canvas, PortTable& table, rt::JsonReadContext& context) {
    // Counts the links made from stored lists, so a connection that both ends store counts twice.
    // Back-references added later are not counted.
    size_t linked = 0;
    for (PendingConnections& p : table.pending) {
        for (PortId id : p.ids) {
            auto it = table.byId.find(id);
            if (it == table.byId.end()) {
                context.Error(p.port->GetName(), "no port with $id " + std::to_string(id));
                // The null entry holds the connection's place in the list, so the loss stays
                // visible to Validate.
                p.port->_connections.emplace_back();
                continue;
            }
            ConnectionPort* other = it->second;
            // Skips an id repeated within one list. It checks this port's list alone, so a
            // connection stored at both ends is entered at both.
            if (HasConnection(*p.port, other)) continue;
            if (const char* why = ConnectionRefusal(*p.port, *other)) {
                context.Error(p.port->GetName(),
                              "dropped the connection to port $id " + std::to_string(id) + ": " + why);
                continue;
            }
            if (++linked > CanvasDocument::kMaxConnections) {
                context.Error(
                    "nodes", "more than " + std::to_string(CanvasDocument::kMaxConnections) + " connections");
                return;
            }
            p.port->_connections.emplace_back(other);
        }
    }
    // A separate pass, because adding the other side during the first would upset stored orders.
    // If port 1 stores [2] and port 2 stores [3, 1], an early back-reference would make port 2's
    // list start with 1.
    for (PendingConnections& p : table.pending) {
        for (size_t i = 0; i < p.port->_connections.size(); ++i) {
            ConnectionPort* other = p.port->_connections[i].Get();
            if (other && !HasConnection(*other, p.port)) other->_connections.emplace_back(p.port);
        }
    }
}

// Writes declared members under the names JsonFieldReader looks up. Without an id table it writes
// fields only.
class JsonFieldWriter final : public FieldVisitor {
public:
    JsonFieldWriter(rt::Json& json, rt::JsonWriteContext& context,
                    const std::unordered_map<const ConnectionPort*, PortId>* ids)
        : json_(json), context_(context), ids_(ids) {}

    void Field(const FieldSlot& slot) override { json_[slot.name] = slot.ops->write(slot.address, context_); }

    void Knob(const KnobSlot& slot) override {
        ConnectionPort* port = slot.ops->get(slot.address);
        // Unconnected knobs are omitted; the reader then leaves the slot as the node's constructor
        // made it.
        if (!ids_ || !port || port->connections().empty()) return;
        rt::Json entry = rt::Json::object();
        WriteConnections(*port, entry);
        json_[slot.name] = std::move(entry);
    }

    // Needs the id table, so it may be called only on a writer that was given one.
    void WriteConnections(const ConnectionPort& port, rt::Json& entry) const {
        if (auto it = ids_->find(&port); it != ids_->end()) entry["$id"] = it->second;
        rt::Json list = rt::Json::array();
        for (const auto& c : port.connections())
            if (auto it = ids_->find(c.Get()); c && it != ids_->end()) list.push_back(it->second);
        entry["_connections"] = std::move(list);
    }

private:
    rt::Json& json_;
    rt::JsonWriteContext& context_;
    const std::unordered_map<const ConnectionPort*, PortId>* ids_;
};

}  // namespace

void CanvasDocument::Read(NodeCanvas& canvas, const rt::Json& json, rt::JsonReadContext& context) {
    // Cleared here as well as in ReadNodes, since a document that is not an object never gets that
    // far and must not leave old nodes behind.
    canvas.nodes.clear();
    ReadCanvas(canvas, json, context);
    if (json.is_object()) ReadNodes(canvas, json, context);
}

// Reads everything but the nodes, which it leaves alone. Groups and texts are emptied first, so
// they do not survive a document that is refused or lacks them.
void CanvasDocument::ReadCanvas(NodeCanvas& canvas, const rt::Json& json, rt::JsonReadContext& context) {
    canvas.groups.clear();
    canvas.texts.clear();
    if (!json.is_object()) {
        context.Error("", "a canvas document is a JSON object");
        return;
    }
    JsonFieldReader canvasFields(json, context, nullptr, nullptr);
    canvas.AcceptFields(canvasFields);
    for (auto [name, list] : {std::pair{"groups", &canvas.groups}, std::pair{"texts", &canvas.texts}}) {
        auto it = json.find(name);
        if (it == json.end()) continue;
        if (it->is_array())
            list->assign(it->begin(), it->end());
        else
            context.Error(name, "expected a list");
    }
}

void CanvasDocument::ReadNodes(NodeCanvas& canvas, const rt::Json& json, rt::JsonReadContext& context) {
    canvas.nodes.clear();
    auto nodes = json.find("nodes");
    if (nodes == json.end()) return;
    if (!nodes->is_array()) {
        context.Error("nodes", "expected a list");
        return;
    }
    if (nodes->size() > kMaxNodes) {
        context.Error("nodes", "more than " + std::to_string(kMaxNodes) + " nodes");
        return;
    }
    // One table for the whole canvas: port ids are unique across all nodes, not just within one.
    PortTable table;
    for (size_t i = 0; i < nodes->size(); ++i) {
        const rt::Json& entry = (*nodes)[i];
        const std::string where = "nodes[" + std::to_string(i) + "]";
        // The object test comes first because the kind can be looked up only in an object.
        auto kind = entry.is_object() ? entry.find("kind") : entry.end();
        if (!entry.is_object() || kind == entry.end() || !kind->is_string()) {
            context.Error(where, "expected a node with a kind");
            // An unreadable node leaves a null in its place, so nodes[i] still matches entry i of
            // the document; code that walks the nodes has to expect nulls.
            canvas.nodes.emplace_back();
            continue;
        }
        std::unique_ptr<Node> node = NodeTypes::Create(kind->get<std::string>());
        if (!node) {
            context.Error(where, "unknown node kind " + kind->get<std::string>());
            canvas.nodes.emplace_back();
            continue;
        }
        ReadNode(*node, entry, context, table, where);
        // Declared properties (direction, connection type) first: linking checks them.
        node->UpdateConnectionPorts();
        canvas.nodes.push_back(std::move(node));
    }
    // Must follow the loop, since a connection may lead to a node further down the list.
    LinkConnections(canvas, table, context);
}

void CanvasDocument::Write(const NodeCanvas& constCanvas, rt::Json& json, rt::JsonWriteContext& context) {
    // Reading and writing share the AcceptFields walk, which is run here on a mutable canvas.
    NodeCanvas& canvas = const_cast<NodeCanvas&>(constCanvas);
    // An object passed in keeps its other members; only the keys written here are replaced.
    if (!json.is_object()) json = rt::Json::object();
    JsonFieldWriter canvasFields(json, context, nullptr);
    canvas.AcceptFields(canvasFields);
    json["groups"] = canvas.groups;
    json["texts"] = canvas.texts;

    // Ids first: a connection may name a port of a later node.
    std::unordered_map<const ConnectionPort*, PortId> ids;
    // Numbers ports from 1 in the order they are visited; emplace ignores a port already seen, so
    // it uses up no number. Ids are given afresh on each write and mean nothing outside the
    // document. Numbers may be missing from the output, because unconnected knobs get one but are
    // not written.
    struct IdAssigner final : FieldVisitor {
        std::unordered_map<const ConnectionPort*, PortId>* ids;
        void Field(const FieldSlot&) override {}
        void Knob(const KnobSlot& slot) override {
            if (ConnectionPort* port = slot.ops->get(slot.address))
                ids->emplace(port, static_cast<PortId>(ids->size() + 1));
        }
    } assigner;
    assigner.ids = &ids;
    for (auto& node : canvas.nodes) {
        if (!node) continue;
        node->AcceptFields(assigner);
        for (ConnectionPort* port : node->dynamicConnectionPorts)
            if (port) ids.emplace(port, static_cast<PortId>(ids.size() + 1));
    }

    rt::Json nodes = rt::Json::array();
    for (auto& node : canvas.nodes) {
        if (!node) {
            // Nulls are written for empty nodes, and below for empty dynamic ports, to keep the
            // positions of those that follow.
            nodes.push_back(nullptr);
            continue;
        }
        rt::Json entry = rt::Json::object();
        // ReadNodes passes this text to NodeTypes::Create, so it must be the id the kind is
        // registered under.
        entry["kind"] = node->m_GetID();
        entry["name"] = node->GetName();
        JsonFieldWriter writer(entry, context, &ids);
        node->AcceptFields(writer);
        rt::Json dynamic = rt::Json::array();
        for (ConnectionPort* port : node->dynamicConnectionPorts) {
            if (!port) {
                dynamic.push_back(nullptr);
                continue;
            }
            rt::Json p = rt::Json::object();
            if (&port->GetType() != &ValueConnectionKnob::StaticType()) p["$type"] = port->GetType().fullName;
            p["name"] = port->GetName();
            port->WriteJson(p, context);
            writer.WriteConnections(*port, p);
            dynamic.push_back(std::move(p));
        }
        if (!dynamic.empty()) entry["dynamicConnectionPorts"] = std::move(dynamic);
        nodes.push_back(std::move(entry));
    }
    json["nodes"] = std::move(nodes);
}

// Reads one node's name and plain fields in place. Knobs, dynamic ports and connections stay as
// they are, and the stored kind is not compared with the node's, so the caller has to pair them
// correctly.
void CanvasDocument::ReadNodeFields(Node& node, const rt::Json& json, rt::JsonReadContext& context) {
    if (auto name = json.find("name"); name != json.end() && name->is_string())
        node.SetName(name->get<std::string>());
    JsonFieldReader reader(json, context, nullptr, nullptr);
    node.AcceptFields(reader);
}

void CanvasDocument::WriteNodeFields(Node& node, rt::Json& json, rt::JsonWriteContext& context) {
    if (!json.is_object()) json = rt::Json::object();
    json["kind"] = node.m_GetID();
    json["name"] = node.GetName();
    // The null id table leaves out the knobs, so the result holds no connections and suits
    // ReadNodeFields.
    JsonFieldWriter writer(json, context, nullptr);
    node.AcceptFields(writer);
}

}  // namespace ProjectVantor::CardModel
