#include "cardmodel/nodes/CatalogueRegistration.h"

#include "cardmodel/graph/NodeTypes.h"
#include "cardmodel/nodes/BehaviourNodes.h"
#include "cardmodel/nodes/ObjectNodes.h"
#include "cardmodel/nodes/TriggerNodes.h"
#include "cardmodel/nodes/UtilityNodes.h"
#include "cardmodel/targeting/InteractionNodes.h"

namespace ProjectVantor::CardModel {

void RegisterCatalogueNodeKinds() {
    NodeTypes::Register<PlayAnywhereInteractionNode>();
    NodeTypes::Register<PlayAtPositionInteractionNode>();
    NodeTypes::Register<ThrowInteractionNode>();
    NodeTypes::Register<AimAtPositionInteractionNode>();
    NodeTypes::Register<DirectionInteractionNode>();
    NodeTypes::Register<PathFindingInteractionNode>();

    // Object, Utils, Visual Feedback, Trigger and Behaviour groups.
    NodeTypes::Register<DestroyObjectNode>();
    NodeTypes::Register<FetchObjectsNode>();
    NodeTypes::Register<ObjectInfoNode>();
    NodeTypes::Register<ObjectsFilterNode>();
    NodeTypes::Register<PlayerNode>();
    NodeTypes::Register<SpawnObjectNode>();
    NodeTypes::Register<StoreObjectsNode>();
    NodeTypes::Register<DebugNode>();
    NodeTypes::Register<LDPropertiesNode>();
    NodeTypes::Register<ObjectsIteratorNode>();
    NodeTypes::Register<CardPlayedVisualNode>();
    NodeTypes::Register<ObjectsDetectorNode>();
    NodeTypes::Register<OnDestroyedEventNode>();
    NodeTypes::Register<OnHealthChangedNode>();
    NodeTypes::Register<OnLandedEventNode>();
    NodeTypes::Register<OnNotGroundedEventNode>();
    NodeTypes::Register<OnPointCollectedEventNode>();
    NodeTypes::Register<OnUnderWaterStatusChangedNode>();
    NodeTypes::Register<TrajectoryEventNode>();
    NodeTypes::Register<TriggerAsNode>();
    NodeTypes::Register<LeftRightDelayNode>();
    NodeTypes::Register<RightLeftDelayNode>();
    NodeTypes::Register<TriggerRepeatNode>();
    NodeTypes::Register<TriggerSporadicNode>();
    NodeTypes::Register<FollowPathNode>();
    NodeTypes::Register<FollowTrajectoryNode>();
    NodeTypes::Register<HomingTrajectoryNode>();
    NodeTypes::Register<PatrolOnPlatformNode>();
    NodeTypes::Register<RotateAroundNode>();
    NodeTypes::Register<StickToObjectNode>();
    NodeTypes::Register<TeleportNode>();
}

}  // namespace ProjectVantor::CardModel
