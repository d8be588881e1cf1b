/*
 * Keeps a graph of nodes consistent after loading and passes the other work on. Validate repairs
 * the graph in a fixed order: broken list entries, then ports, then connections, and last the
 * subclass's own step. Evaluation goes to the installed Traversal, JSON to CanvasDocument and
 * cloning to CanvasSaveManager.
 */
#include "cardmodel/graph/NodeCanvas.h"

#include "Log.h"
#include "cardmodel/graph/CanvasDocument.h"
#include "cardmodel/graph/CanvasSaveManager.h"
#include "cardmodel/graph/NodeFramework.h"

namespace ProjectVantor::CardModel {
namespace {

constexpr const char* kBrokenEntriesAdvice =
    ". Find the nodes that appear in the inspector but not in the card editor and check that the meta files "
    "of "
    "the scripts for the nodes was not changed by mistake (this usually happen when the guid for the script "
    "of "
    "the node and the guid saved in the card asset became different)";

template <class List, class IsBroken>
void DropBroken(const NodeCanvas& canvas, List& list, const char* listName, IsBroken isBroken) {
    // erase_if returns how many entries it removed, so a list gets a single warning with the
    // total, and none when nothing was broken.
    const auto broken = std::erase_if(list, isBroken);
    if (broken == 0) return;
    rt::Log::Warning("NodeCanvas '" + canvas.GetName() + "' contained " + std::to_string(broken) +
                     " broken (null) " + listName + kBrokenEntriesAdvice);
}

}  // namespace

const rt::TypeInfo& NodeCanvas::StaticType() {
    static const rt::TypeInfo type =
        rt::MakeTypeInfo("ProjectVantor.CardModel.NodeCanvas", &rt::ScriptableObject::StaticType(),
                         &rt::detail::CreateOf<NodeCanvas>);
    return type;
}

void NodeCanvas::AcceptFields(FieldVisitor& visitor) {
    FieldSink sink(visitor);
    Reflect(sink);
}

NodeCanvas::NodeCanvas() = default;

// Nodes go before the traversal that points at the canvas; ports die with their nodes.
NodeCanvas::~NodeCanvas() {
    nodes.clear();
    Traversal.reset();
}

void NodeCanvas::Validate() {
    NodeFramework::CheckInit(false);
    DropBroken(*this, groups, "groups", [](const rt::Json& j) { return j.is_null(); });
    DropBroken(*this, texts, "texts", [](const rt::Json& j) { return j.is_null(); });
    // Null nodes must be gone before the loop below, which dereferences every entry.
    DropBroken(*this, nodes.items(), "nodes", [](const std::unique_ptr<Node>& n) { return !n; });

    for (auto& node : nodes) {
        // Ports are rebuilt first because the checks below run over connectionPorts, which is
        // empty or out of date until then.
        node->UpdateConnectionPorts();
        for (ConnectionPort* port : node->connectionPorts) {
            if (!port->body) {
                port->body.Reset(node.get());
                rt::Log::Error("Port " + port->GetName() + " has no node body assigned! Fixed!");
            }
            // Only connections whose far port no longer resolves are removed; the order of the
            // others is kept.
            const auto removed = std::erase_if(port->_connections, [](const auto& c) { return !c; });
            if (removed > 0)
                rt::Log::Warning("Removed " + std::to_string(removed) +
                                 " broken (null) connections from node " + node->GetName() +
                                 "! Automatically fixed!");
        }
    }
    // Runs after the repairs, so an override finds no null nodes and up-to-date port lists.
    ValidateSelf();
}

void NodeCanvas::TraverseAll() {
    if (Traversal) Traversal->TraverseAll();
}

void NodeCanvas::OnNodeChange(Node* node) {
    if (Traversal && node) Traversal->OnChange(node);
}

std::string NodeCanvas::DisplayName() const {
    return GetName() + " (" + GetType().fullName + ")";
}

void NodeCanvas::ReadJson(const rt::Json& json, rt::JsonReadContext& context) {
    CanvasDocument::Read(*this, json, context);
}

void NodeCanvas::WriteJson(rt::Json& json, rt::JsonWriteContext& context) const {
    CanvasDocument::Write(*this, json, context);
}

rt::Object* NodeCanvas::CloneRaw() const {
    // release gives up the smart pointer's ownership, so the caller must delete the returned copy.
    return CanvasSaveManager::CreateWorkingCopy(this, false).release();
}

}  // namespace ProjectVantor::CardModel
