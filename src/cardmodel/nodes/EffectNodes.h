// The effect kinds: what a card does to its target objects (health, armour, mana, force, stun, kinematic
// moves, hit box, physical and visual properties, time scale, animations and the chapter-3 boss). The game
// server applies them; the client keeps their settings and fetches the constants of their inputs.
#pragma once

#include <string>

#include "Vector2.h"
#include "cardmodel/nodes/ActivityNodes.h"
#include "cardmodel/nodes/CatalogueEnums.h"
#include "cardmodel/values/ForceValue.h"
#include "cardmodel/values/KnobValues.h"
#include "gamedata/Layers.h"

namespace ProjectVantor::CardModel {

// Carries one Animation setting for the targets. It has no input knob, so the value is fixed in
// the node and cannot be fed by another node. The class adds no Calculate of its own, so the
// inherited one runs.
class AnimationEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(AnimationEffectNode, BasicEffectNode, .title = "Animation", .menuPath = "Effect/Animation",
                   .hidden = false)
public:
    Animation m_animation = Animation::None;

    // A member template cannot be virtual, so a call through a base reference would reach only the
    // base version. The caller must hold the concrete node type, and each class has to pass on to
    // its base by hand. The visitor gets the members by reference under quoted names, so one
    // method can serve for both reading and writing them.
    template <class V>
    void Reflect(V& v) {
        // The call must stay qualified: a plain Reflect(v) would call this same method again
        // without end.
        BasicEffectNode::Reflect(v);
        v("m_animation", m_animation);
    }
};

// Changes armour by a signed amount. There is no separate damage flag as in HPEffectNode, so the
// direction has to be in the sign: the default of -1 reads as one point less.
class APEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(APEffectNode, BasicEffectNode, .title = "Armor", .menuPath = "Effect/Armor",
                   .hidden = false)
public:
    // Count and time start at 1 and 1.0, the same pair with the same defaults as in HPEffectNode
    // and ManaEffectNode. Neither has an input knob, so both are fixed in the node.
    ValueField<IntValue> m_count = MakeValue<IntValue>(1);
    ValueField<FloatValue> m_minTimeBetween = MakeValue<FloatValue>(1.0f);
    // Starts at None, whereas HPEffectNode starts at Default, so a new armour node names no damage
    // animation until one is picked.
    DamageAnimationType m_damageAnimationType = DamageAnimationType::None;
    // A plain pointer that starts null; the value that goes with it is m_apModifier. Code that
    // runs before the knobs are set up must not follow it.
    ValueConnectionKnob* m_apModifierInputKnob = nullptr;
    ValueField<IntValue> m_apModifier = MakeValue<IntValue>(-1);

    // Overridden because this node has an input of its own, whose constant is needed besides
    // whatever the base step handles.
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_count", m_count);
        v("m_minTimeBetween", m_minTimeBetween);
        v("m_damageAnimationType", m_damageAnimationType);
        // The type text "Int" has to agree with the IntValue in m_apModifier; the second text is
        // the label. The knob goes to the visitor just before its value, an order that the knob
        // and value pairs in this file keep.
        v("m_apModifierInputKnob", m_apModifierInputKnob, In("Int", "AP modifier").Left(1000000));
        v("m_apModifier", m_apModifier);
    }
};

// Pairs one Quadrant with one PartDamageState. A node addresses a single quadrant, so changing two
// of them takes two nodes. The defaults, NE and Undamaged, already form a complete setting and not
// an empty one.
class BossCH3PartDamagingEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(BossCH3PartDamagingEffectNode, BasicEffectNode, .title = "Part Damaging",
                   .menuPath = "Effect/Boss/CH3PartDamage", .hidden = false)
public:
    Quadrant m_quad = Quadrant::NE;
    PartDamageState m_state = PartDamageState::Undamaged;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_quad", m_quad);
        v("m_state", m_state);
    }
};

// Carries a quadrant and nothing else. An untouched node still names a real quadrant, NE, so a
// forgotten setting does not show up as a missing one.
class BossCH3QuadSwitchEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(BossCH3QuadSwitchEffectNode, BasicEffectNode, .title = "Quad Switch",
                   .menuPath = "Effect/Boss/CH3QuadSwitch", .hidden = false)
public:
    Quadrant m_quad = Quadrant::NE;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_quad", m_quad);
    }
};

// Picks one Ch3BossAction. The animation and flip kinds start at a none value, but this one starts
// at BeamCharge, so a node left at its default already asks for an action.
class BossCH3WeaponActionsNode : public BasicEffectNode {
    CARDMODEL_NODE(BossCH3WeaponActionsNode, BasicEffectNode, .title = "Weapon Action",
                   .menuPath = "Effect/Boss/CH3WeaponAction", .hidden = false)
public:
    Ch3BossAction m_action = Ch3BossAction::BeamCharge;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_action", m_action);
    }
};

// Applies one Flip value to the targets, with none as the start value, so a new node asks for no
// flip.
class FlipEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(FlipEffectNode, BasicEffectNode, .title = "Flip", .menuPath = "Effect/Flip",
                   .hidden = false)
public:
    Flip m_Flip = Flip::none;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        // The quoted name repeats the capital F of the member. A visitor is given only this text
        // to tell entries apart, so changing its case would give the entry another name.
        v("m_Flip", m_Flip);
    }
};

// Has no settings: the type of the node is the whole instruction, and the targets come from the
// base.
class FlipPatrolEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(FlipPatrolEffectNode, BasicEffectNode, .title = "Flip patrol",
                   .menuPath = "Effect/Flip patrol", .hidden = false)
public:
    template <class V>
    void Reflect(V& v) {
        // A setting added to this class would have to be listed here as well, or no visitor would
        // see it.
        BasicEffectNode::Reflect(v);
    }
};

// Pushes the targets with a ForceValue. The force can come whole through the Force input, while
// the nested Float and Vector2 inputs feed parts of the value held in m_force and have no fields
// of their own in the node.
class ForceEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(ForceEffectNode, BasicEffectNode, .title = "Force", .menuPath = "Effect/Force",
                   .hidden = false)
public:
    TrajectoryType m_trajectoryType = TrajectoryType::Neutral;
    ValueField<BoolValue> m_stuns = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_forceInputKnob = nullptr;
    // Made without arguments, so the force begins as whatever a default ForceValue holds.
    ValueField<ForceValue> m_force = MakeValue<ForceValue>();
    // This knob and the next have no value field beside them: ForceAdditionalPayload hands both to
    // m_force.
    ValueConnectionKnob* m_forceIntensityInputKnob = nullptr;
    ValueConnectionKnob* m_forceAdditionalForceInputKnob = nullptr;

    // The nested input knobs of the force: intensity, additional force.
    const ForceValue::NestedInputKnobs* ForceAdditionalPayload() {
        // Intensity goes first and additional force second. Both are pointers of the same type, so
        // swapping them would still compile. m_force is followed without a check and must hold a
        // value before the call; the caller gets a read-only result.
        return m_force->GetNestedInputKnobs(m_forceIntensityInputKnob, m_forceAdditionalForceInputKnob);
    }

    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_trajectoryType", m_trajectoryType);
        // The tag also tells the visitor the name m_blocksCardPlay for this entry. Without it,
        // data kept under that name would find no match.
        v("m_stuns", m_stuns, FormerName{"m_blocksCardPlay"});
        v("m_forceInputKnob", m_forceInputKnob, In("Force", "Force"));
        v("m_force", m_force);
        // Only a type is given, no label: Float for the intensity here and Vector2 for the
        // additional force below.
        v("m_forceIntensityInputKnob", m_forceIntensityInputKnob, In("Float").Left(0));
        v("m_forceAdditionalForceInputKnob", m_forceAdditionalForceInputKnob, In("Vector2").Left(0));
    }
};

// Holds one FxBehaviour choice, None at first. Since it is a single fixed setting, a graph that
// wants two behaviours needs two nodes.
class FxBehaviourEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(FxBehaviourEffectNode, BasicEffectNode, .title = "FxBehaviour",
                   .menuPath = "Effect/FxBehaviour", .hidden = false)
public:
    FxBehaviour m_fxBehaviour = FxBehaviour::None;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_fxBehaviour", m_fxBehaviour);
    }
};

// Changes health by a flat amount or by a percentage. Both amounts are kept side by side, each
// with its own input, and m_modifierIsPercentage tells which one is meant. As constructed, the
// node reads as flat damage of 100; with the flag set, the 5.0 in m_hpModifierPercentage counts
// instead.
class HPEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(HPEffectNode, BasicEffectNode, .title = "Health", .menuPath = "Effect/Health",
                   .hidden = false)
public:
    ValueField<IntValue> m_count = MakeValue<IntValue>(1);
    ValueField<FloatValue> m_minTimeBetween = MakeValue<FloatValue>(1.0f);
    ValueField<BoolValue> m_basedOnOwnerHP = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_ownerLosesHPtoo = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_modifierIsPercentage = MakeValue<BoolValue>(false);
    // True by default, so the positive 100 in m_hpModifier stands for a loss. Read the amount only
    // together with this flag.
    ValueField<BoolValue> m_modifierIsDamage = MakeValue<BoolValue>(true);
    // Goes with m_healthDrainerTargets, which is a separate list of objects from the targets that
    // take the effect.
    ValueField<BoolValue> m_drainHealthFromDamage = MakeValue<BoolValue>(false);
    DamageAnimationType m_damageAnimationType = DamageAnimationType::Default;
    ValueConnectionKnob* m_hpModifierInputKnob = nullptr;
    ValueField<IntValue> m_hpModifier = MakeValue<IntValue>(100);
    ValueConnectionKnob* m_hpModifierPercentageInputKnob = nullptr;
    // The input label carries a % sign, so 5.0 stands for five percent; the same share would not
    // be entered as 0.05.
    ValueField<FloatValue> m_hpModifierPercentage = MakeValue<FloatValue>(5.0f);
    ValueConnectionKnob* m_healthDrainerTargetsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_healthDrainerTargets = MakeValue<ObjectHandlesValue>();
    // The one output knob among the kinds in this file. It carries Flow and not a value, so no
    // value field goes with it.
    ValueConnectionKnob* m_onArmorDepletedOutputKnob = nullptr;

    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_count", m_count);
        v("m_minTimeBetween", m_minTimeBetween);
        v("m_basedOnOwnerHP", m_basedOnOwnerHP);
        v("m_ownerLosesHPtoo", m_ownerLosesHPtoo);
        v("m_modifierIsPercentage", m_modifierIsPercentage);
        v("m_modifierIsDamage", m_modifierIsDamage);
        v("m_drainHealthFromDamage", m_drainHealthFromDamage);
        v("m_damageAnimationType", m_damageAnimationType);
        v("m_hpModifierInputKnob", m_hpModifierInputKnob, In("Int", "HP modifier flat").Left(1000000));
        v("m_hpModifier", m_hpModifier);
        v("m_hpModifierPercentageInputKnob", m_hpModifierPercentageInputKnob,
          In("Float", "HP modifier %").Left(1000000));
        v("m_hpModifierPercentage", m_hpModifierPercentage);
        v("m_healthDrainerTargetsInputKnob", m_healthDrainerTargetsInputKnob,
          In("Object(s)", "Health drainer target(s)"));
        v("m_healthDrainerTargets", m_healthDrainerTargets);
        v("m_onArmorDepletedOutputKnob", m_onArmorDepletedOutputKnob, Out("Flow", "On Armor Depleted"));
    }
};

// Scales the target's hit box over time. Not a basic effect: it declares its own target input.
class HitboxEffectNode : public UpdatableActivityNode {
    // These options are designated initialisers, which must follow the order in which their fields
    // are declared. An option added here, such as .hidden, has to go in its proper place and not
    // simply at the end.
    CARDMODEL_NODE(HitboxEffectNode, UpdatableActivityNode, .title = "Hitbox scaler",
                   .menuPath = "Effect/Hitbox", .minSize = {180, 10}, .autoLayout = true)
public:
    AreaShape m_areaShape = AreaShape::CIRCLE;
    rt::Vector2Int m_pivot{0, 0};
    ValueConnectionKnob* m_targetsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_targets = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_directionInputKnob = nullptr;
    // Direction and speed both start at zero, so a new node describes no change of the hit box
    // until they are set or fed through their inputs.
    ValueField<Vector2Value> m_direction = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_speedInputKnob = nullptr;
    ValueField<FloatValue> m_speed = MakeValue<FloatValue>(0.0f);

    template <class V>
    void Reflect(V& v) {
        // Has to name UpdatableActivityNode. The call to BasicEffectNode used by the neighbouring
        // classes would not compile here, because that class is not a base of this one.
        UpdatableActivityNode::Reflect(v);
        v("m_areaShape", m_areaShape);
        v("m_pivot", m_pivot);
        v("m_targetsInputKnob", m_targetsInputKnob, In("Object(s)", "Target(s)"));
        v("m_targets", m_targets);
        v("m_directionInputKnob", m_directionInputKnob, In("Vector2", "Direction").Left(1000000));
        v("m_direction", m_direction);
        v("m_speedInputKnob", m_speedInputKnob, In("Float", "Speed").Left(1000000));
        v("m_speed", m_speed);
    }
};

// Directs the targets toward a point by an IkAction, LookAt by default. The point is given in two
// parts: m_position, which the input can feed, and m_positionOffset, which is a fixed setting.
class IkEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(IkEffectNode, BasicEffectNode, .title = "Inverse kinematic",
                   .menuPath = "Effect/Inverse kinematic", .hidden = false)
public:
    IkAction m_action = IkAction::LookAt;
    ValueField<Vector2Value> m_positionOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_positionInputKnob = nullptr;
    ValueField<Vector2Value> m_position = MakeValue<Vector2Value>(Vector2{0, 0});

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_action", m_action);
        v("m_positionOffset", m_positionOffset);
        v("m_positionInputKnob", m_positionInputKnob, In("Vector2", "Target position"));
        v("m_position", m_position);
    }
};

// Moves the targets along a described path, where ForceEffectNode gives them a push. The flags are
// separate values and the class itself accepts any mix of them, so a new flag has to be thought
// through against the others.
class KinematicMoveNode : public BasicEffectNode {
    CARDMODEL_NODE(KinematicMoveNode, BasicEffectNode, .title = "Kinematic move",
                   .menuPath = "Effect/Kinematic move", .hidden = false)
public:
    ValueField<FloatValue> m_duration = MakeValue<FloatValue>(0.0f);
    // Specify and constrain are two separate pairs, each a flag followed by its vector. Both
    // vectors start at (0, 0), which has no direction, so turning a flag on calls for setting its
    // vector too.
    ValueField<BoolValue> m_specifyDirection = MakeValue<BoolValue>(false);
    ValueField<Vector2Value> m_specifiedDirection = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<BoolValue> m_constrainDirection = MakeValue<BoolValue>(false);
    ValueField<Vector2Value> m_constraintDirection = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<BoolValue> m_toClosestExit = MakeValue<BoolValue>(false);
    // This flag and the next start at true, while the other flags of this class start at false.
    ValueField<BoolValue> m_toFromDetectionCenter = MakeValue<BoolValue>(true);
    ValueField<BoolValue> m_moveObjectCenter = MakeValue<BoolValue>(true);
    ValueField<BoolValue> m_collideWithPlatforms = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_useQuadraticBezier = MakeValue<BoolValue>(false);
    TrajectoryType m_trajectoryType = TrajectoryType::Neutral;
    ValueConnectionKnob* m_speedInputKnob = nullptr;
    ValueField<FloatValue> m_speed = MakeValue<FloatValue>(3.0f);
    // A quadratic Bezier curve has three control points, and only the second and third are
    // settings here. The second pulls the path without lying on it: with points (0, 0), (2, 4) and
    // (4, 0), the middle of the curve is at (2, 2).
    ValueConnectionKnob* m_quadraticBezierCtrlPoint2InputKnob = nullptr;
    ValueField<Vector2Value> m_quadraticBezierCtrlPoint2 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_quadraticBezierCtrlPoint3InputKnob = nullptr;
    ValueField<Vector2Value> m_quadraticBezierCtrlPoint3 = MakeValue<Vector2Value>(Vector2{0, 0});

    // Returns a fixed text whatever the state of the node; the caller decides when it applies.
    std::string m_AlternateTargetText() const override { return "Target(s) missing"; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_duration", m_duration);
        v("m_specifyDirection", m_specifyDirection);
        v("m_specifiedDirection", m_specifiedDirection);
        v("m_constrainDirection", m_constrainDirection);
        v("m_constraintDirection", m_constraintDirection);
        v("m_toClosestExit", m_toClosestExit);
        v("m_toFromDetectionCenter", m_toFromDetectionCenter);
        v("m_moveObjectCenter", m_moveObjectCenter);
        v("m_collideWithPlatforms", m_collideWithPlatforms);
        v("m_useQuadraticBezier", m_useQuadraticBezier);
        v("m_trajectoryType", m_trajectoryType);
        v("m_speedInputKnob", m_speedInputKnob, In("Float", "Speed"));
        v("m_speed", m_speed);
        v("m_quadraticBezierCtrlPoint2InputKnob", m_quadraticBezierCtrlPoint2InputKnob,
          In("Vector2", "QBezier Control point 2"));
        v("m_quadraticBezierCtrlPoint2", m_quadraticBezierCtrlPoint2);
        v("m_quadraticBezierCtrlPoint3InputKnob", m_quadraticBezierCtrlPoint3InputKnob,
          In("Vector2", "QBezier Control point 3"));
        v("m_quadraticBezierCtrlPoint3", m_quadraticBezierCtrlPoint3);
    }
};

// Turns the targets toward a position. Offset, input and position are declared as in IkEffectNode
// but without an IkAction, so a change to how the point is described usually concerns both
// classes.
class LookAtEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(LookAtEffectNode, BasicEffectNode, .title = "Look at", .menuPath = "Effect/Look at",
                   .hidden = false)
public:
    ValueField<Vector2Value> m_positionOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_positionInputKnob = nullptr;
    ValueField<Vector2Value> m_position = MakeValue<Vector2Value>(Vector2{0, 0});

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_positionOffset", m_positionOffset);
        v("m_positionInputKnob", m_positionInputKnob, In("Vector2", "Look at position"));
        v("m_position", m_position);
    }
};

// Changes mana by m_manaModifier, which starts at +1 where armour starts at -1. m_manaSpent is a
// flag apart from the amount, so both have to be read to know what a node does.
class ManaEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(ManaEffectNode, BasicEffectNode, .title = "Mana", .menuPath = "Effect/Mana",
                   .hidden = false)
public:
    ValueField<IntValue> m_count = MakeValue<IntValue>(1);
    ValueField<FloatValue> m_minTimeBetween = MakeValue<FloatValue>(1.0f);
    ValueField<BoolValue> m_manaSpent = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_manaModifierInputKnob = nullptr;
    ValueField<IntValue> m_manaModifier = MakeValue<IntValue>(1);

    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_count", m_count);
        v("m_minTimeBetween", m_minTimeBetween);
        v("m_manaSpent", m_manaSpent);
        v("m_manaModifierInputKnob", m_manaModifierInputKnob, In("Int", "Mana modifier").Left(1000000));
        v("m_manaModifier", m_manaModifier);
    }
};

// Bundles several property changes in one node. Each m_change flag governs the settings that
// follow it and starts false, so a new node asks for no change although its values are filled in.
// For a weight of 2, setting m_weight is not enough: m_changeWeight must be true as well.
class PropertiesEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(PropertiesEffectNode, BasicEffectNode, .title = "Properties",
                   .menuPath = "Effect/Properties", .hidden = false, .minSize = {200, 10})
public:
    ValueField<BoolValue> m_changeLayer = MakeValue<BoolValue>(false);
    // Belongs to the layer group too, but needs no layer named: m_layer matters for a change, not
    // for a restore.
    ValueField<BoolValue> m_restoreLayer = MakeValue<BoolValue>(false);
    Layers::Layer m_layer = Layers::Layer::DEFAULT;
    ValueField<BoolValue> m_changeGravity = MakeValue<BoolValue>(false);
    // Decides whether m_gravityY counts. With the default gravity in use, the 0.0 below is not the
    // gravity asked for.
    ValueField<BoolValue> m_useDefaultGravity = MakeValue<BoolValue>(false);
    ValueField<FloatValue> m_gravityY = MakeValue<FloatValue>(0.0f);
    ValueField<BoolValue> m_changeCollisionMask = MakeValue<BoolValue>(false);
    // Platforms and walls.
    Layers::LayerMask m_collisionMask = Layers::LayerMask::PLATFORM_MASK | Layers::LayerMask::WALL_MASK;
    ValueField<BoolValue> m_changeWeight = MakeValue<BoolValue>(false);
    ValueField<FloatValue> m_weight = MakeValue<FloatValue>(1.0f);
    ValueField<BoolValue> m_changeBounciness = MakeValue<BoolValue>(false);
    ValueField<FloatValue> m_bounciness = MakeValue<FloatValue>(0.0f);
    ValueField<BoolValue> m_changeFriction = MakeValue<BoolValue>(false);
    ValueField<FloatValue> m_friction = MakeValue<FloatValue>(0.5f);
    ValueField<BoolValue> m_changeVisibility = MakeValue<BoolValue>(false);
    // With m_changeVisibility on and this left alone, the node asks for full visibility, so hiding
    // an object takes both settings.
    VisibilityType m_visibility = VisibilityType::Visible_All;
    ValueField<BoolValue> m_changeScale = MakeValue<BoolValue>(false);
    ValueField<FloatValue> m_scale = MakeValue<FloatValue>(1.0f);
    // Has no flag and belongs to no single property. At 0.0 there is no time for a gradual change.
    ValueField<FloatValue> m_transitionDuration = MakeValue<FloatValue>(0.0f);

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        // Each flag is passed ahead of its values, in the order of the fields. A new property
        // needs a flag, a value and an entry here for both.
        v("m_changeLayer", m_changeLayer);
        v("m_restoreLayer", m_restoreLayer);
        v("m_layer", m_layer);
        v("m_changeGravity", m_changeGravity);
        v("m_useDefaultGravity", m_useDefaultGravity);
        v("m_gravityY", m_gravityY);
        v("m_changeCollisionMask", m_changeCollisionMask);
        v("m_collisionMask", m_collisionMask);
        v("m_changeWeight", m_changeWeight);
        v("m_weight", m_weight);
        v("m_changeBounciness", m_changeBounciness);
        v("m_bounciness", m_bounciness);
        v("m_changeFriction", m_changeFriction);
        v("m_friction", m_friction);
        v("m_changeVisibility", m_changeVisibility);
        v("m_visibility", m_visibility);
        v("m_changeScale", m_changeScale);
        v("m_scale", m_scale);
        v("m_transitionDuration", m_transitionDuration);
    }
};

// Names one SpineEventType for the targets. None is the default, so a new node has no event until
// one is chosen.
class SpineEventNode : public BasicEffectNode {
    CARDMODEL_NODE(SpineEventNode, BasicEffectNode, .title = "Spine Event", .menuPath = "Effect/Spine Event",
                   .hidden = false)
public:
    SpineEventType m_event = SpineEventType::None;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_event", m_event);
    }
};

// Stuns the targets for a fixed time, 0.5 by default; no input can feed either setting.
// ForceEffectNode has its own m_stuns flag, so a push that also stuns can be described there.
class StunEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(StunEffectNode, BasicEffectNode, .title = "Stun", .menuPath = "Effect/Stun",
                   .hidden = false, .minSize = {125, 10})
public:
    ValueField<FloatValue> m_stunDuration = MakeValue<FloatValue>(0.5f);
    ValueField<BoolValue> m_undetectable = MakeValue<BoolValue>(false);

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_stunDuration", m_stunDuration);
        v("m_undetectable", m_undetectable);
    }
};

// Scales the time of the targets for a while. As a multiplier, the default of 0.5 turns a scale of
// 1 into 0.5, half speed, while 1 would change nothing. Only the multiplier has an input; the
// duration of 2.0 is a fixed setting.
class TimeScaleEffectNode : public BasicEffectNode {
    CARDMODEL_NODE(TimeScaleEffectNode, BasicEffectNode, .title = "Time scale",
                   .menuPath = "Effect/Time scale", .hidden = false)
public:
    ValueField<FloatValue> m_duration = MakeValue<FloatValue>(2.0f);
    ValueConnectionKnob* m_timeScaleMultiplierInputKnob = nullptr;
    ValueField<FloatValue> m_timeScaleMultiplier = MakeValue<FloatValue>(0.5f);

    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        BasicEffectNode::Reflect(v);
        v("m_duration", m_duration);
        v("m_timeScaleMultiplierInputKnob", m_timeScaleMultiplierInputKnob, In("Float", "Multiplier"));
        v("m_timeScaleMultiplier", m_timeScaleMultiplier);
    }
};

}  // namespace ProjectVantor::CardModel
