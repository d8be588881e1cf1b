// The environment action kinds: changes to the level or the match (spawn a card, enable or remove groups
// of level areas and platforms, keys, scoring points, collectibles, fog, streams, game over). The game
// server runs them; the client keeps their settings and fetches the group ids and overrides from their
// inputs.
#pragma once

#include "cardmodel/Card.h"
#include "cardmodel/nodes/ActivityNodes.h"
#include "cardmodel/nodes/CatalogueEnums.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {

// The numbers are written out, so a name added in the middle does not shift the others. Any is 0
// and is the default in CollectibleNode; it stands for no particular kind.
enum class CollectibleType : int32_t { Any = 0, ColaBottle = 1, Collectible = 2, PizzaSlice = 3 };

// Spawns another card's graph at a position, with optional overrides of its level, delay, health, lifetime
// and regeneration.
class CardSpawnerNode : public EnvironmentActionActivityNode {
    // Braces do not shield a comma from the preprocessor, so {200, 10} reaches the macro as two
    // arguments. The macro has to accept a variable number of them and pass them on together.
    CARDMODEL_NODE(CardSpawnerNode, EnvironmentActionActivityNode, .title = "Card spawner",
                   .menuPath = "Environment Action/Card spawner", .minSize = {200, 10}, .autoLayout = true)
public:
    // Has no initialiser, unlike the value fields below: a card has to be set before there is
    // anything to spawn.
    rt::Ref<Card> m_cardToSpawn;
    // A fixed shift without an input, kept apart from m_position, which the Position input is
    // there to feed.
    ValueField<Vector2Value> m_positionOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<BoolValue> m_showCardPlayedVisual = MakeValue<BoolValue>(false);
    // Tells whether m_objectiveCategory means anything. The category starts at 0, so a 0 there
    // does not show whether the card is an objective.
    ValueField<BoolValue> m_isObjective = MakeValue<BoolValue>(false);
    ValueField<IntValue> m_objectiveCategory = MakeValue<IntValue>(0);
    // The same pattern as for the objective: a flag, then the points id and the number of points
    // that go with it.
    ValueField<BoolValue> m_toDestroy = MakeValue<BoolValue>(false);
    ValueField<IntValue> m_toDestroyPointsId = MakeValue<IntValue>(0);
    ValueField<IntValue> m_toDestroyPointsNumber = MakeValue<IntValue>(0);
    ValueField<BoolValue> m_unkillable = MakeValue<BoolValue>(false);
    // Unlike the overrides further down, this one has no input knob, so Calculate leaves
    // m_prespawnDuration as it was set in the node.
    ValueField<BoolValue> m_overridePrespawnDuration = MakeValue<BoolValue>(false);
    ValueField<FloatValue> m_prespawnDuration = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_positionInputKnob = nullptr;
    ValueField<Vector2Value> m_position = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_cardLevelInputKnob = nullptr;
    // Overridable values come as input, flag and value. The flag decides whether Calculate reads
    // the input at all, so a connected input has no effect on m_cardLevel while the flag is off.
    ValueField<BoolValue> m_overrideCardLevel = MakeValue<BoolValue>(false);
    ValueField<IntValue> m_cardLevel = MakeValue<IntValue>(1);
    ValueConnectionKnob* m_cardDelayInputKnob = nullptr;
    // The one override that starts on. Together with the 0.0 in m_customDelay, a new spawner asks
    // for a delay of zero unless its input gives another.
    ValueField<BoolValue> m_overrideCardDelay = MakeValue<BoolValue>(true);
    ValueField<FloatValue> m_customDelay = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_maxHealthInputKnob = nullptr;
    ValueField<BoolValue> m_overrideMaxHealth = MakeValue<BoolValue>(false);
    // The 0 does not mean a card without health: whether the number counts is told by
    // m_overrideMaxHealth, so test the flag and not the value.
    ValueField<IntValue> m_maxHealth = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_lifetimeInputKnob = nullptr;
    // Two flags guard one value: this one says that there is a lifetime, and m_overrideLifetime
    // that this node sets its length. Calculate wants both, and no regeneration, before it reads
    // the input. With this flag on and the override off, m_lifetime stays as it was.
    ValueField<BoolValue> m_hasLifetime = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_overrideLifetime = MakeValue<BoolValue>(false);
    ValueField<FloatValue> m_lifetime = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_regenInputKnob = nullptr;
    ValueField<BoolValue> m_hasRegen = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_overrideRegen = MakeValue<BoolValue>(false);
    // An integer, whereas the lifetime is a float, so the input in Reflect is declared as "Int".
    // The conditions for fetching it mirror those of the lifetime.
    ValueField<IntValue> m_healthRegenTime = MakeValue<IntValue>(0);
    // Easily confused with m_objectSpawnOutputKnob on the next line: this one passes on the flow,
    // the other carries the spawned object.
    ValueConnectionKnob* m_onObjectSpawnOutputKnob = nullptr;
    ValueConnectionKnob* m_objectSpawnOutputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_objectSpawned = MakeValue<ObjectHandlesValue>();

    // Ties the output to m_objectSpawned, so that nodes connected to it have a value to read. The
    // pointer is followed without a check, so the knobs must exist before this runs. No other
    // output in this file carries a value, which is why no other class here overrides this method.
    void InitValueConnectionKnobs() override { m_objectSpawnOutputKnob->SetValue(m_objectSpawned); }
    // Fetches only what the override flags enable; a lifetime and a regeneration exclude each other.
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        // A member left out of this list is unknown to the visitor. A forgotten value would keep
        // its default, and a forgotten knob could still be null when Calculate uses it.
        EnvironmentActionActivityNode::Reflect(v);
        v("m_cardToSpawn", m_cardToSpawn);
        v("m_positionOffset", m_positionOffset);
        v("m_showCardPlayedVisual", m_showCardPlayedVisual);
        v("m_isObjective", m_isObjective);
        v("m_objectiveCategory", m_objectiveCategory);
        v("m_toDestroy", m_toDestroy);
        v("m_toDestroyPointsId", m_toDestroyPointsId);
        v("m_toDestroyPointsNumber", m_toDestroyPointsNumber);
        v("m_unkillable", m_unkillable);
        v("m_overridePrespawnDuration", m_overridePrespawnDuration);
        v("m_prespawnDuration", m_prespawnDuration);
        v("m_positionInputKnob", m_positionInputKnob, In("Vector2", "Position"));
        v("m_position", m_position);
        v("m_cardLevelInputKnob", m_cardLevelInputKnob, In("Int", "Card level"));
        v("m_overrideCardLevel", m_overrideCardLevel);
        v("m_cardLevel", m_cardLevel);
        v("m_cardDelayInputKnob", m_cardDelayInputKnob, In("Float", "Card delay"));
        v("m_overrideCardDelay", m_overrideCardDelay);
        v("m_customDelay", m_customDelay);
        v("m_maxHealthInputKnob", m_maxHealthInputKnob, In("Int", "Max health"));
        v("m_overrideMaxHealth", m_overrideMaxHealth);
        v("m_maxHealth", m_maxHealth);
        v("m_lifetimeInputKnob", m_lifetimeInputKnob, In("Float", "Lifetime"));
        v("m_hasLifetime", m_hasLifetime);
        v("m_overrideLifetime", m_overrideLifetime);
        v("m_lifetime", m_lifetime);
        v("m_regenInputKnob", m_regenInputKnob, In("Int"));
        v("m_hasRegen", m_hasRegen);
        v("m_overrideRegen", m_overrideRegen);
        v("m_healthRegenTime", m_healthRegenTime);
        // The only knob in this file marked Multi(); the object output below is declared without
        // it.
        v("m_onObjectSpawnOutputKnob", m_onObjectSpawnOutputKnob, Out("Flow", "On object spawn").Multi());
        v("m_objectSpawnOutputKnob", m_objectSpawnOutputKnob, Out("Object(s)", "Object spawned"));
        v("m_objectSpawned", m_objectSpawned);
    }
};

// Credits scoring points for the targets. Two integers work together: m_scoringPointsID says which
// points are meant and m_scoringPoints how many. Both can be set in the node or fetched by
// Calculate.
class CollectScoringPointsNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(CollectScoringPointsNode, EnvironmentActionActivityNode, .title = "Collect scoring points",
                   .menuPath = "Environment Action/Collect scoring points", .minSize = {200, 10},
                   .autoLayout = true)
public:
    ValueField<IntValue> m_scoringPointsID = MakeValue<IntValue>(0);
    ValueField<IntValue> m_scoringPoints = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_targetsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_targets = MakeValue<ObjectHandlesValue>();
    // The two Int inputs have no label in Reflect, so only their names tell them apart. Swapping
    // them would still compile and would exchange the id with the amount.
    ValueConnectionKnob* m_scoringPointsIDInputKnob = nullptr;
    ValueConnectionKnob* m_scoringPointsInputKnob = nullptr;
    // An output knob like those with Knob in their names; Reflect declares it as a Flow output, so
    // it has no value field.
    ValueConnectionKnob* m_onScoringPointGrabbed = nullptr;

    // Rules out a delay for this kind. The other kinds in this file do the same, except
    // CardSpawnerNode and GameOverNode, which keep the answer of the base.
    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_scoringPointsID", m_scoringPointsID);
        v("m_scoringPoints", m_scoringPoints);
        v("m_targetsInputKnob", m_targetsInputKnob, In("Object(s)", "Target(s)"));
        v("m_targets", m_targets);
        v("m_scoringPointsIDInputKnob", m_scoringPointsIDInputKnob, In("Int"));
        v("m_scoringPointsInputKnob", m_scoringPointsInputKnob, In("Int"));
        v("m_onScoringPointGrabbed", m_onScoringPointGrabbed, Out("Flow", "On scoring point grabbed"));
    }
};

// Has the targets pick up a collectible. Which one is an enum setting with no input, so it cannot
// be fed by the graph.
class CollectibleNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(CollectibleNode, EnvironmentActionActivityNode, .title = "Collectible",
                   .menuPath = "Environment Action/Collectible", .minSize = {200, 10}, .autoLayout = true)
public:
    CollectibleType m_collectibleID = CollectibleType::Any;
    ValueConnectionKnob* m_targetsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_targets = MakeValue<ObjectHandlesValue>();

    bool CanHaveDelay() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_collectibleID", m_collectibleID);
        v("m_targetsInputKnob", m_targetsInputKnob, In("Object(s)", "Target(s)"));
        v("m_targets", m_targets);
    }
};

// Switches on the cannon trigger areas of one group. The node knows no single areas, only the
// number of their group, which is set in the node or comes through the Int input.
class EnableCannonTriggerAreasNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(EnableCannonTriggerAreasNode, EnvironmentActionActivityNode,
                   .title = "Enable cannon trigger areas",
                   .menuPath = "Environment Action/Enable cannon trigger areas", .minSize = {200, 10},
                   .autoLayout = true)
public:
    ValueField<IntValue> m_cannonTriggerAreasGroupID = MakeValue<IntValue>(0);
    // Null until the knobs are set up. Calculate passes it on together with
    // m_cannonTriggerAreasGroupID, so the two have to be kept as a pair.
    ValueConnectionKnob* m_cannonTriggerAreasGroupIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_cannonTriggerAreasGroupID", m_cannonTriggerAreasGroupID);
        v("m_cannonTriggerAreasGroupIDInputKnob", m_cannonTriggerAreasGroupIDInputKnob, In("Int"));
    }
};

// The counterpart of EnableCannonTriggerAreasNode, with the same member names. To remove what an
// enabling node switched on, give both the same group id, for example 3 in each.
class RemoveCannonTriggerAreasNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(RemoveCannonTriggerAreasNode, EnvironmentActionActivityNode,
                   .title = "Remove cannon trigger areas",
                   .menuPath = "Environment Action/Remove cannon trigger areas", .minSize = {200, 10},
                   .autoLayout = true)
public:
    ValueField<IntValue> m_cannonTriggerAreasGroupID = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_cannonTriggerAreasGroupIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_cannonTriggerAreasGroupID", m_cannonTriggerAreasGroupID);
        v("m_cannonTriggerAreasGroupIDInputKnob", m_cannonTriggerAreasGroupIDInputKnob, In("Int"));
    }
};

// Registered as "EnableGoalZoneNode"; stored graphs use that ID. The client keeps the stored group id.
class EnableGoalZonesNode : public EnvironmentActionActivityNode {
    // .id replaces the class name as the registered name, so the class can be renamed without
    // touching stored graphs, while a change to this text would cut them off. The space at the end
    // of the title and the menu path is part of both strings.
    CARDMODEL_NODE(EnableGoalZonesNode, EnvironmentActionActivityNode, .id = "EnableGoalZoneNode",
                   .title = "Enable goal zone ", .menuPath = "Environment Action/Enable goal zone ",
                   .minSize = {200, 10}, .autoLayout = true)
public:
    // Written with a singular goalZone, while RemoveGoalZonesNode has the plural goalZones. The
    // reflected names differ in the same way, so an entry of one node does not fit the other.
    ValueField<IntValue> m_goalZoneGroupID = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_goalZoneGroupIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_goalZoneGroupID", m_goalZoneGroupID);
        v("m_goalZoneGroupIDInputKnob", m_goalZoneGroupIDInputKnob, In("Int"));
    }
};

// Registered as "RemoveGoalZoneNode"; stored graphs use that ID.
class RemoveGoalZonesNode : public EnvironmentActionActivityNode {
    // As with EnableGoalZonesNode, the registered name is singular while the class name is plural.
    // Nothing derives one from the other, so they have to be looked up separately.
    CARDMODEL_NODE(RemoveGoalZonesNode, EnvironmentActionActivityNode, .id = "RemoveGoalZoneNode",
                   .title = "Remove goal zones", .menuPath = "Environment Action/Remove goal zones",
                   .minSize = {200, 10}, .autoLayout = true)
public:
    ValueField<IntValue> m_goalZonesGroupID = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_goalZonesGroupIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_goalZonesGroupID", m_goalZonesGroupID);
        v("m_goalZonesGroupIDInputKnob", m_goalZonesGroupIDInputKnob, In("Int"));
    }
};

// Switches on a group of areas that forbid something. The id says which group, and m_type says
// what is forbidden, NoCardArea by default.
class EnableNoActionAreasNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(EnableNoActionAreasNode, EnvironmentActionActivityNode, .title = "Enable no action areas",
                   .menuPath = "Environment Action/Enable no action areas", .minSize = {200, 10},
                   .autoLayout = true)
public:
    ValueField<IntValue> m_noActionAreasGroupID = MakeValue<IntValue>(0);
    // Fixed in the node: only the group id has an input. A graph that deals with two types needs a
    // node for each.
    NoActionArea::Type m_type = NoActionArea::Type::NoCardArea;
    ValueConnectionKnob* m_noActionAreasGroupIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_noActionAreasGroupID", m_noActionAreasGroupID);
        v("m_type", m_type);
        v("m_noActionAreasGroupIDInputKnob", m_noActionAreasGroupIDInputKnob, In("Int"));
    }
};

// Takes the same id and type as EnableNoActionAreasNode. A graph that undoes an earlier enable
// should carry both settings over, for example id 3 with NoCardArea in each node.
class RemoveNoActionAreasNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(RemoveNoActionAreasNode, EnvironmentActionActivityNode, .title = "Remove no action areas",
                   .menuPath = "Environment Action/Remove no action areas", .minSize = {200, 10},
                   .autoLayout = true)
public:
    ValueField<IntValue> m_noActionAreasGroupID = MakeValue<IntValue>(0);
    NoActionArea::Type m_type = NoActionArea::Type::NoCardArea;
    ValueConnectionKnob* m_noActionAreasGroupIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_noActionAreasGroupID", m_noActionAreasGroupID);
        v("m_type", m_type);
        v("m_noActionAreasGroupIDInputKnob", m_noActionAreasGroupIDInputKnob, In("Int"));
    }
};

// Enables a group of 2D platforms, optionally only for a target that holds the key.
class EnablePlatforms2DNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(EnablePlatforms2DNode, EnvironmentActionActivityNode, .title = "Enable platforms 2D",
                   .menuPath = "Environment Action/Enable platforms 2D", .minSize = {200, 10},
                   .autoLayout = true)
public:
    ValueField<IntValue> m_platformsGroupID = MakeValue<IntValue>(0);
    // This flag, and not the id, tells whether a key is needed, because 0 is also the default of
    // m_keyID. Calculate fetches the id in either case, so it can be filled in while the flag is
    // off.
    ValueField<BoolValue> m_requireKey = MakeValue<BoolValue>(false);
    ValueField<IntValue> m_keyID = MakeValue<IntValue>(0);
    // Two Flow outputs split the outcome: this one for platforms that were enabled, the next for a
    // try without the key. The second has a use only when m_requireKey is on.
    ValueConnectionKnob* m_onEnablePlatforms2DKnob = nullptr;
    ValueConnectionKnob* m_onTryEnableWithoutKey = nullptr;
    ValueConnectionKnob* m_targetsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_targets = MakeValue<ObjectHandlesValue>();
    // The knob has 2D in its name and its value, m_platformsGroupID, does not; Calculate joins the
    // two as a pair.
    ValueConnectionKnob* m_platforms2DGroupIDInputKnob = nullptr;
    ValueConnectionKnob* m_keyIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_platformsGroupID", m_platformsGroupID);
        v("m_requireKey", m_requireKey);
        v("m_keyID", m_keyID);
        v("m_onEnablePlatforms2DKnob", m_onEnablePlatforms2DKnob, Out("Flow", "On platforms enabled"));
        v("m_onTryEnableWithoutKey", m_onTryEnableWithoutKey, Out("Flow", "On try enable without key"));
        v("m_targetsInputKnob", m_targetsInputKnob, In("Object(s)", "Target(s)"));
        v("m_targets", m_targets);
        v("m_platforms2DGroupIDInputKnob", m_platforms2DGroupIDInputKnob, In("Int"));
        v("m_keyIDInputKnob", m_keyIDInputKnob, In("Int"));
    }
};

// Mirrors EnablePlatforms2DNode: the same group, key and target members, with the opposite result.
// Only the two Flow outputs have names of their own, so a change to the key rule in one class
// usually belongs in the other too.
class RemovePlatforms2DNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(RemovePlatforms2DNode, EnvironmentActionActivityNode, .title = "Remove platforms 2D",
                   .menuPath = "Environment Action/Remove platforms 2D", .minSize = {200, 10},
                   .autoLayout = true)
public:
    ValueField<IntValue> m_platformsGroupID = MakeValue<IntValue>(0);
    ValueField<BoolValue> m_requireKey = MakeValue<BoolValue>(false);
    ValueField<IntValue> m_keyID = MakeValue<IntValue>(0);
    // Runs on after a removal, while m_onTryRemovingWithoutKey covers the refused try, so a graph
    // can answer each outcome differently.
    ValueConnectionKnob* m_onRemovePlatforms2DKnob = nullptr;
    ValueConnectionKnob* m_onTryRemovingWithoutKey = nullptr;
    ValueConnectionKnob* m_targetsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_targets = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_platforms2DGroupIDInputKnob = nullptr;
    ValueConnectionKnob* m_keyIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_platformsGroupID", m_platformsGroupID);
        v("m_requireKey", m_requireKey);
        v("m_keyID", m_keyID);
        v("m_onRemovePlatforms2DKnob", m_onRemovePlatforms2DKnob, Out("Flow", "On platforms removed"));
        v("m_onTryRemovingWithoutKey", m_onTryRemovingWithoutKey, Out("Flow", "On try removing without key"));
        v("m_targetsInputKnob", m_targetsInputKnob, In("Object(s)", "Target(s)"));
        v("m_targets", m_targets);
        v("m_platforms2DGroupIDInputKnob", m_platforms2DGroupIDInputKnob, In("Int"));
        v("m_keyIDInputKnob", m_keyIDInputKnob, In("Int"));
    }
};

// Ends the match with a win or a loss. It has no inputs of its own, so both settings are fixed in
// the node, and it leaves the question of a delay to the base.
class GameOverNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(GameOverNode, EnvironmentActionActivityNode, .title = "Game over",
                   .menuPath = "Environment Action/Game over", .minSize = {175, 10}, .autoLayout = true)
public:
    // Nested, so other code has to write GameOverNode::EndCondition. Win is 0, yet a new node
    // starts at Lose, so a zeroed value and a default node mean opposite things.
    enum class EndCondition : int32_t { Win = 0, Lose = 1 };

    EndCondition m_endCondition = EndCondition::Lose;
    // Has a meaning only beside Lose, where None gives a loss without a stated reason. Changing
    // m_endCondition to Win does not reset it.
    LossReason m_lossReason = LossReason::None;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_endCondition", m_endCondition);
        v("m_lossReason", m_lossReason);
    }
};

// Gives the targets a key, known only by its number. The platform nodes ask for keys by number
// too, so a key grabbed with m_keyID 2 is meant for a platform node that has m_requireKey on and
// m_keyID 2.
class GrabKeyNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(GrabKeyNode, EnvironmentActionActivityNode, .title = "Grab a key",
                   .menuPath = "Environment Action/Grab key", .minSize = {160, 10}, .autoLayout = true)
public:
    ValueField<IntValue> m_keyID = MakeValue<IntValue>(0);
    // Carries flow only, so nodes that need the key number have to get it from elsewhere.
    ValueConnectionKnob* m_onKeyGrabbedKnob = nullptr;
    ValueConnectionKnob* m_targetsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_targets = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_keyIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_keyID", m_keyID);
        v("m_onKeyGrabbedKnob", m_onKeyGrabbedKnob, Out("Flow", "On key grabbed"));
        v("m_targetsInputKnob", m_targetsInputKnob, In("Object(s)", "Target(s)"));
        v("m_targets", m_targets);
        v("m_keyIDInputKnob", m_keyIDInputKnob, In("Int"));
    }
};

// Removes the fog blockers of one group. As with the areas and platforms, the graph names them by
// group number, and 0 is just the default id, which this class treats like any other.
class RemoveFogBlockerNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(RemoveFogBlockerNode, EnvironmentActionActivityNode, .title = "Remove fog blocker",
                   .menuPath = "Environment Action/Remove fog blocker", .minSize = {200, 10},
                   .autoLayout = true)
public:
    ValueField<IntValue> m_fogBlockerGroupID = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_fogBlockerGroupIDInputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_fogBlockerGroupID", m_fogBlockerGroupID);
        v("m_fogBlockerGroupIDInputKnob", m_fogBlockerGroupIDInputKnob, In("Int"));
    }
};

// Describes a stream by its type and three vectors, each vector with its own input. The type has
// no input and is fixed in the node.
class ToggleStreamNode : public EnvironmentActionActivityNode {
    CARDMODEL_NODE(ToggleStreamNode, EnvironmentActionActivityNode, .title = "Toggle stream",
                   .menuPath = "Environment Action/Toggle stream", .minSize = {400, 10}, .autoLayout = true)
public:
    StreamType m_streamType = StreamType::Regular;
    ValueConnectionKnob* m_streamSizeInputKnob = nullptr;
    // Without MakeValue the field holds no value object, so check it before following it. The same
    // goes for m_streamPosition and m_streamDirection.
    ValueField<Vector2Value> m_streamSize;  // none until loaded
    ValueConnectionKnob* m_streamPositionInputKnob = nullptr;
    ValueField<Vector2Value> m_streamPosition;  // none until loaded
    ValueConnectionKnob* m_streamDirectionInputKnob = nullptr;
    ValueField<Vector2Value> m_streamDirection;  // none until loaded

    bool CanHaveDelay() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        EnvironmentActionActivityNode::Reflect(v);
        v("m_streamType", m_streamType);
        v("m_streamSizeInputKnob", m_streamSizeInputKnob, In("Vector2", "Size"));
        // The field is passed on even while it holds no value, so a visitor has to cope with an
        // empty one here and in the two vectors below.
        v("m_streamSize", m_streamSize);
        v("m_streamPositionInputKnob", m_streamPositionInputKnob, In("Vector2", "Position"));
        v("m_streamPosition", m_streamPosition);
        v("m_streamDirectionInputKnob", m_streamDirectionInputKnob, In("Vector2", "Direction"));
        v("m_streamDirection", m_streamDirection);
    }
};

}  // namespace ProjectVantor::CardModel
