/*
 * Builds an independent copy of a canvas in two passes joined by one table that maps source
 * objects to their clones. The first pass creates the nodes, owned assets and ports and records
 * each in the table; the second copies stored fields and redirects references through it. The
 * split is needed because a port may be connected to a port of a later node, whose clone must
 * already exist when the reference is redirected.
 */
#include "cardmodel/graph/CanvasSaveManager.h"

#include <unordered_map>

#include "Log.h"
#include "cardmodel/graph/NodeFramework.h"

namespace ProjectVantor::CardModel {
namespace {

// Sources and their clones: an object already cloned reuses its clone.
class CloneTable {
public:
    bool Has(const rt::Object* source) const { return clones_.count(source) > 0; }
    void Add(const rt::Object* source, rt::Object* clone) { clones_.emplace(source, clone); }
    rt::Object* Find(const rt::Object* source) const {
        auto it = clones_.find(source);
        return it == clones_.end() ? nullptr : it->second;
    }
    // The clone of an object of the source graph; an absent object stays absent, one never cloned is an
    // error.
    rt::Object* Replace(const rt::Object* source) const {
        if (!source) return nullptr;
        if (rt::Object* clone = Find(source)) return clone;
        rt::Log::Error("[CanvasSaveManager] " + source->GetName() + " was not cloned with its canvas");
        return nullptr;
    }

private:
    std::unordered_map<const rt::Object*, rt::Object*> clones_;
};

// Clones go into the canvas copy, also those of a node's assets, so an asset listed by two owners
// is cloned once and has one owner.
void CloneOwnedAssets(const std::vector<rt::Object*>& assets, CloneTable& table, NodeCanvas& copy) {
    for (rt::Object* asset : assets) {
        if (!asset || table.Has(asset)) continue;
        std::unique_ptr<rt::Object> clone(asset->CloneRaw());
        if (!clone) {
            rt::Log::Error("[CanvasSaveManager] " + asset->GetName() + " cannot be cloned");
            continue;
        }
        // Recorded before the move below, which leaves the local pointer empty.
        table.Add(asset, clone.get());
        copy.ownedAssetCopies.push_back(std::move(clone));
    }
}

// A cloned port still names the source's body and connections until this runs. Entries are
// replaced in place, so their order and count stay; one whose target was not cloned becomes
// absent.
void RemapPort(ConnectionPort& clone, Node& body, const CloneTable& table) {
    for (auto& connection : clone._connections)
        connection.Reset(static_cast<ConnectionPort*>(table.Replace(connection.Get())));
    clone.body.Reset(&body);
}

}  // namespace

std::unique_ptr<NodeCanvas> CanvasSaveManager::CreateWorkingCopy(const NodeCanvas* canvas,
                                                                 bool editorStates) {
    if (!canvas) return nullptr;
    NodeFramework::CheckInit(false);
    // The source is changed despite the const parameter: UpdateConnectionPorts below runs on its
    // nodes.
    NodeCanvas& source = const_cast<NodeCanvas&>(*canvas);
    const rt::TypeInfo& type = source.GetType();
    std::unique_ptr<NodeCanvas> copy(type.create ? static_cast<NodeCanvas*>(type.create()) : nullptr);
    if (!copy) {
        rt::Log::Error("[CanvasSaveManager] " + type.fullName + " cannot be copied");
        return nullptr;
    }
    CloneTable table;
    auto replace = [&table](rt::Object* o) { return table.Replace(o); };
    auto mapPort = [&table](ConnectionPort* p) { return static_cast<ConnectionPort*>(table.Replace(p)); };

    table.Add(&source, copy.get());
    copy->SetName(source.GetName());
    CopyStoredFields(source, *copy, mapPort);
    copy->groups = source.groups;
    copy->texts = source.texts;
    CloneOwnedAssets(source.GetOwnedAssets(), table, *copy);

    for (auto& node : source.nodes) {
        if (!node) {
            // An empty slot keeps both node lists aligned, as the second pass pairs them by index:
            // with a null at 1, source node 2 still meets clone 2.
            copy->nodes.emplace_back();
            continue;
        }
        std::unique_ptr<Node> clone(static_cast<Node*>(node->GetType().create()));
        table.Add(node.get(), clone.get());
        CloneOwnedAssets(node->GetOwnedAssets(), table, *copy);
        node->UpdateConnectionPorts();
        for (ConnectionPort* port : node->connectionPorts) {
            if (table.Has(port)) continue;
            std::unique_ptr<ConnectionPort> portClone(static_cast<ConnectionPort*>(port->CloneRaw()));
            table.Add(port, portClone.get());
            clone->AdoptPort(std::move(portClone));
        }
        copy->nodes.push_back(std::move(clone));
    }

    // Waits for the first pass because replace finds only what the table already holds.
    copy->CopyOwnedAssets(replace);
    for (size_t i = 0; i < source.nodes.size(); ++i) {
        Node* from = source.nodes[i].get();
        Node* clone = copy->nodes[i].get();
        if (!from) continue;
        clone->SetName(from->GetName());
        CopyStoredFields(*from, *clone, mapPort);
        clone->CopyOwnedAssets(replace);
        for (ConnectionPort* port : from->staticConnectionPorts)
            if (auto* portClone = static_cast<ConnectionPort*>(table.Find(port)))
                RemapPort(*portClone, *clone, table);
        // Refilled entry for entry in the source's order; a port with no clone leaves a null, so
        // later positions hold.
        clone->dynamicConnectionPorts.clear();
        for (ConnectionPort* port : from->dynamicConnectionPorts) {
            auto* portClone = static_cast<ConnectionPort*>(table.Find(port));
            if (portClone) RemapPort(*portClone, *clone, table);
            clone->dynamicConnectionPorts.push_back(portClone);
        }
        clone->UpdateConnectionPorts();
    }
    return copy;
}

}  // namespace ProjectVantor::CardModel
