// The card model's registration: call RegisterCardModelTypes() once at start-up (it is idempotent).
#pragma once

namespace ProjectVantor::CardModel {

// Engine types by full name, node kinds by ID, connection types, and the resource loaders of cards and
// heroes.
void RegisterCardModelTypes();

// The node kinds of the card model, by ID. Every concrete kind is listed here; the framework's set-up calls
// it.
void RegisterCardModelNodeKinds();

}  // namespace ProjectVantor::CardModel
