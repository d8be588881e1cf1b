// Registers every concrete kind of the node catalogue with NodeTypes.
#pragma once

namespace ProjectVantor::CardModel {

void RegisterCatalogueNodeKinds();

}  // namespace ProjectVantor::CardModel
