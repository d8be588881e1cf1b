// The registry of node kinds by ID: what stored graphs name their nodes by. Filled once at start-up by the
// card model's registration function; a kind registers with NodeTypes::Register<Kind>().
// Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cardmodel/graph/Node.h"

namespace ProjectVantor::CardModel {

class NodeTypes {
public:
    template <class T>
    static bool Register() {
        return Register(T::StaticKind());
    }
    // Registering the same kind twice is harmless; a second kind under a known ID is refused with an error,
    // and so is an abstract kind.
    static bool Register(const NodeKind& kind);

    static const NodeKind* Find(std::string_view id);
    // A new node of the kind, named after its ID; none for an unknown ID.
    static std::unique_ptr<Node> Create(std::string_view id);
    static std::vector<const NodeKind*> All();
};

}  // namespace ProjectVantor::CardModel
