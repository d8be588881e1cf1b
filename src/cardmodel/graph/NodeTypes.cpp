/*
 * Keeps the registered kinds in two views, a map by ID for lookup and a vector in registration
 * order for listing. Both hold bare pointers to the caller's NodeKind, so a kind must stay alive
 * and at the same address after Register.
 */
#include "cardmodel/graph/NodeTypes.h"

#include <map>

#include "Log.h"
#include "cardmodel/graph/NodeFramework.h"

namespace ProjectVantor::CardModel {
namespace {

struct NodeKindRegistry {
    // The transparent std::less<> lets Find search with a string_view without building a string.
    std::map<std::string, const NodeKind*, std::less<>> byId;
    std::vector<const NodeKind*> order;
};

NodeKindRegistry& nodeKinds() {
    static NodeKindRegistry* r = new NodeKindRegistry();
    return *r;
}

}  // namespace

bool NodeTypes::Register(const NodeKind& kind) {
    NodeKindRegistry& r = nodeKinds();
    if (auto it = r.byId.find(kind.id); it != r.byId.end()) {
        // Sameness is judged by address; an equal copy of a kind counts as a duplicate.
        if (it->second == &kind) return true;
        rt::Log::Error("Duplicate node kind declaration " + kind.id + "!");
        return false;
    }
    if (!kind.IsConcrete()) {
        rt::Log::Error("Node kind " + kind.id + " is abstract and cannot be registered!");
        return false;
    }
    r.byId.emplace(kind.id, &kind);
    r.order.push_back(&kind);
    return true;
}

const NodeKind* NodeTypes::Find(std::string_view id) {
    NodeFramework::CheckInit(false);
    NodeKindRegistry& r = nodeKinds();
    auto it = r.byId.find(id);
    return it == r.byId.end() ? nullptr : it->second;
}

std::unique_ptr<Node> NodeTypes::Create(std::string_view id) {
    const NodeKind* kind = Find(id);
    if (!kind) return nullptr;
    // The factory is non-null here, since Register refuses kinds without one.
    std::unique_ptr<Node> node(static_cast<Node*>(kind->type->create()));
    node->SetName(kind->id);
    return node;
}

std::vector<const NodeKind*> NodeTypes::All() {
    // Unlike Find, this does not trigger set-up, so it lists only what is registered so far.
    return nodeKinds().order;
}

}  // namespace ProjectVantor::CardModel
