#include "cardmodel/nodes/CatalogueRegistration.h"

#include "cardmodel/graph/NodeTypes.h"
#include "cardmodel/targeting/InteractionNodes.h"

namespace ProjectVantor::CardModel {

void RegisterCatalogueNodeKinds() {
    NodeTypes::Register<PlayAnywhereInteractionNode>();
    NodeTypes::Register<PlayAtPositionInteractionNode>();
    NodeTypes::Register<ThrowInteractionNode>();
    NodeTypes::Register<AimAtPositionInteractionNode>();
    NodeTypes::Register<DirectionInteractionNode>();
    NodeTypes::Register<PathFindingInteractionNode>();
}

}  // namespace ProjectVantor::CardModel
