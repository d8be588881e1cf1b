// The object kinds: they name and handle simulation objects in a card graph (the player, spawning from an
// object configuration, destroying, filtering, storing, asking for an object's information or for objects
// on another object's behalf). Object handles exist only while the game server runs the card; on the
// client these are declarations with their Calculate and output-binding steps.
#pragma once

#include <cstdint>

#include "cardmodel/CalculateOutputNode.h"
#include "cardmodel/nodes/ActivityNodes.h"
#include "cardmodel/nodes/TriggerNodes.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {

// Destroys its targets (the inherited "Target(s)" input).
class DestroyObjectNode : public BasicEffectNode {
    // The named arguments are designated initializers, which C++ requires in the order of the
    // members they set. This node leaves autoLayout out, while the other nodes in this header turn
    // it on.
    CARDMODEL_NODE(DestroyObjectNode, BasicEffectNode, .title = "Destroy", .menuPath = "Object/Destroy",
                   .minSize = {115, 10})
public:
    template <class V>
    void Reflect(V& v) {
        // The node has no fields of its own, so all it reflects comes from BasicEffectNode. A
        // field added to this class would need its own entry after this call.
        BasicEffectNode::Reflect(v);
    }
};

// The objects or position as another object (the surrogate) would see them.
class FetchObjectsNode : public CalculateOutputNode {
    CARDMODEL_NODE(FetchObjectsNode, CalculateOutputNode, .title = "Fetch as...",
                   .menuPath = "Object/Fetch as...", .minSize = {150, 10}, .autoLayout = true)
public:
    // Knob pointers start null, while the value fields beside them start with a value made by
    // MakeValue. Code that touches a knob must therefore allow for null until the knob has been
    // set, as the setup step does.
    ValueConnectionKnob* m_objectInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_object = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_vector2InputKnob = nullptr;
    ValueField<Vector2Value> m_vector2 = MakeValue<Vector2Value>(Vector2{0, 0});
    // The surrogate is held as a handle list, the same type as the objects being asked about, so
    // the type alone does not limit it to one object.
    ValueConnectionKnob* m_surrogateObjectInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_surrogateObject = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_objectOutputKnob = nullptr;
    // Separate from m_object, so writing a result does not disturb the handles that were given as
    // input. m_vector2 and m_vector2Output are split for the same reason.
    ValueField<ObjectHandlesValue> m_objectOutput = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_vector2OutputKnob = nullptr;
    ValueField<Vector2Value> m_vector2Output = MakeValue<Vector2Value>(Vector2{0, 0});

    // Hands m_objectOutput and m_vector2Output to their output knobs, skipping a knob that is
    // null. The three input values take no part. An output added to this node needs a matching
    // line there, or its knob will not receive the value.
    void InitValueConnectionKnobs() override;

    template <class V>
    void Reflect(V& v) {
        // The base fields go first, then each knob is followed by the value that belongs to it.
        // The quoted names are the keys the visitor sees, so renaming a member does not require
        // changing its key, and changing a key changes what the visitor looks for.
        CalculateOutputNode::Reflect(v);
        v("m_objectInputKnob", m_objectInputKnob, In("Object(s)", "Object(s)"));
        v("m_object", m_object);
        v("m_vector2InputKnob", m_vector2InputKnob, In("Vector2", "Vector2"));
        v("m_vector2", m_vector2);
        v("m_surrogateObjectInputKnob", m_surrogateObjectInputKnob, In("Object(s)", "Ask as"));
        v("m_surrogateObject", m_surrogateObject);
        v("m_objectOutputKnob", m_objectOutputKnob, Out("Object(s)"));
        v("m_objectOutput", m_objectOutput);
        v("m_vector2OutputKnob", m_vector2OutputKnob, Out("Vector2"));
        v("m_vector2Output", m_vector2Output);
    }
};

// Splits the facts about one object input into seven outputs, each with its own knob and value, so
// a card can connect just the ones it needs. The seven are bound together during setup and start
// from neutral values: zero vectors, health 0, not grounded and an empty spawner list.
class ObjectInfoNode : public CalculateOutputNode {
    CARDMODEL_NODE(ObjectInfoNode, CalculateOutputNode, .title = "Object info",
                   .menuPath = "Object/Object info", .minSize = {150, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_objectInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_object = MakeValue<ObjectHandlesValue>();
    // The knob's label marks this input as optional, so code that reads m_surrogateObject has to
    // cope with the default value it is given here.
    ValueConnectionKnob* m_surrogateObjectInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_surrogateObject = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_positionOutputKnob = nullptr;
    // The zero vector is a starting value and not a sign that nothing was found: an object
    // standing at (0, 0) gives the same position. The other vectors here share this ambiguity.
    ValueField<Vector2Value> m_position = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_centerOutputKnob = nullptr;
    ValueField<Vector2Value> m_center = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_directionOutputKnob = nullptr;
    ValueField<Vector2Value> m_direction = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_hitBoxHalfExtendsOutputKnob = nullptr;
    ValueField<Vector2Value> m_hitBoxHalfExtends = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_healthOutputKnob = nullptr;
    // Starts at 0, so a reader cannot tell from the number alone whether health was filled in or
    // is really zero.
    ValueField<IntValue> m_health = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_isGroundedOutputKnob = nullptr;
    ValueField<BoolValue> m_isGrounded = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_mySpawnerOutputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_mySpawner = MakeValue<ObjectHandlesValue>();

    // Must run after the output knobs have been set, because a knob that is still null is passed
    // over and does not get its value later from this step.
    void InitValueConnectionKnobs() override;

    template <class V>
    void Reflect(V& v) {
        // Seven output pairs follow the two input pairs. An output needs three things to work: its
        // fields, its entry here and its line in InitValueConnectionKnobs.
        CalculateOutputNode::Reflect(v);
        v("m_objectInputKnob", m_objectInputKnob, In("Object(s)", "Object"));
        v("m_object", m_object);
        v("m_surrogateObjectInputKnob", m_surrogateObjectInputKnob, In("Object(s)", "Ask as (optional)"));
        v("m_surrogateObject", m_surrogateObject);
        v("m_positionOutputKnob", m_positionOutputKnob, Out("Vector2", "Position"));
        v("m_position", m_position);
        v("m_centerOutputKnob", m_centerOutputKnob, Out("Vector2", "Center"));
        v("m_center", m_center);
        v("m_directionOutputKnob", m_directionOutputKnob, Out("Vector2", "Direction"));
        v("m_direction", m_direction);
        v("m_hitBoxHalfExtendsOutputKnob", m_hitBoxHalfExtendsOutputKnob,
          Out("Vector2", "Hitbox halfExtends"));
        v("m_hitBoxHalfExtends", m_hitBoxHalfExtends);
        v("m_healthOutputKnob", m_healthOutputKnob, Out("Int", "Health"));
        v("m_health", m_health);
        v("m_isGroundedOutputKnob", m_isGroundedOutputKnob, Out("Bool", "Is grounded"));
        v("m_isGrounded", m_isGrounded);
        v("m_mySpawnerOutputKnob", m_mySpawnerOutputKnob, Out("Object(s)", "My spawner"));
        v("m_mySpawner", m_mySpawner);
    }
};

// Narrows a list of objects by a set of criteria and offers the outcome as a second list plus a
// flow output. The criteria are plain settings on the node except for the mask, which can also
// come from an input and is refreshed by Calculate.
class ObjectsFilterNode : public ActivityNode {
    CARDMODEL_NODE(ObjectsFilterNode, ActivityNode, .title = "Objects filter",
                   .menuPath = "Object/Objects filter", .minSize = {200, 10}, .autoLayout = true)
public:
    // Reflect passes the mode on with the node's data, so the explicit numbers matter: swapping or
    // renumbering them could turn a Keep into an Exclude in data that holds the number.
    enum class FilterMode : int32_t { Keep = 0, Exclude = 1 };

    FilterMode m_filterMode = FilterMode::Keep;
    // The only criterion switched on by default. The Boolean criteria below start off, and the
    // grounded test starts at Any.
    ValueField<BoolValue> m_compareFilterMask = MakeValue<BoolValue>(true);
    ValueField<BoolValue> m_onlyObjectsUsingPhysics = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_onlyObjectsWithHealth = MakeValue<BoolValue>(false);
    // Uses the enumeration of ObjectsDetectorNode, so a change to its states affects this filter
    // as well as the detector.
    ObjectsDetectorNode::GroundedStatus m_groundedStatus = ObjectsDetectorNode::GroundedStatus::Any;
    ValueField<BoolValue> m_onlyObjectives = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_onlyObjectConfig = MakeValue<BoolValue>(false);
    // Starts empty and is set apart from m_onlyObjectConfig, so the flag can be true while no
    // configuration is chosen. Code that applies this criterion has to handle that combination.
    rt::Ref<ObjectConfig> m_objectConfig;
    ValueConnectionKnob* m_objectsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_objects = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_filterMaskInputKnob = nullptr;
    ValueField<TargetMaskValue> m_filterMask = MakeValue<TargetMaskValue>();  // no flag, no team, no layer
    ValueConnectionKnob* m_onFilteredOutputKnob = nullptr;
    ValueConnectionKnob* m_filteredObjectsOutputKnob = nullptr;
    // A list of its own, so the objects that went in remain available in m_objects after
    // filtering.
    ValueField<ObjectHandlesValue> m_filteredObjects = MakeValue<ObjectHandlesValue>();

    bool CanHaveDelay() const override { return false; }
    bool SaveAndRestoreState() const override { return true; }

    // Runs the base step and then fetches m_filterMask alone. It does not touch m_objects or
    // m_filteredObjects, so no filtering takes place in this call, and it returns true in every
    // case.
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        // The mode and grounded status are reflected as enumerations, the other criteria as value
        // fields or a configuration reference. m_filteredObjects is reflected too, so the visitor
        // sees the result as well as the settings.
        ActivityNode::Reflect(v);
        v("m_filterMode", m_filterMode);
        v("m_compareFilterMask", m_compareFilterMask);
        v("m_onlyObjectsUsingPhysics", m_onlyObjectsUsingPhysics);
        v("m_onlyObjectsWithHealth", m_onlyObjectsWithHealth);
        v("m_groundedStatus", m_groundedStatus);
        v("m_onlyObjectives", m_onlyObjectives);
        v("m_onlyObjectConfig", m_onlyObjectConfig);
        v("m_objectConfig", m_objectConfig);
        v("m_objectsInputKnob", m_objectsInputKnob, In("Object(s)", "Object(s)"));
        v("m_objects", m_objects);
        v("m_filterMaskInputKnob", m_filterMaskInputKnob, In("TargetMask", "Filter"));
        v("m_filterMask", m_filterMask);
        v("m_onFilteredOutputKnob", m_onFilteredOutputKnob, Out("Flow", "On filtered"));
        v("m_filteredObjectsOutputKnob", m_filteredObjectsOutputKnob, Out("Object(s)", "Filtered object(s)"));
        v("m_filteredObjects", m_filteredObjects);
    }
};

// A source node: it declares no input of its own and offers a single object list on its output.
// The list starts from an empty MakeValue call, so a reader must not assume that it already holds
// a player.
class PlayerNode : public CalculateOutputNode {
    CARDMODEL_NODE(PlayerNode, CalculateOutputNode, .title = "Player", .menuPath = "Object/Player",
                   .minSize = {110, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_playerOutputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_player = MakeValue<ObjectHandlesValue>();

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_playerOutputKnob", m_playerOutputKnob, Out("Object(s)", "Player"));
        v("m_player", m_player);
    }
};

// Spawns an object of m_objectDescription (Card lists these by name). A connected configuration input
// that carries a configuration replaces it on evaluation.
class SpawnObjectNode : public ActivityNode {
    CARDMODEL_NODE(SpawnObjectNode, ActivityNode, .title = "Spawn", .menuPath = "Object/Spawn",
                   .minSize = {175, 10}, .autoLayout = true)
public:
    // Evaluation does not read or write this reference. Only m_objectDescription changes when the
    // input supplies a configuration, so the two can differ afterwards.
    rt::Ref<ObjectConfig> m_objectDescriptionOriginal;
    rt::Ref<ObjectConfig> m_objectDescription;  // the configuration of the object to spawn
    // On by default, next to a start health of 0. Calculate fetches m_objectStartHealth without
    // looking at this flag, so the code that spawns has to decide which of the two applies.
    ValueField<BoolValue> m_startAtMaxHealth = MakeValue<BoolValue>(true);
    // Chooses between the two collider forms below. Calculate refreshes both size and radius
    // whatever this says, so switching the flag does not leave the other value out of date.
    ValueField<BoolValue> m_customColliderSizeOrRadius = MakeValue<BoolValue>(false);
    ValueField<Vector2Value> m_positionOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    // Off by default, with its own offset beside it, so m_positionOffset and
    // m_positionOffsetForLevel can hold different values and neither has to be overwritten to use
    // the other.
    ValueField<BoolValue> m_overridePositionOffsetForLevel = MakeValue<BoolValue>(false);
    ValueField<Vector2Value> m_positionOffsetForLevel = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<BoolValue> m_alignBottomPosition = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_unkillable = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_objectConfigIsOverridableByLevelCardProperty = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_objectConfigIsPvePlayerTwin = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_objectConfigInputKnob = nullptr;
    // Holds what the input delivered, apart from m_objectDescription. Calculate fetches it only
    // while the input is connected, and copies the reference across only when it is not null. For
    // example, with A stored and B on the input the node ends up with B, while an input giving
    // null leaves A.
    ValueField<ObjectConfigValue> m_objectConfigValue = MakeValue<ObjectConfigValue>();
    ValueConnectionKnob* m_spawnDurationInputKnob = nullptr;
    // The first of seven settings Calculate refreshes on each run, the others being both health
    // values, lifetime, regen, collider size and collider radius. A new setting with an input knob
    // needs its own fetch there to be refreshed in the same way.
    ValueField<FloatValue> m_spawnDuration = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_objectHealthInputKnob = nullptr;
    ValueField<IntValue> m_objectHealth = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_objectStartHealthInputKnob = nullptr;
    ValueField<IntValue> m_objectStartHealth = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_objectLifetimeInputKnob = nullptr;
    ValueField<FloatValue> m_objectLifetime = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_objectRegenInputKnob = nullptr;
    ValueField<IntValue> m_objectRegen = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_positionInputKnob = nullptr;
    // Has an input knob, yet Calculate does not fetch it, so evaluating the node leaves this value
    // as it was. The position offsets have no knob and come from the node's settings alone.
    ValueField<Vector2Value> m_position = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_customColliderSizeInputKnob = nullptr;
    ValueField<Vector2Value> m_customColliderSize = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_customColliderRadiusInputKnob = nullptr;
    ValueField<FloatValue> m_customColliderRadius = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_onPreSpawnedOutputKnob = nullptr;
    ValueConnectionKnob* m_onSpawnOutputKnob = nullptr;
    ValueConnectionKnob* m_onUnstunnedOutputKnob = nullptr;
    ValueConnectionKnob* m_gameObjectOuputKnob = nullptr;
    // Starts as a handle list with nothing passed in, and Calculate does not fill it. A reader
    // following the object output should not expect a handle merely because the node was
    // evaluated.
    ValueField<ObjectHandlesValue> m_spawnedObject = MakeValue<ObjectHandlesValue>();

    // Fetches the spawn settings; reports a node left without a configuration (every evaluation).
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        // Both configuration references are reflected, so a replacement made during evaluation is
        // visible to any later visit as m_objectDescription, with m_objectDescriptionOriginal
        // still beside it.
        ActivityNode::Reflect(v);
        v("m_objectDescriptionOriginal", m_objectDescriptionOriginal);
        v("m_objectDescription", m_objectDescription);
        v("m_startAtMaxHealth", m_startAtMaxHealth);
        v("m_customColliderSizeOrRadius", m_customColliderSizeOrRadius);
        v("m_positionOffset", m_positionOffset);
        v("m_overridePositionOffsetForLevel", m_overridePositionOffsetForLevel);
        v("m_positionOffsetForLevel", m_positionOffsetForLevel);
        v("m_alignBottomPosition", m_alignBottomPosition);
        v("m_unkillable", m_unkillable);
        v("m_objectConfigIsOverridableByLevelCardProperty", m_objectConfigIsOverridableByLevelCardProperty);
        v("m_objectConfigIsPvePlayerTwin", m_objectConfigIsPvePlayerTwin);
        v("m_objectConfigInputKnob", m_objectConfigInputKnob, In("ObjectConfig"));
        v("m_objectConfigValue", m_objectConfigValue);
        v("m_spawnDurationInputKnob", m_spawnDurationInputKnob, In("Float", "Pre-spawn duration"));
        v("m_spawnDuration", m_spawnDuration);
        v("m_objectHealthInputKnob", m_objectHealthInputKnob, In("Int", "Max health"));
        v("m_objectHealth", m_objectHealth);
        v("m_objectStartHealthInputKnob", m_objectStartHealthInputKnob, In("Int", "Start health"));
        v("m_objectStartHealth", m_objectStartHealth);
        v("m_objectLifetimeInputKnob", m_objectLifetimeInputKnob, In("Float", "Lifetime"));
        v("m_objectLifetime", m_objectLifetime);
        v("m_objectRegenInputKnob", m_objectRegenInputKnob, In("Int", "Regen time"));
        v("m_objectRegen", m_objectRegen);
        v("m_positionInputKnob", m_positionInputKnob, In("Vector2", "Position"));
        v("m_position", m_position);
        v("m_customColliderSizeInputKnob", m_customColliderSizeInputKnob, In("Vector2"));
        v("m_customColliderSize", m_customColliderSize);
        v("m_customColliderRadiusInputKnob", m_customColliderRadiusInputKnob, In("Float", "Collider radius"));
        v("m_customColliderRadius", m_customColliderRadius);
        v("m_onPreSpawnedOutputKnob", m_onPreSpawnedOutputKnob, Out("Flow"));
        v("m_onSpawnOutputKnob", m_onSpawnOutputKnob, Out("Flow"));
        v("m_onUnstunnedOutputKnob", m_onUnstunnedOutputKnob, Out("Flow"));
        // The key repeats the member's spelling exactly, "Ouput" included. Correcting it in one
        // place only would leave data that uses the old key without a match. This is also the one
        // knob in the header given an explicit Right(0).
        v("m_gameObjectOuputKnob", m_gameObjectOuputKnob, Out("Object(s)", "Object").Right(0));
        v("m_spawnedObject", m_spawnedObject);
    }
};

// Keeps a list of objects so that later parts of a card can use it, with a flow output to continue
// once they are stored. It has no Calculate of its own, so evaluation is whatever ActivityNode
// does.
class StoreObjectsNode : public ActivityNode {
    CARDMODEL_NODE(StoreObjectsNode, ActivityNode, .title = "Store object(s)",
                   .menuPath = "Object/Store object(s)", .minSize = {115, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_objectsToSaveInputKnob = nullptr;
    // Two separate lists, both reflected: the one to copy from and the one that is kept. Holding
    // them apart means that a change to the incoming list need not alter what was stored.
    ValueField<ObjectHandlesValue> m_objectsToCopy = MakeValue<ObjectHandlesValue>();
    ValueField<ObjectHandlesValue> m_objectsToSave = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_onStoredOutputKnob = nullptr;
    ValueConnectionKnob* m_objectsSavedOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    // Answers true, as the objects filter does: both nodes hold object lists between steps, and a
    // restored card would otherwise lose track of them.
    bool SaveAndRestoreState() const override { return true; }

    template <class V>
    void Reflect(V& v) {
        // The output knob has no value entry directly after it, unlike most outputs in this
        // header; the lists are reflected earlier, next to the input knob.
        ActivityNode::Reflect(v);
        v("m_objectsToSaveInputKnob", m_objectsToSaveInputKnob, In("Object(s)", "Object(s) saved"));
        v("m_objectsToCopy", m_objectsToCopy);
        v("m_objectsToSave", m_objectsToSave);
        v("m_onStoredOutputKnob", m_onStoredOutputKnob, Out("Flow", "On stored"));
        v("m_objectsSavedOutputKnob", m_objectsSavedOutputKnob, Out("Object(s)"));
    }
};

}  // namespace ProjectVantor::CardModel
