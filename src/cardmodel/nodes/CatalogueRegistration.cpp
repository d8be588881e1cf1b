/*
 * Fills the NodeTypes registry with the node kinds of the catalogue, one template call for each
 * kind. The includes bring in the class definitions that those calls name, so a new kind needs its
 * header here as well as a line in the function. The calls run straight through with no condition,
 * and no result is looked at. No kind is listed twice, and the work happens when the function is
 * called, not at program load.
 */
#include "cardmodel/nodes/CatalogueRegistration.h"

#include "cardmodel/graph/NodeTypes.h"
#include "cardmodel/nodes/AIConfigNode.h"
#include "cardmodel/nodes/BehaviourNodes.h"
#include "cardmodel/nodes/EffectNodes.h"
#include "cardmodel/nodes/EnvironmentNodes.h"
#include "cardmodel/nodes/LogicNodes.h"
#include "cardmodel/nodes/ObjectNodes.h"
#include "cardmodel/nodes/ProcessingNodes.h"
#include "cardmodel/nodes/StorageNodes.h"
#include "cardmodel/nodes/TriggerNodes.h"
#include "cardmodel/nodes/UtilityNodes.h"
#include "cardmodel/targeting/InteractionNodes.h"

namespace ProjectVantor::CardModel {

// Has to run before code that expects to find these kinds in NodeTypes. Nothing in the body guards
// against a second call, so a caller should not count on this function to skip work already done.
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
    // HomingTrajectoryNode uses this class's GroundedStatus enum, but that is a compile-time tie
    // through the header; it does not depend on this call coming before the homing one.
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
    // The behaviour kinds start here and cover the concrete classes of BehaviourNodes.h. Their
    // shared parent MovementActivityNode is not listed, and neither are ActivityNode and
    // UpdatableActivityNode: they serve as bases only.
    NodeTypes::Register<FollowPathNode>();
    NodeTypes::Register<FollowTrajectoryNode>();
    NodeTypes::Register<HomingTrajectoryNode>();
    NodeTypes::Register<PatrolOnPlatformNode>();
    NodeTypes::Register<RotateAroundNode>();
    NodeTypes::Register<StickToObjectNode>();
    NodeTypes::Register<TeleportNode>();

    // Effect, Effect/Boss; Logic, Processing, Storage; Environment Action; A.I.
    NodeTypes::Register<AnimationEffectNode>();
    NodeTypes::Register<APEffectNode>();
    NodeTypes::Register<BossCH3PartDamagingEffectNode>();
    NodeTypes::Register<BossCH3QuadSwitchEffectNode>();
    NodeTypes::Register<BossCH3WeaponActionsNode>();
    NodeTypes::Register<FlipEffectNode>();
    NodeTypes::Register<FlipPatrolEffectNode>();
    NodeTypes::Register<ForceEffectNode>();
    NodeTypes::Register<FxBehaviourEffectNode>();
    NodeTypes::Register<HPEffectNode>();
    NodeTypes::Register<HitboxEffectNode>();
    NodeTypes::Register<IkEffectNode>();
    NodeTypes::Register<KinematicMoveNode>();
    NodeTypes::Register<LookAtEffectNode>();
    NodeTypes::Register<ManaEffectNode>();
    NodeTypes::Register<PropertiesEffectNode>();
    NodeTypes::Register<SpineEventNode>();
    NodeTypes::Register<StunEffectNode>();
    NodeTypes::Register<TimeScaleEffectNode>();
    NodeTypes::Register<LocalConditionNode>();
    NodeTypes::Register<GlobalCounterNode>();
    NodeTypes::Register<LocalCounterNode>();
    // This kind is qualified with CardModels, ending in s, which is not the CardModel namespace
    // that encloses this function. Without the qualifier the name would be looked up from
    // CardModel outwards and would not refer to the same class.
    NodeTypes::Register<CardModels::ValueStorageNode>();
    NodeTypes::Register<AimTrajectoryNode>();
    NodeTypes::Register<CustomValueNode>();
    NodeTypes::Register<DirectionalTrajectoryNode>();
    NodeTypes::Register<PathComputingNode>();
    NodeTypes::Register<PositionComparisonNode>();
    NodeTypes::Register<RandomValueNode>();
    NodeTypes::Register<Vector2SplitterNode>();
    NodeTypes::Register<Vector2UnifierNode>();
    NodeTypes::Register<AdditionSubtractionNode>();
    NodeTypes::Register<IndexValueChooserNode>();
    NodeTypes::Register<MagnitudeNode>();
    NodeTypes::Register<MultiplyNode>();
    NodeTypes::Register<NormalizeNode>();
    NodeTypes::Register<ProjectNode>();
    NodeTypes::Register<StreamCurvePointsGeneratorNode>();
    NodeTypes::Register<CardSpawnerNode>();
    NodeTypes::Register<CollectScoringPointsNode>();
    NodeTypes::Register<CollectibleNode>();
    NodeTypes::Register<EnableCannonTriggerAreasNode>();
    NodeTypes::Register<EnableGoalZonesNode>();
    NodeTypes::Register<EnableNoActionAreasNode>();
    NodeTypes::Register<EnablePlatforms2DNode>();
    NodeTypes::Register<GameOverNode>();
    NodeTypes::Register<GrabKeyNode>();
    NodeTypes::Register<RemoveCannonTriggerAreasNode>();
    NodeTypes::Register<RemoveFogBlockerNode>();
    NodeTypes::Register<RemoveGoalZonesNode>();
    NodeTypes::Register<RemoveNoActionAreasNode>();
    NodeTypes::Register<RemovePlatforms2DNode>();
    NodeTypes::Register<ToggleStreamNode>();
    // Derives directly from ActivityNode and comes from its own header, so it is neither an effect
    // nor an environment kind in spite of its place at the end of this run.
    NodeTypes::Register<AIConfigNode>();
}

}  // namespace ProjectVantor::CardModel
