// Node: the base of every node kind of a card graph.
//
// A node owns its ports. The static ports are those its kind declares in its field list (one per knob
// field); the dynamic ports were added to the node itself at edit time and are stored with it. The port
// lists (connectionPorts and the lists by direction and by knob) are rebuilt from both by
// UpdateConnectionPorts. The evaluation side of a node (calculated flag, readiness, clearing) is here; the
// order of calculation belongs to CanvasUpdater.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Color.h"
#include "Object.h"
#include "cardmodel/CardVector.h"
#include "cardmodel/graph/ConnectionKnob.h"
#include "cardmodel/graph/NodeFields.h"
#include "cardmodel/graph/NodeKind.h"
#include "cardmodel/graph/ValueConnectionKnob.h"

namespace ProjectVantor::CardModel {

class NodeCanvas;

// Maps an object of a source graph to its clone in a working copy; an absent object stays absent.
using ReplaceFunction = std::function<rt::Object*(rt::Object*)>;

class Node : public rt::Object {
public:
    using Super = rt::Object;
    static constexpr const char* ID = "Node";
    static const rt::TypeInfo& StaticType();
    const rt::TypeInfo& GetType() const override { return StaticType(); }
    // Node's own defaults, from which every kind inherits.
    static const NodeKind& StaticKind();
    virtual const NodeKind& Kind() const { return StaticKind(); }
    // Visits the field list (every kind's CARDMODEL_NODE declaration overrides this).
    virtual void AcceptFields(FieldVisitor& visitor);

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // Stored.
    Vector2 nodePosition{0, 0};
    Vector2 autoSize{0, 0};
    rt::Color backgroundColor = rt::Color::White();
    // Ports added to the node itself, in creation order; owned by the node. An entry is null when its
    // stored form could not be read; UpdateConnectionPorts drops such entries.
    std::vector<ConnectionPort*> dynamicConnectionPorts;

    // Rebuilt by UpdateConnectionPorts.
    std::vector<ConnectionPort*> staticConnectionPorts;
    std::vector<ConnectionPort*> connectionPorts;  // static ports, then dynamic ports
    std::vector<ConnectionPort*> inputPorts;
    std::vector<ConnectionPort*> outputPorts;
    std::vector<ConnectionKnob*> connectionKnobs;
    std::vector<ConnectionKnob*> inputKnobs;
    std::vector<ConnectionKnob*> outputKnobs;

    // Run time: set once the node has been calculated in the current evaluation.
    bool calculated = true;
    // Run time: when the node was last calculated, on one clock shared by every canvas (0: never). A node
    // whose feeders were all calculated before it has nothing new to calculate from.
    uint64_t calculationStamp = 0;

    virtual std::string m_GetID() const { return Kind().id; }
    // The kind's title, else the node's name.
    virtual std::string m_Title() const { return Kind().title ? *Kind().title : GetName(); }
    virtual Vector2 DefaultSize() const { return Kind().defaultSize; }
    virtual bool m_AutoLayout() const { return Kind().autoLayout; }
    virtual Vector2 m_MinSize() const { return Kind().minSize; }
    virtual bool AllowRecursion() const { return Kind().allowRecursion; }
    virtual bool BlockCalculation() const { return Kind().blockCalculation; }
    virtual bool ContinueOutputsCalculation() const { return Kind().continueOutputsCalculation; }
    virtual bool m_CanBeDeleted() const { return Kind().canBeDeleted; }
    virtual bool m_CanBeDuplicated() const { return Kind().canBeDuplicated; }

    virtual void OnCreate() {}
    // The node's constant-evaluation step; false when it cannot complete yet.
    virtual bool Calculate() { return true; }
    // Binds output knobs to the value fields whose values they carry (the knob and the node then share
    // the value object).
    virtual void InitValueConnectionKnobs() {}
    virtual void OnDelete() {}
    virtual void OnAddConnection(ConnectionPort* port, ConnectionPort* connection) {}
    // Further objects this node owns that a working copy must clone, and re-pointing to those clones.
    virtual std::vector<rt::Object*> GetOwnedAssets() { return {}; }
    virtual void CopyOwnedAssets(const ReplaceFunction& replace) {}
    // Puts the node's data in order before its card is saved.
    virtual void ValidatePriorToSaving() {}

    // Creates a node of the kind registered under nodeID, at position, and appends it to the canvas.
    // With init set its ports are built and OnCreate runs. None (with an error logged) for an unknown kind.
    static Node* Create(NodeCanvas& canvas, std::string_view nodeID, Vector2 position,
                        ConnectionPort* connectingPort = nullptr, bool silent = false, bool init = true);

    // Builds the static ports from the kind's declarations (a declared knob without a port gets a new one,
    // an existing one takes the declaration's properties), drops missing dynamic ports and recomputes the
    // port lists.
    void UpdateConnectionPorts();

    // Takes ownership of a port and makes this node its body.
    ConnectionPort* AdoptPort(std::unique_ptr<ConnectionPort> port);
    // A new dynamic port of class P, appended to dynamicConnectionPorts. Call UpdateConnectionPorts after.
    template <class P = ValueConnectionKnob>
    P* AddDynamicPort(std::string name, Direction direction, std::string styleID) {
        auto port = std::make_unique<P>();
        port->SetName(std::move(name));
        port->direction = direction;
        port->styleID = std::move(styleID);
        P* raw = static_cast<P*>(AdoptPort(std::move(port)));
        dynamicConnectionPorts.push_back(raw);
        return raw;
    }

    // True when every input port is connected (also when there is none).
    bool isInput() const;
    // Whether every node feeding this one through a followed connection is calculated or blocks
    // calculation; the first that is neither is appended to the work list.
    bool DescendantsCalculated(std::vector<Node*>& workList) const;
    // Marks this node and everything after it as not calculated; with resetValues also clears the values
    // carried by its outputs and the inputs they feed.
    void ClearCalculation(bool resetValues);
    // True for the value classes of connections that constant evaluation does not follow: flow, object
    // handles, paths, trajectories and forces.
    static bool IsInvalidKnobTypeForValueCalculation(const ValueClass* type);
    // True when the port is a value knob of a type that evaluation does not follow.
    static bool IsNotFollowed(ConnectionPort* port);

    // The re-entry guard of ClearCalculation. Begin returns true when this node is already being visited.
    bool BeginRecursiveSearchLoop();
    void EndRecursiveSearchLoop();
    void StopRecursiveSearchLoop();

    // The node's own fields as JSON (its ports' connections belong to the canvas document).
    void ReadJson(const rt::Json& json, rt::JsonReadContext& context) override;
    void WriteJson(rt::Json& json, rt::JsonWriteContext& context) const override;
    // Nodes are copied with their canvas only (CanvasSaveManager).
    rt::Object* CloneRaw() const override { return nullptr; }

    template <class V>
    void Reflect(V& v) {
        v("nodePosition", nodePosition);
        v("autoSize", autoSize);
        v("backgroundColor", backgroundColor);
    }

private:
    std::vector<std::unique_ptr<ConnectionPort>> _ownedPorts;
};

}  // namespace ProjectVantor::CardModel
