/*
 * Fills the type registry with the card model's assets, connections and node kinds, then installs
 * the resource loaders. The node kinds come from the framework's set-up, which has to run before
 * they are listed.
 */
#include "cardmodel/CardModelRegistration.h"

#include "TypeInfo.h"
#include "cardmodel/AIConfig.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/Hero.h"
#include "cardmodel/graph/NodeFramework.h"
#include "cardmodel/graph/NodeTypes.h"
#include "cardmodel/nodes/CatalogueRegistration.h"

namespace ProjectVantor::CardModel {

void RegisterCardModelNodeKinds() {
    NodeTypes::Register<CardInfoNode>();
    NodeTypes::Register<TaggedValuesNode>();
    RegisterCatalogueNodeKinds();
}

void RegisterCardModelTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a nested call returns at once instead of registering twice.
    registered = true;
    // Must precede the loop over NodeTypes::All() below, or kinds added by the set-up would be
    // absent from the type registry.
    NodeFramework::CheckInit(false);
    for (const rt::TypeInfo* type :
         {&NodeCanvas::StaticType(), &Card::StaticType(), &Hero::StaticType(),
          &DataModel::AI::AIConfig::StaticType(), &DataModel::AI::AICardPlayLocation::StaticType(),
          &Node::StaticType(), &ConnectionPort::StaticType(), &ConnectionKnob::StaticType(),
          &ValueConnectionKnob::StaticType()})
        rt::TypeRegistry::Register(*type);
    for (const NodeKind* kind : NodeTypes::All()) rt::TypeRegistry::Register(*kind->type);
    CardModelAssets::RegisterResourceLoaders();
}

}  // namespace ProjectVantor::CardModel
