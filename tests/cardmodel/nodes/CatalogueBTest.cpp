// The effect, logic, processing, storage, environment action and A.I. kinds: each loads from a document
// with its declared defaults, the renamed IDs and former field names load, and the client-side Calculate
// steps fetch what they should (and nothing else).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LogCapture.h"
#include "cardmodel/AIConfig.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/TestPlayerResources.h"
#include "cardmodel/graph/NodeCanvas.h"
#include "cardmodel/nodes/AIConfigNode.h"
#include "cardmodel/nodes/EffectNodes.h"
#include "cardmodel/nodes/EnvironmentNodes.h"
#include "cardmodel/nodes/LogicNodes.h"
#include "cardmodel/nodes/ProcessingNodes.h"
#include "cardmodel/nodes/StorageNodes.h"

namespace ProjectVantor::CardModel {
namespace {

using CardModels::ValueStorageNode;

// Turns JSON text into a canvas and returns a canvas even when the text doesn't parse. In that
// case the failure is recorded with the text as its message, and reading goes on with an empty
// JSON value, so callers get a canvas without a null check. They still have to check the number of
// nodes.
std::unique_ptr<NodeCanvas> ReadCanvas(const std::string& text, std::vector<std::string>* errors = nullptr) {
    auto json = rt::ParseJson(text);
    EXPECT_TRUE(json) << text;
    auto canvas = std::make_unique<NodeCanvas>();
    rt::JsonReadContext context;
    canvas->ReadJson(json ? *json : rt::Json(), context);
    // References are resolved in a second step, once the whole document has been read. The errors
    // are copied only after it, so the caller sees everything the context has collected from both
    // steps.
    context.ResolveReferences();
    // The caller's vector is replaced, not appended to, so one vector can serve several reads and
    // holds the errors of the last one only.
    if (errors) *errors = context.errors;
    return canvas;
}

// Writes the canvas into a fresh JSON object. Each call uses a context of its own, so nothing
// carries over from one write to the next, and the results of two calls can be compared with each
// other.
rt::Json WriteCanvas(const NodeCanvas& canvas) {
    rt::Json json = rt::Json::object();
    rt::JsonWriteContext context;
    canvas.WriteJson(json, context);
    return json;
}

// The knob's port: label (the field name when unlabelled), direction and connection type.
void ExpectKnob(const ConnectionPort* port, const std::string& name, Direction direction,
                const std::string& style, ConnectionCount count = ConnectionCount::Single) {
    // A fatal assertion leaves only this helper. The calling test goes on with its next check, so
    // a missing port gives one failure here and doesn't hide the others. The expected name goes
    // into the message because there is no port to ask for it.
    ASSERT_NE(port, nullptr) << name;
    EXPECT_EQ(port->GetName(), name);
    EXPECT_EQ(port->direction, direction) << name;
    EXPECT_EQ(port->styleID, style) << name;
    EXPECT_EQ(port->maxConnectionCount, count) << name;
}

void ExpectSide(const ConnectionPort* port, NodeSide side, float position) {
    // The side and its position are read through ConnectionKnob, not ConnectionPort, so the port
    // has to be a knob. The cast yields null both for a null port and for a port of another class,
    // and the assertion below catches the two alike.
    auto* knob = dynamic_cast<const ConnectionKnob*>(port);
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->side, side) << port->GetName();
    // The floats are compared exactly. That holds for the position 1000000 used in the table,
    // because a float stores whole numbers up to 16777216 without rounding.
    EXPECT_EQ(knob->sidePosition, position) << port->GetName();
}

// Casts a node to the kind a test expects. It throws on a mismatch because gtest's fatal
// assertions can't be used in a function that returns a value; gtest reports the exception as a
// failure of the running test. The argument is a reference, so a caller has to know that the node
// pointer it dereferences isn't null.
template <class T>
T& As(Node& node) {
    auto* typed = dynamic_cast<T*>(&node);
    if (!typed) throw std::runtime_error("unexpected kind " + node.GetType().fullName);
    return *typed;
}

// Compares both components for exact equality, without a tolerance. It suits values that are
// stored or copied, such as (3, 4), and not results of rounding arithmetic.
bool Near(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

// A third state beside 0 and 1 for canHaveDelay. A row that uses it also claims that its kind
// isn't an ActivityNode at all, and the table test checks that claim with a cast.
constexpr int kNoActivity = -1;

// One row of the table: what a kind must report about itself right after loading, plus a check for
// its own fields. Rows are filled by position, so a new field in the middle shifts the values of
// every row. The two neighbouring bools are the easiest to swap, since the compiler accepts them
// in either order.
struct KindCaseB {
    // The string a document gives under "kind", which m_GetID must return as well. It also labels
    // the failures of its row.
    const char* id;
    // The registered type name. It equals the ID in all rows but two: EnableGoalZoneNode belongs
    // to the class EnableGoalZonesNode, and RemoveGoalZoneNode to RemoveGoalZonesNode.
    const char* className;
    const char* title;
    const char* menuPath;
    Vector2 minSize;
    bool hidden;
    // Expected result of BlockCalculation. In this table each kind that blocks is also hidden, but
    // not the reverse: ValueStorageNode is hidden and doesn't block.
    bool blocksCalculation;
    int canHaveDelay;  // kNoActivity for value kinds
    // Runs after the common checks and before the canvas is written and read back. It gets a
    // mutable node, so a value it changes takes part in that round trip too.
    std::function<void(Node&)> check;
};

constexpr auto In_ = Direction::In;
constexpr auto Out_ = Direction::Out;

// clang-format off
const std::vector<KindCaseB>& KindsB() {
    // A local static is built on the first call and then shared by later ones, so the table
    // doesn't depend on the order in which global objects are initialised.
    static const std::vector<KindCaseB> kinds = {
        // Effect
        {"AnimationEffectNode", "AnimationEffectNode", "Animation", "Effect/Animation", {175, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<AnimationEffectNode>(n);
             EXPECT_EQ(k.m_animation, Animation::None);
             // The text depends on the kind: this one names the card's own object as target,
             // whereas KinematicMoveNode reports that its targets are missing.
             EXPECT_EQ(k.m_AlternateTargetText(), "Target: me");
             ExpectKnob(k.m_targetsInputKnob, "Target(s)", In_, "Object(s)");
         }},
        {"APEffectNode", "APEffectNode", "Armor", "Effect/Armor", {175, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<APEffectNode>(n);
             EXPECT_EQ(k.m_count->GetValue(), 1);
             EXPECT_EQ(k.m_minTimeBetween->GetValue(), 1.0f);
             EXPECT_EQ(k.m_damageAnimationType, DamageAnimationType::None);
             EXPECT_EQ(k.m_apModifier->GetValue(), -1);
             ExpectKnob(k.m_apModifierInputKnob, "AP modifier", In_, "Int");
             ExpectSide(k.m_apModifierInputKnob, NodeSide::Left, 1000000);
         }},
        {"BossCH3PartDamagingEffectNode", "BossCH3PartDamagingEffectNode", "Part Damaging",
         "Effect/Boss/CH3PartDamage", {175, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<BossCH3PartDamagingEffectNode>(n);
             EXPECT_EQ(k.m_quad, Quadrant::NE);
             EXPECT_EQ(k.m_state, PartDamageState::Undamaged);
         }},
        {"BossCH3QuadSwitchEffectNode", "BossCH3QuadSwitchEffectNode", "Quad Switch", "Effect/Boss/CH3QuadSwitch",
         {175, 10}, false, false, 1, [](Node& n) { EXPECT_EQ(As<BossCH3QuadSwitchEffectNode>(n).m_quad, Quadrant::NE); }},
        {"BossCH3WeaponActionsNode", "BossCH3WeaponActionsNode", "Weapon Action", "Effect/Boss/CH3WeaponAction",
         {175, 10}, false, false, 1,
         [](Node& n) { EXPECT_EQ(As<BossCH3WeaponActionsNode>(n).m_action, Ch3BossAction::BeamCharge); }},
        {"FlipEffectNode", "FlipEffectNode", "Flip", "Effect/Flip", {175, 10}, false, false, 1,
         [](Node& n) { EXPECT_EQ(As<FlipEffectNode>(n).m_Flip, Flip::none); }},
        {"FlipPatrolEffectNode", "FlipPatrolEffectNode", "Flip patrol", "Effect/Flip patrol", {175, 10}, false, false,
         1,
         [](Node& n) {
             // The activity knobs and the target input, nothing of its own.
             EXPECT_EQ(n.staticConnectionPorts.size(), 10u);
         }},
        {"ForceEffectNode", "ForceEffectNode", "Force", "Effect/Force", {175, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<ForceEffectNode>(n);
             EXPECT_EQ(k.m_trajectoryType, TrajectoryType::Neutral);
             EXPECT_FALSE(k.m_stuns->GetValue());
             // The force holder exists on a freshly loaded node, so its intensity can be read
             // without a null check although the document gave no force.
             EXPECT_EQ(k.m_force->GetValue().m_intensity, 0.0f);
             ExpectKnob(k.m_forceInputKnob, "Force", In_, "Force");
             // This knob has no label, so the expected string is the name of the field itself.
             // Renaming the field changes the port's name and breaks this line.
             ExpectKnob(k.m_forceIntensityInputKnob, "m_forceIntensityInputKnob", In_, "Float");
             ExpectKnob(k.m_forceAdditionalForceInputKnob, "m_forceAdditionalForceInputKnob", In_, "Vector2");
         }},
        {"FxBehaviourEffectNode", "FxBehaviourEffectNode", "FxBehaviour", "Effect/FxBehaviour", {175, 10}, false,
         false, 1, [](Node& n) { EXPECT_EQ(As<FxBehaviourEffectNode>(n).m_fxBehaviour, FxBehaviour::None); }},
        {"HPEffectNode", "HPEffectNode", "Health", "Effect/Health", {175, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<HPEffectNode>(n);
             EXPECT_EQ(k.m_hpModifier->GetValue(), 100);
             EXPECT_EQ(k.m_hpModifierPercentage->GetValue(), 5.0f);
             // The flat modifier and the percentage each have a default of their own, 100 and 5,
             // whichever of them applies. Two flags complete the meaning: by default the modifier
             // is damage and isn't a percentage.
             EXPECT_TRUE(k.m_modifierIsDamage->GetValue());
             EXPECT_FALSE(k.m_modifierIsPercentage->GetValue());
             EXPECT_EQ(k.m_damageAnimationType, DamageAnimationType::Default);
             ExpectKnob(k.m_hpModifierPercentageInputKnob, "HP modifier %", In_, "Float");
             ExpectSide(k.m_hpModifierPercentageInputKnob, NodeSide::Left, 1000000);
             ExpectKnob(k.m_healthDrainerTargetsInputKnob, "Health drainer target(s)", In_, "Object(s)");
             ExpectKnob(k.m_onArmorDepletedOutputKnob, "On Armor Depleted", Out_, "Flow");
         }},
        {"HitboxEffectNode", "HitboxEffectNode", "Hitbox scaler", "Effect/Hitbox", {180, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<HitboxEffectNode>(n);
             // Despite its place in the Effect menu and its target input, this kind doesn't derive
             // from BasicEffectNode. Code that finds effects by casting to that class passes it
             // over. It is still an ActivityNode, as the delay column of its row requires.
             EXPECT_EQ(dynamic_cast<BasicEffectNode*>(&n), nullptr);
             EXPECT_TRUE(k.CanBeStopped());
             EXPECT_EQ(k.m_areaShape, AreaShape::CIRCLE);
             EXPECT_EQ(k.m_pivot, rt::Vector2Int(0, 0));
             ExpectKnob(k.m_targetsInputKnob, "Target(s)", In_, "Object(s)");
             ExpectKnob(k.m_speedInputKnob, "Speed", In_, "Float");
             ExpectSide(k.m_directionInputKnob, NodeSide::Left, 1000000);
         }},
        {"IkEffectNode", "IkEffectNode", "Inverse kinematic", "Effect/Inverse kinematic", {175, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<IkEffectNode>(n);
             EXPECT_EQ(k.m_action, IkAction::LookAt);
             ExpectKnob(k.m_positionInputKnob, "Target position", In_, "Vector2");
         }},
        {"KinematicMoveNode", "KinematicMoveNode", "Kinematic move", "Effect/Kinematic move", {175, 10}, false, false,
         1,
         [](Node& n) {
             auto& k = As<KinematicMoveNode>(n);
             // Nothing is connected to the target input here, and the fallback text reports that
             // instead of naming a default target.
             EXPECT_EQ(k.m_AlternateTargetText(), "Target(s) missing");
             EXPECT_EQ(k.m_speed->GetValue(), 3.0f);
             EXPECT_TRUE(k.m_toFromDetectionCenter->GetValue());
             EXPECT_TRUE(k.m_moveObjectCenter->GetValue());
             EXPECT_FALSE(k.m_useQuadraticBezier->GetValue());
             ExpectKnob(k.m_quadraticBezierCtrlPoint3InputKnob, "QBezier Control point 3", In_, "Vector2");
         }},
        {"LookAtEffectNode", "LookAtEffectNode", "Look at", "Effect/Look at", {175, 10}, false, false, 1,
         [](Node& n) {
             ExpectKnob(As<LookAtEffectNode>(n).m_positionInputKnob, "Look at position", In_, "Vector2");
         }},
        {"ManaEffectNode", "ManaEffectNode", "Mana", "Effect/Mana", {175, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<ManaEffectNode>(n);
             EXPECT_EQ(k.m_manaModifier->GetValue(), 1);
             EXPECT_FALSE(k.m_manaSpent->GetValue());
             ExpectKnob(k.m_manaModifierInputKnob, "Mana modifier", In_, "Int");
         }},
        {"PropertiesEffectNode", "PropertiesEffectNode", "Properties", "Effect/Properties", {200, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<PropertiesEffectNode>(n);
             // The cast compares the mask by its number, so the test pins the stored value and not
             // the name of an enumerator.
             EXPECT_EQ(static_cast<int32_t>(k.m_collisionMask), 34);
             EXPECT_EQ(k.m_layer, Layers::Layer::DEFAULT);
             EXPECT_EQ(k.m_weight->GetValue(), 1.0f);
             EXPECT_EQ(k.m_friction->GetValue(), 0.5f);
             EXPECT_EQ(k.m_scale->GetValue(), 1.0f);
             EXPECT_EQ(k.m_visibility, VisibilityType::Visible_All);
             // The values above have defaults although no change is switched on: each of the eight
             // flags must start as false. The list holds pointers to the members, so the loop
             // reads the node's own flags, and it compiles only while they all share one type.
             for (auto* flag : {&k.m_changeLayer, &k.m_changeGravity, &k.m_changeCollisionMask, &k.m_changeWeight,
                                &k.m_changeBounciness, &k.m_changeFriction, &k.m_changeVisibility, &k.m_changeScale})
                 EXPECT_FALSE((*flag)->GetValue());
         }},
        {"SpineEventNode", "SpineEventNode", "Spine Event", "Effect/Spine Event", {175, 10}, false, false, 1,
         [](Node& n) { EXPECT_EQ(As<SpineEventNode>(n).m_event, SpineEventType::None); }},
        {"StunEffectNode", "StunEffectNode", "Stun", "Effect/Stun", {125, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<StunEffectNode>(n);
             EXPECT_EQ(k.m_stunDuration->GetValue(), 0.5f);
             EXPECT_FALSE(k.m_undetectable->GetValue());
         }},
        {"TimeScaleEffectNode", "TimeScaleEffectNode", "Time scale", "Effect/Time scale", {175, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<TimeScaleEffectNode>(n);
             EXPECT_EQ(k.m_duration->GetValue(), 2.0f);
             EXPECT_EQ(k.m_timeScaleMultiplier->GetValue(), 0.5f);
             ExpectKnob(k.m_timeScaleMultiplierInputKnob, "Multiplier", In_, "Float");
         }},
        // Logic, Storage
        {"LocalConditionNode", "LocalConditionNode", "Condition validator", "Logic/Condition validator", {150, 10},
         false, false, 0,
         [](Node& n) {
             auto& k = As<LocalConditionNode>(n);
             EXPECT_EQ(k.m_valueType, NodeUtils::BasicValueType::Int);
             // Pins the position of this entry in the list, not just its presence. Wrapping it in
             // std::string makes the comparison look at the characters, not at the address of a
             // literal.
             EXPECT_EQ(std::string(k.m_allPossibleComparisons[4]), ">=");
             EXPECT_FALSE(k.m_useInputComparisonValue);
             EXPECT_EQ(k.m_integerValue, nullptr);  // none until loaded
             ExpectKnob(k.m_boolComparisonValueInputKnob, "Comparison value", In_, "Bool");
             ExpectKnob(k.m_onNotValidatedOutputKnob, "On not validated", Out_, "Flow");
         }},
        {"GlobalCounterNode", "GlobalCounterNode", "Global counter", "Logic/Counter/Global", {180, 10}, false, false, 0,
         [](Node& n) {
             auto& k = As<GlobalCounterNode>(n);
             // The document gave no guid, so this one was generated. It must be 32 characters long
             // and, by the next line, hold nothing but lower-case hex digits, which rules out
             // dashes and braces. A guid loaded from a document isn't held to that form.
             EXPECT_EQ(k.Guid().size(), 32u);
             EXPECT_EQ(k.Guid().find_first_not_of("0123456789abcdef"), std::string::npos);
             EXPECT_EQ(k.m_valueToAdd->GetValue(), 1);
             EXPECT_EQ(k.NeutralHandle().m_handle, 0u);
             ExpectKnob(k.m_countersInterfaceDataKeyInputKnob, "m_countersInterfaceDataKeyInputKnob", In_, "Int");
             ExpectKnob(k.m_onUpdateOutputKnob, "On updated", Out_, "Flow");
         }},
        {"LocalCounterNode", "LocalCounterNode", "Local counter", "Logic/Counter/Local", {170, 10}, false, false, 0,
         [](Node& n) {
             auto& k = As<LocalCounterNode>(n);
             EXPECT_TRUE(k.SaveAndRestoreState());
             EXPECT_EQ(k.m_valueToAdd->GetValue(), 1);
             // Loading alone doesn't create the current value. A later test reads it after
             // InitValueConnectionKnobs, where it starts from the initial value, so code that runs
             // before that step has to expect null.
             EXPECT_EQ(k.m_currentValue, nullptr);
             ExpectKnob(k.m_counterValueOutputKnob, "Value", Out_, "Int");
         }},
        {"ValueStorageNode", "ValueStorageNode", "Value storage", "Storage/Value", {180, 10}, true, false, 0,
         [](Node& n) {
             auto& k = As<ValueStorageNode>(n);
             // The table compares only the short type name. The full name is checked here because
             // this class sits in the namespace CardModels, with an s, and not in CardModel like
             // the code around it.
             EXPECT_EQ(n.GetType().fullName, "ProjectVantor.CardModels.ValueStorageNode");
             EXPECT_TRUE(k.SaveAndRestoreState());
             EXPECT_EQ(k.m_valueType, NodeUtils::ValueType::Int);
             ExpectKnob(k.m_vector2ValueStoredOutputKnob, "m_vector2ValueStoredOutputKnob", Out_, "Vector2");
         }},
        // Processing
        {"AimTrajectoryNode", "AimTrajectoryNode", "Aim trajectory", "Processing/Aim trajectory", {150, 10}, false,
         false, kNoActivity,
         [](Node& n) {
             ExpectKnob(As<AimTrajectoryNode>(n).m_trajectoryOutputKnob, "Trajectory", Out_, "Trajectory");
         }},
        {"CustomValueNode", "CustomValueNode", "Custom value", "Processing/Custom value", {150, 10}, false, false,
         kNoActivity,
         [](Node& n) {
             auto& k = As<CustomValueNode>(n);
             // Two levels are involved: the value holder exists and can be dereferenced, while the
             // reference inside it points to nothing.
             EXPECT_EQ(k.m_objectConfig->GetValue().Get(), nullptr);
             ExpectKnob(k.m_objectConfigOutputKnob, "m_objectConfigOutputKnob", Out_, "ObjectConfig");
         }},
        {"DirectionalTrajectoryNode", "DirectionalTrajectoryNode", "Directional trajectory",
         "Processing/Directional trajectory", {150, 10}, false, false, kNoActivity,
         [](Node& n) {
             ExpectKnob(As<DirectionalTrajectoryNode>(n).m_directionInputKnob, "Direction", In_, "Vector2");
         }},
        {"PathComputingNode", "PathComputingNode", "Path computing", "Processing/Path computing", {150, 10}, false,
         false, kNoActivity,
         [](Node& n) {
             auto& k = As<PathComputingNode>(n);
             EXPECT_EQ(k.m_maxJumpValue->GetValue(), 2.0f);
             EXPECT_EQ(k.m_deltaYValue->GetValue(), 2.0f);
             ExpectKnob(k.m_pathOutputKnob, "Path", Out_, "Path");
         }},
        {"PositionComparisonNode", "PositionComparisonNode", "Position comparison", "Processing/Position comparison",
         {150, 10}, false, false, kNoActivity,
         [](Node& n) {
             ExpectKnob(As<PositionComparisonNode>(n).m_position2RightOutputKnob, "Pos2 right", Out_, "Bool");
         }},
        {"RandomValueNode", "RandomValueNode", "Random value", "Processing/Random value", {150, 10}, false, false,
         kNoActivity,
         [](Node& n) {
             auto& k = As<RandomValueNode>(n);
             // This enum is nested in RandomValueNode. It is a different type from the ones in
             // NodeUtils that the condition and storage kinds use, even where the enumerators
             // share a name.
             EXPECT_EQ(k.m_valueType, RandomValueNode::ValueType::Int);
             ExpectKnob(k.m_randomVector2OutputKnob, "Value", Out_, "Vector2");
         }},
        {"Vector2SplitterNode", "Vector2SplitterNode", "V2 splitter", "Processing/Vector2 Splitter", {80, 10}, false,
         false, kNoActivity,
         [](Node& n) { ExpectKnob(As<Vector2SplitterNode>(n).m_vectorYOutputKnob, "Y", Out_, "Float"); }},
        {"Vector2UnifierNode", "Vector2UnifierNode", "V2 unifier", "Processing/Vector2 Unifier", {80, 10}, false,
         false, kNoActivity,
         [](Node& n) { ExpectKnob(As<Vector2UnifierNode>(n).m_floatInput1Knob, "X", In_, "Float"); }},
        {"AdditionSubtractionNode", "AdditionSubtractionNode", "Addition", "Processing/Add|Sub", {80, 10}, true, true,
         kNoActivity,
         [](Node& n) {
             auto& k = As<AdditionSubtractionNode>(n);
             // The title was already checked as "Addition" for the default type. Switching to
             // subtraction must change it, so the title is worked out from the type on each call
             // and isn't fixed per kind. The node stays switched for the round trip that follows.
             k.m_calculationType = AdditionSubtractionNode::CalculationType::Sub;
             EXPECT_EQ(k.m_Title(), "Subtraction");
             ExpectKnob(k.m_integerResultOutputKnob, "m_integerResultOutputKnob", Out_, "Int");
         }},
        {"IndexValueChooserNode", "IndexValueChooserNode", "Index Value Chooser", "Processing/Index Value Chooser",
         {175, 30}, true, true, kNoActivity,
         [](Node& n) {
             auto& k = As<IndexValueChooserNode>(n);
             EXPECT_EQ(k.m_valueType, IndexValueChooserNode::ValueType::Area);
             EXPECT_EQ(k.m_valuesNumber->GetValue(), 2);
             EXPECT_EQ(k.m_outputPortIndex, -1);
             EXPECT_TRUE(k.m_customObjectConfigValues.empty());
             ExpectKnob(k.m_indexInputKnob, "Index", In_, "Int");
         }},
        {"MagnitudeNode", "MagnitudeNode", "Magnitude", "Processing/Magnitude", {90, 10}, true, true, kNoActivity,
         [](Node& n) { ExpectKnob(As<MagnitudeNode>(n).m_float2ResultOutputKnob, "Distance", Out_, "Float"); }},
        {"MultiplyNode", "MultiplyNode", "Multiplier", "Processing/Multiply", {80, 10}, true, true, kNoActivity,
         [](Node& n) { ExpectKnob(As<MultiplyNode>(n).m_floatResultOutputKnob, "A*B", Out_, "Float"); }},
        {"NormalizeNode", "NormalizeNode", "Normalize", "Processing/Normalize", {90, 10}, true, true, kNoActivity,
         [](Node& n) {
             ExpectKnob(As<NormalizeNode>(n).m_vector2ResultOutputKnob, "Normalized", Out_, "Vector2");
         }},
        {"ProjectNode", "ProjectNode", "Projection", "Processing/Project", {80, 10}, true, true, kNoActivity,
         [](Node& n) {
             ExpectKnob(As<ProjectNode>(n).m_vector2ResultOutputKnob, "m_vector2ResultOutputKnob", Out_, "Vector2");
         }},
        {"StreamCurvePointsGeneratorNode", "StreamCurvePointsGeneratorNode", "Stream curve generator",
         "Processing/Stream curve generator", {170, 10}, true, true, kNoActivity,
         [](Node& n) {
             ExpectKnob(As<StreamCurvePointsGeneratorNode>(n).m_streamCurvatureControlFactorInputKnob,
                        "Stream curvature control", In_, "Float");
         }},
        // Environment Action
        {"CardSpawnerNode", "CardSpawnerNode", "Card spawner", "Environment Action/Card spawner", {200, 10}, false,
         false, 1,
         [](Node& n) {
             auto& k = As<CardSpawnerNode>(n);
             EXPECT_TRUE(k.m_overrideCardDelay->GetValue());
             EXPECT_EQ(k.m_customDelay->GetValue(), 0.0f);
             EXPECT_EQ(k.m_cardLevel->GetValue(), 1);
             EXPECT_EQ(k.m_cardToSpawn.Get(), nullptr);
             // The one knob in the table that is expected to accept more than one connection. The
             // other rows rely on the helper's default of Single.
             ExpectKnob(k.m_onObjectSpawnOutputKnob, "On object spawn", Out_, "Flow", ConnectionCount::Multi);
             ExpectKnob(k.m_regenInputKnob, "m_regenInputKnob", In_, "Int");
         }},
        {"CollectScoringPointsNode", "CollectScoringPointsNode", "Collect scoring points",
         "Environment Action/Collect scoring points", {200, 10}, false, false, 0,
         [](Node& n) {
             ExpectKnob(As<CollectScoringPointsNode>(n).m_onScoringPointGrabbed, "On scoring point grabbed", Out_,
                        "Flow");
         }},
        {"CollectibleNode", "CollectibleNode", "Collectible", "Environment Action/Collectible", {200, 10}, false, false,
         0, [](Node& n) { EXPECT_EQ(As<CollectibleNode>(n).m_collectibleID, CollectibleType::Any); }},
        {"EnableCannonTriggerAreasNode", "EnableCannonTriggerAreasNode", "Enable cannon trigger areas",
         "Environment Action/Enable cannon trigger areas", {200, 10}, false, false, 0,
         [](Node& n) {
             ExpectKnob(As<EnableCannonTriggerAreasNode>(n).m_cannonTriggerAreasGroupIDInputKnob,
                        "m_cannonTriggerAreasGroupIDInputKnob", In_, "Int");
         }},
        {"EnableGoalZoneNode", "EnableGoalZonesNode", "Enable goal zone ", "Environment Action/Enable goal zone ",
         {200, 10}, false, false, 0,
         [](Node& n) { EXPECT_EQ(As<EnableGoalZonesNode>(n).m_goalZoneGroupID->GetValue(), 0); }},
        {"EnableNoActionAreasNode", "EnableNoActionAreasNode", "Enable no action areas",
         "Environment Action/Enable no action areas", {200, 10}, false, false, 0,
         [](Node& n) { EXPECT_EQ(As<EnableNoActionAreasNode>(n).m_type, NoActionArea::Type::NoCardArea); }},
        {"EnablePlatforms2DNode", "EnablePlatforms2DNode", "Enable platforms 2D",
         "Environment Action/Enable platforms 2D", {200, 10}, false, false, 0,
         [](Node& n) {
             auto& k = As<EnablePlatforms2DNode>(n);
             EXPECT_FALSE(k.m_requireKey->GetValue());
             ExpectKnob(k.m_onTryEnableWithoutKey, "On try enable without key", Out_, "Flow");
         }},
        {"GameOverNode", "GameOverNode", "Game over", "Environment Action/Game over", {175, 10}, false, false, 1,
         [](Node& n) {
             auto& k = As<GameOverNode>(n);
             EXPECT_EQ(k.m_endCondition, GameOverNode::EndCondition::Lose);
             EXPECT_EQ(k.m_lossReason, LossReason::None);
         }},
        {"GrabKeyNode", "GrabKeyNode", "Grab a key", "Environment Action/Grab key", {160, 10}, false, false, 0,
         [](Node& n) { ExpectKnob(As<GrabKeyNode>(n).m_onKeyGrabbedKnob, "On key grabbed", Out_, "Flow"); }},
        {"RemoveCannonTriggerAreasNode", "RemoveCannonTriggerAreasNode", "Remove cannon trigger areas",
         "Environment Action/Remove cannon trigger areas", {200, 10}, false, false, 0,
         [](Node& n) { EXPECT_EQ(As<RemoveCannonTriggerAreasNode>(n).m_cannonTriggerAreasGroupID->GetValue(), 0); }},
        {"RemoveFogBlockerNode", "RemoveFogBlockerNode", "Remove fog blocker", "Environment Action/Remove fog blocker",
         {200, 10}, false, false, 0,
         [](Node& n) { EXPECT_EQ(As<RemoveFogBlockerNode>(n).m_fogBlockerGroupID->GetValue(), 0); }},
        {"RemoveGoalZoneNode", "RemoveGoalZonesNode", "Remove goal zones", "Environment Action/Remove goal zones",
         {200, 10}, false, false, 0,
         [](Node& n) { EXPECT_EQ(As<RemoveGoalZonesNode>(n).m_goalZonesGroupID->GetValue(), 0); }},
        {"RemoveNoActionAreasNode", "RemoveNoActionAreasNode", "Remove no action areas",
         "Environment Action/Remove no action areas", {200, 10}, false, false, 0,
         [](Node& n) { EXPECT_EQ(As<RemoveNoActionAreasNode>(n).m_type, NoActionArea::Type::NoCardArea); }},
        {"RemovePlatforms2DNode", "RemovePlatforms2DNode", "Remove platforms 2D",
         "Environment Action/Remove platforms 2D", {200, 10}, false, false, 0,
         [](Node& n) {
             ExpectKnob(As<RemovePlatforms2DNode>(n).m_onTryRemovingWithoutKey, "On try removing without key", Out_,
                        "Flow");
         }},
        {"ToggleStreamNode", "ToggleStreamNode", "Toggle stream", "Environment Action/Toggle stream", {400, 10}, false,
         false, 0,
         [](Node& n) {
             auto& k = As<ToggleStreamNode>(n);
             EXPECT_EQ(k.m_streamType, StreamType::Regular);
             EXPECT_EQ(k.m_streamSize, nullptr);  // none until loaded
             ExpectKnob(k.m_streamDirectionInputKnob, "Direction", In_, "Vector2");
         }},
        // A.I.
        {"AIConfigNode", "AIConfigNode", "A.I. config", "A.I./A.I. config", {175, 10}, false, false, 1,
         [](Node& n) { EXPECT_EQ(As<AIConfigNode>(n).m_aiConfig.Get(), nullptr); }},
    };
    return kinds;
}
// clang-format on

class CatalogueBTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the registration is called many times in one
    // process and has to tolerate that. It comes before any document is read, because documents
    // name their kinds by registered ID.
    void SetUp() override { RegisterCardModelTypes(); }
};

TEST_F(CatalogueBTest, EveryKindLoadsByItsIdWithItsDeclaredDefaults) {
    // Guards against rows getting lost. A row that is added or removed has to change this number
    // as well.
    EXPECT_EQ(KindsB().size(), 54u);
    for (const KindCaseB& c : KindsB()) {
        // Adds the kind's ID to each failure reported inside this iteration, including those from
        // the helper functions, whose own messages don't say which row was running.
        SCOPED_TRACE(c.id);
        std::vector<std::string> errors;
        // The document holds nothing but the kind, for example {"nodes": [{"kind":
        // "StunEffectNode"}]}. Whatever value the node has afterwards therefore comes from its
        // declared defaults.
        auto canvas = ReadCanvas(std::string(R"({"nodes": [{"kind": ")") + c.id + R"("}]})", &errors);
        EXPECT_TRUE(errors.empty());
        // This assertion and the null check below are fatal because the rest of the iteration
        // dereferences the node. A failure ends the whole test, so the rows after it aren't run.
        ASSERT_EQ(canvas->nodes.size(), 1u);
        Node* node = canvas->nodes[0].get();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetType().name, c.className);
        EXPECT_EQ(node->m_GetID(), c.id);
        // Titles and menu paths are compared character by character. The trailing space in "Enable
        // goal zone " is part of the expected text, in the title as well as in the path.
        EXPECT_EQ(node->m_Title(), c.title);
        EXPECT_EQ(node->Kind().menuPath, c.menuPath);
        EXPECT_EQ(node->Kind().hidden, c.hidden);
        EXPECT_TRUE(Near(node->m_MinSize(), c.minSize));
        EXPECT_TRUE(node->m_AutoLayout());
        EXPECT_EQ(node->BlockCalculation(), c.blocksCalculation);
        auto* activity = dynamic_cast<ActivityNode*>(node);
        // Works in both directions: a kind with a delay column of 0 or 1 must be an activity, and
        // a kind marked kNoActivity must not be one. Only then is it meaningful to ask the node
        // about delay and recursion below.
        EXPECT_EQ(activity != nullptr, c.canHaveDelay != kNoActivity);
        if (activity) {
            EXPECT_EQ(activity->CanHaveDelay(), c.canHaveDelay == 1);
            EXPECT_TRUE(activity->AllowRecursion());
        }
        // The kind's own check may change the node, so it has to come after the common checks,
        // which expect the defaults.
        c.check(*node);

        // What a kind writes, it reads back unchanged.
        rt::Json written = WriteCanvas(*canvas);
        // Uses the same error vector again. The read overwrites it, so the next expectation is
        // about this second read alone.
        auto again = ReadCanvas(written.dump(), &errors);
        EXPECT_TRUE(errors.empty());
        // Compares the JSON values and not their text, so formatting plays no part. A value that
        // was written but not read back shows up here wherever it differs from the default the new
        // node starts with.
        EXPECT_EQ(WriteCanvas(*again), written);
    }
}

TEST_F(CatalogueBTest, GoalZoneKindsLoadOnlyByTheirRegisteredIds) {
    rt::LogCapture log;
    auto canvas = ReadCanvas(R"({"nodes": [{"kind": "RemoveGoalZoneNode", "m_goalZonesGroupID": 4},
        {"kind": "EnableGoalZoneNode", "m_goalZoneGroupID": 6}, {"kind": "RemoveGoalZonesNode"},
        {"kind": "EnableGoalZonesNode"}]})");
    // All four entries are counted although two of them can't be loaded. An unknown kind keeps its
    // place as a null pointer, so the positions of the other nodes still match the document. Code
    // that walks the nodes of a loaded canvas therefore has to expect null entries.
    ASSERT_EQ(canvas->nodes.size(), 4u);
    EXPECT_EQ(As<RemoveGoalZonesNode>(*canvas->nodes[0]).m_goalZonesGroupID->GetValue(), 4);
    EXPECT_EQ(As<EnableGoalZonesNode>(*canvas->nodes[1]).m_goalZoneGroupID->GetValue(), 6);
    EXPECT_EQ(canvas->nodes[2], nullptr);  // class names are not IDs
    EXPECT_EQ(canvas->nodes[3], nullptr);
    // Writing must cope with the null entries in the same canvas, and it must put out the
    // registered ID and not the class name; otherwise the written document couldn't be loaded
    // again.
    EXPECT_EQ(WriteCanvas(*canvas)["nodes"][0]["kind"], "RemoveGoalZoneNode");
}

TEST_F(CatalogueBTest, FormerFieldNamesLoadAndTheCurrentNameWins) {
    // The first node has only the former name, the second has both names with opposite values. If
    // the former name were applied last, or with priority, the second node would end up true.
    auto canvas = ReadCanvas(R"({"nodes": [{"kind": "ForceEffectNode", "m_blocksCardPlay": true},
        {"kind": "ForceEffectNode", "m_blocksCardPlay": true, "m_stuns": false}]})");
    ASSERT_EQ(canvas->nodes.size(), 2u);
    EXPECT_TRUE(As<ForceEffectNode>(*canvas->nodes[0]).m_stuns->GetValue());
    EXPECT_FALSE(As<ForceEffectNode>(*canvas->nodes[1]).m_stuns->GetValue());
    // The former name is accepted on reading only. A document that is loaded and saved moves over
    // to the current name.
    EXPECT_FALSE(WriteCanvas(*canvas)["nodes"][0].contains("m_blocksCardPlay"));
}

TEST_F(CatalogueBTest, GlobalCountersGetTheirOwnGuidAndKeepAStoredOne) {
    // Two nodes built directly, without a document, must already differ. The guid is therefore
    // made per node and isn't a constant default of the kind.
    GlobalCounterNode a, b;
    EXPECT_NE(a.Guid(), b.Guid());
    // The stored text doesn't have the form of a generated guid and must still come back
    // unchanged. Loading keeps what the document says and neither checks nor replaces it.
    auto canvas = ReadCanvas(R"({"nodes": [{"kind": "GlobalCounterNode", "m_guid": "stored-guid"}]})");
    EXPECT_EQ(As<GlobalCounterNode>(*canvas->nodes[0]).Guid(), "stored-guid");
}

// Reading the key too early doesn't throw. The caller gets 0, which can't be told apart from a key
// that was set to 0, so the logged message is the only sign of the wrong order.
TEST_F(CatalogueBTest, CountersInterfaceDataKeyBeforeItIsSetIsALoggedError) {
    GlobalCounterNode counter;
    // The capture has to exist before the key is read, or the message would be missed.
    rt::LogCapture log;
    EXPECT_EQ(counter.CountersInterfaceDataKey(), 0);
    EXPECT_TRUE(
        log.Has("[GlobalCounterNode.CountersInterfaceDataKey] Trying to access CountersInterfaceDataKey "
                "before _countersInterfaceDataKey has been initialized"));
    counter.SetCountersInterfaceDataKey(42);
    EXPECT_EQ(counter.CountersInterfaceDataKey(), 42);
}

// One source of constants (Int 7, Float 0.25, Bool true, Vector2 (3, 4)) feeding the kinds' inputs; the
// card is evaluated from its knobs as a level change would.
constexpr const char* kFetchCard = R"({
  "$type": "ProjectVantor.CardModel.Card",
  "nodes": [
    {"kind": "CustomValueNode", "name": "src", "m_int": 7, "m_float": 0.25, "m_bool": true,
     "m_vector2": {"x": 3, "y": 4},
     "m_intValueOutputKnob": {"$id": 1}, "m_floatValueOutputKnob": {"$id": 2},
     "m_boolValueOutputKnob": {"$id": 3}, "m_vector2ValueOutputKnob": {"$id": 4}},
    {"kind": "HPEffectNode", "m_hpModifierInputKnob": {"$id": 10, "_connections": [1]},
     "m_hpModifierPercentageInputKnob": {"$id": 11, "_connections": [2]},
     "m_delayInputKnob": {"$id": 12, "_connections": [2]}},
    {"kind": "APEffectNode", "m_apModifierInputKnob": {"$id": 13, "_connections": [1]}},
    {"kind": "ManaEffectNode", "m_manaModifierInputKnob": {"$id": 14, "_connections": [1]}},
    {"kind": "TimeScaleEffectNode", "m_timeScaleMultiplierInputKnob": {"$id": 15, "_connections": [2]}},
    {"kind": "KinematicMoveNode", "m_speedInputKnob": {"$id": 16, "_connections": [2]},
     "m_quadraticBezierCtrlPoint2InputKnob": {"$id": 17, "_connections": [4]},
     "m_quadraticBezierCtrlPoint3InputKnob": {"$id": 18, "_connections": [4]}},
    {"kind": "ForceEffectNode", "m_forceIntensityInputKnob": {"$id": 19, "_connections": [2]},
     "m_forceAdditionalForceInputKnob": {"$id": 20, "_connections": [4]}},
    {"kind": "LookAtEffectNode", "m_positionInputKnob": {"$id": 21, "_connections": [4]}},
    {"kind": "HitboxEffectNode", "m_speedInputKnob": {"$id": 22, "_connections": [2]}},
    {"kind": "CollectScoringPointsNode", "m_scoringPointsIDInputKnob": {"$id": 30, "_connections": [1]},
     "m_scoringPointsInputKnob": {"$id": 31, "_connections": [1]},
     "m_delayInputKnob": {"$id": 32, "_connections": [2]}},
    {"kind": "GrabKeyNode", "m_keyIDInputKnob": {"$id": 33, "_connections": [1]}},
    {"kind": "RemoveGoalZoneNode", "m_goalZonesGroupIDInputKnob": {"$id": 34, "_connections": [1]}},
    {"kind": "EnableGoalZoneNode", "m_goalZoneGroupID": 3,
     "m_goalZoneGroupIDInputKnob": {"$id": 35, "_connections": [1]}},
    {"kind": "RemovePlatforms2DNode", "m_platforms2DGroupIDInputKnob": {"$id": 36, "_connections": [1]},
     "m_keyIDInputKnob": {"$id": 37, "_connections": [1]}},
    {"kind": "EnableNoActionAreasNode", "m_noActionAreasGroupIDInputKnob": {"$id": 38, "_connections": [1]}},
    {"kind": "RemoveFogBlockerNode", "m_fogBlockerGroupIDInputKnob": {"$id": 39, "_connections": [1]}},
    {"kind": "EnableCannonTriggerAreasNode",
     "m_cannonTriggerAreasGroupIDInputKnob": {"$id": 40, "_connections": [1]}},
    {"kind": "GameOverNode", "m_delayInputKnob": {"$id": 41, "_connections": [2]}},
    {"kind": "CardSpawnerNode", "name": "lifetime", "m_overrideCardLevel": true, "m_hasLifetime": true,
     "m_overrideLifetime": true, "m_overrideRegen": true,
     "m_cardLevelInputKnob": {"$id": 50, "_connections": [1]}, "m_cardDelayInputKnob": {"$id": 51, "_connections": [2]},
     "m_maxHealthInputKnob": {"$id": 52, "_connections": [1]}, "m_lifetimeInputKnob": {"$id": 53, "_connections": [2]},
     "m_regenInputKnob": {"$id": 54, "_connections": [1]}},
    {"kind": "CardSpawnerNode", "name": "both", "m_overrideCardDelay": false, "m_overrideMaxHealth": true,
     "m_hasLifetime": true, "m_overrideLifetime": true, "m_hasRegen": true, "m_overrideRegen": true,
     "m_cardLevelInputKnob": {"$id": 55, "_connections": [1]}, "m_cardDelayInputKnob": {"$id": 56, "_connections": [2]},
     "m_maxHealthInputKnob": {"$id": 57, "_connections": [1]}, "m_lifetimeInputKnob": {"$id": 58, "_connections": [2]},
     "m_regenInputKnob": {"$id": 59, "_connections": [1]}},
    {"kind": "CardSpawnerNode", "name": "regen", "m_hasRegen": true, "m_overrideRegen": true,
     "m_regenInputKnob": {"$id": 60, "_connections": [1]}},
    {"kind": "LocalConditionNode", "name": "int type, bool input",
     "m_boolComparisonValueInputKnob": {"$id": 70, "_connections": [3]}},
    {"kind": "LocalConditionNode", "name": "float type", "m_valueType": 1, "m_useInputComparisonValue": true,
     "m_floatComparisonValueInputKnob": {"$id": 71, "_connections": [2]},
     "m_integerComparisonValueInputKnob": {"$id": 72, "_connections": [1]}},
    {"kind": "LocalConditionNode", "name": "unconnected", "m_useInputComparisonValue": true}
  ]})";

// Returns the n-th node of a kind in document order, counting from 0. The count drops only when
// the cast succeeds, because && skips the last part otherwise. With n = 1 the first match compares
// 1 with 0 and lowers n to 0, and the second match is returned. Null entries and other kinds don't
// count, but classes derived from T do.
template <class T>
T& Nth(Card& card, int n = 0) {
    for (auto& node : card.nodes)
        if (auto* typed = dynamic_cast<T*>(node.get()); typed && n-- == 0) return *typed;
    // Reached when the card has fewer than n + 1 nodes of the kind. There is no node to refer to
    // then, so the test is ended by an exception.
    throw std::runtime_error("missing node");
}

TEST_F(CatalogueBTest, CalculateFetchesTheListedInputsOnly) {
    auto card = CardModelAssets::ReadCard(kFetchCard, "Fetch");
    ASSERT_TRUE(card);
    // The order matters: this step ties the value holders to the output knobs, and the traversal
    // then runs the nodes' calculations, which read their inputs through those connections.
    // Without it the sources would have nothing to hand out.
    card->InitValueConnectionKnobs();
    card->Validate();
    card->TraverseAll();

    auto& hp = Nth<HPEffectNode>(*card);
    // The fetched 7 replaces the default of 100, and the 0.25 below replaces 5. The source values
    // differ from the defaults, so an input that wasn't fetched can't pass unnoticed. 0.25 is
    // exact in binary, which allows the plain comparison.
    EXPECT_EQ(hp.m_hpModifier->GetValue(), 7);
    EXPECT_EQ(hp.m_hpModifierPercentage->GetValue(), 0.25f);
    EXPECT_EQ(hp.m_delay->GetValue(), 0.25f);
    EXPECT_EQ(Nth<APEffectNode>(*card).m_apModifier->GetValue(), 7);
    EXPECT_EQ(Nth<ManaEffectNode>(*card).m_manaModifier->GetValue(), 7);
    EXPECT_EQ(Nth<TimeScaleEffectNode>(*card).m_timeScaleMultiplier->GetValue(), 0.25f);
    auto& move = Nth<KinematicMoveNode>(*card);
    // This input and the two control points come from different outputs of the same source node,
    // so the line also shows that each input follows its own connection.
    EXPECT_EQ(move.m_speed->GetValue(), 0.25f);
    EXPECT_TRUE(Near(move.m_quadraticBezierCtrlPoint2->GetValue(), {3, 4}));
    EXPECT_TRUE(Near(move.m_quadraticBezierCtrlPoint3->GetValue(), {3, 4}));
    // The force takes its parts from the nested knobs when the whole force is not connected.
    const Force& force = Nth<ForceEffectNode>(*card).m_force->GetValue();
    // No force node exists in this card. The intensity comes from the Float output and the vector
    // below from the Vector2 output, and both end up in the one force value of the node.
    EXPECT_EQ(force.m_intensity, 0.25f);
    EXPECT_TRUE(Near(force.m_additionalForce, {3, 4}));
    // Not fetched on the client.
    EXPECT_TRUE(Near(Nth<LookAtEffectNode>(*card).m_position->GetValue(), {0, 0}));
    // The speed input is connected to 0.25 in the card, like the position input of the look-at
    // node to (3, 4). Both keep their zero defaults, so it is the kind and not a missing
    // connection that decides.
    EXPECT_EQ(Nth<HitboxEffectNode>(*card).m_speed->GetValue(), 0.0f);

    auto& points = Nth<CollectScoringPointsNode>(*card);
    EXPECT_EQ(points.m_scoringPointsID->GetValue(), 7);
    EXPECT_EQ(points.m_scoringPoints->GetValue(), 7);
    EXPECT_EQ(points.m_delay->GetValue(), 0.0f);  // no delay of its own
    EXPECT_EQ(Nth<GrabKeyNode>(*card).m_keyID->GetValue(), 7);
    EXPECT_EQ(Nth<RemoveGoalZonesNode>(*card).m_goalZonesGroupID->GetValue(), 7);
    // The input is connected to 7 just like the one of RemoveGoalZonesNode above, yet the 3 from
    // the document stays. The two kinds look like a pair but don't treat their group input alike.
    EXPECT_EQ(Nth<EnableGoalZonesNode>(*card).m_goalZoneGroupID->GetValue(), 3);  // keeps the stored id
    // The knob and the field have different names here: m_platforms2DGroupIDInputKnob feeds
    // m_platformsGroupID.
    EXPECT_EQ(Nth<RemovePlatforms2DNode>(*card).m_platformsGroupID->GetValue(), 7);
    EXPECT_EQ(Nth<RemovePlatforms2DNode>(*card).m_keyID->GetValue(), 7);
    EXPECT_EQ(Nth<EnableNoActionAreasNode>(*card).m_noActionAreasGroupID->GetValue(), 7);
    EXPECT_EQ(Nth<RemoveFogBlockerNode>(*card).m_fogBlockerGroupID->GetValue(), 7);
    EXPECT_EQ(Nth<EnableCannonTriggerAreasNode>(*card).m_cannonTriggerAreasGroupID->GetValue(), 7);
    // Delay inputs are honoured per kind. This kind can have a delay and takes 0.25, while
    // CollectScoringPointsNode above has the same connection but can't have a delay, so it stays
    // at 0.
    EXPECT_EQ(Nth<GameOverNode>(*card).m_delay->GetValue(), 0.25f);

    // The first spawner has a lifetime with its override on. It also overrides the regeneration
    // but has none, which shows that an override flag alone isn't enough.
    auto& lifetime = Nth<CardSpawnerNode>(*card, 0);
    EXPECT_EQ(lifetime.m_cardLevel->GetValue(), 7);
    // The document doesn't mention the delay override. It is on by default, so the connected 0.25
    // is taken.
    EXPECT_EQ(lifetime.m_customDelay->GetValue(), 0.25f);
    EXPECT_EQ(lifetime.m_maxHealth->GetValue(), 0);  // not overridden
    EXPECT_EQ(lifetime.m_lifetime->GetValue(), 0.25f);
    EXPECT_EQ(lifetime.m_healthRegenTime->GetValue(), 0);  // has no regeneration
    // A lifetime and a regeneration together: neither is fetched, whatever the overrides.
    auto& both = Nth<CardSpawnerNode>(*card, 1);
    // This spawner switches the delay override off, so the connected 0.25 is ignored and the
    // default of 0 remains.
    EXPECT_EQ(both.m_customDelay->GetValue(), 0.0f);
    // Only the lifetime and the regeneration cancel each other. The maximum health has its
    // override on and is still fetched.
    EXPECT_EQ(both.m_maxHealth->GetValue(), 7);
    EXPECT_EQ(both.m_lifetime->GetValue(), 0.0f);
    EXPECT_EQ(both.m_healthRegenTime->GetValue(), 0);
    // The third spawner has a regeneration and no lifetime, so the same kind of connection that
    // was ignored above now delivers 7.
    EXPECT_EQ(Nth<CardSpawnerNode>(*card, 2).m_healthRegenTime->GetValue(), 7);

    // The comparison value fetched follows the value type, not the connected input.
    auto& intType = Nth<LocalConditionNode>(*card, 0);
    // The document doesn't set this flag and its default is false, so the evaluation has turned it
    // on. The only input connected is the Bool one, which doesn't match the Int type of the node,
    // and that is enough.
    EXPECT_TRUE(intType.m_useInputComparisonValue);
    // The Int input that matches the type has no connection, so its value stays 0. The connected
    // Bool isn't taken either: the source holds true and the value below is still false.
    EXPECT_EQ(intType.m_integerComparisonValue->GetValue(), 0);
    EXPECT_FALSE(intType.m_boolComparisonValue->GetValue());
    auto& floatType = Nth<LocalConditionNode>(*card, 1);
    // Value type 1 selects the Float value, which gets 0.25. The Int input is connected to 7 as
    // well and is passed over.
    EXPECT_EQ(floatType.m_floatComparisonValue->GetValue(), 0.25f);
    EXPECT_EQ(floatType.m_integerComparisonValue->GetValue(), 0);
    auto& unconnected = Nth<LocalConditionNode>(*card, 2);
    // Calls the step directly, so the result doesn't depend on whether the traversal has visited
    // this node. The document sets the flag to true, and without a connection the step must turn
    // it off.
    unconnected.Calculate();
    EXPECT_FALSE(unconnected.m_useInputComparisonValue);
}

TEST_F(CatalogueBTest, OutputsCarryTheValuesTheyAreBoundTo) {
    auto canvas = ReadCanvas(R"({"nodes": [
        {"kind": "LocalCounterNode", "m_initialValue": 5, "m_currentValue": 9},
        {"kind": "GlobalCounterNode", "m_currentValue": 4},
        {"kind": "Vector2SplitterNode"}, {"kind": "Vector2UnifierNode"}, {"kind": "MagnitudeNode"},
        {"kind": "NormalizeNode"}, {"kind": "ProjectNode"}, {"kind": "StreamCurvePointsGeneratorNode"},
        {"kind": "CustomValueNode"}, {"kind": "CardSpawnerNode"}, {"kind": "AdditionSubtractionNode"}]})");
    ASSERT_EQ(canvas->nodes.size(), 11u);
    for (auto& node : canvas->nodes) node->InitValueConnectionKnobs();
    // The indices below follow the order of the kinds in the document above. A new kind belongs at
    // the end, or the numbers after it no longer fit.
    auto& n = canvas->nodes;

    auto& local = As<LocalCounterNode>(*n[0]);
    // The document gives 9 as the current value and 5 as the initial one. The 9 is dropped when
    // the knobs are set up.
    EXPECT_EQ(local.m_currentValue->GetValue(), 5);  // restarts from the initial value
    // Compares the value holders and not the numbers in them. The knob must hand out the very
    // object the node keeps, so that a later change of the value reaches whatever is connected.
    // The checks below rest on the same idea.
    EXPECT_EQ(local.m_counterValueOutputKnob->GetValue(), local.m_currentValue);
    auto& global = As<GlobalCounterNode>(*n[1]);
    EXPECT_EQ(global.m_counterValueOutputKnob->GetValue(), global.m_currentValue);
    auto& splitter = As<Vector2SplitterNode>(*n[2]);
    EXPECT_EQ(splitter.m_vectorXOutputKnob->GetValue(), splitter.m_vectorXValue);
    EXPECT_EQ(splitter.m_vectorYOutputKnob->GetValue(), splitter.m_vectorYValue);
    auto& unifier = As<Vector2UnifierNode>(*n[3]);
    EXPECT_EQ(unifier.m_vector2OutputKnob->GetValue(), unifier.m_vector2Value);
    auto& magnitude = As<MagnitudeNode>(*n[4]);
    EXPECT_EQ(magnitude.m_float2ResultOutputKnob->GetValue(), magnitude.m_floatResult);
    auto& normalize = As<NormalizeNode>(*n[5]);
    EXPECT_EQ(normalize.m_vector2ResultOutputKnob->GetValue(), normalize.m_vector2Result);
    auto& project = As<ProjectNode>(*n[6]);
    EXPECT_EQ(project.m_vector2ResultOutputKnob->GetValue(), project.m_vector2Result);
    auto& stream = As<StreamCurvePointsGeneratorNode>(*n[7]);
    EXPECT_EQ(stream.m_streamCurveControlPoint2OutputKnob->GetValue(), stream.m_streamCurveControlPoint2);
    EXPECT_EQ(stream.m_streamCurveControlPoint3OutputKnob->GetValue(), stream.m_streamCurveControlPoint3);
    auto& custom = As<CustomValueNode>(*n[8]);
    EXPECT_EQ(custom.m_intValueOutputKnob->GetValue(), custom.m_int);
    EXPECT_EQ(custom.m_vector2ValueOutputKnob->GetValue(), custom.m_vector2);
    EXPECT_EQ(custom.m_objectConfigOutputKnob->GetValue(), custom.m_objectConfig);
    auto& spawner = As<CardSpawnerNode>(*n[9]);
    EXPECT_EQ(spawner.m_objectSpawnOutputKnob->GetValue(), spawner.m_objectSpawned);
    auto& add = As<AdditionSubtractionNode>(*n[10]);
    EXPECT_TRUE(add.m_integerResultOutputKnob->IsValueNull());  // computed on the server only
}

TEST_F(CatalogueBTest, ValueStorageBindsTheOutputOfItsTypeAndFollowsAChange) {
    // Type 1 is Float, with a stored 1.5. Type 9 lies outside the known members, and loading such
    // a document must still produce a node.
    auto canvas = ReadCanvas(R"({"nodes": [{"kind": "ValueStorageNode", "m_valueType": 1,
        "m_floatValueStored": 1.5}, {"kind": "ValueStorageNode", "m_valueType": 9}]})");
    auto& storage = As<ValueStorageNode>(*canvas->nodes[0]);
    storage.InitValueConnectionKnobs();
    EXPECT_EQ(storage.m_floatValueStoredOutputKnob->GetValue(), storage.m_floatValueStored);
    // Only the output that belongs to the type is bound. The others stay null, so a connection to
    // them finds no value instead of a default one.
    EXPECT_TRUE(storage.m_intValueStoredOutputKnob->IsValueNull());
    EXPECT_TRUE(storage.m_vector2ValueStoredOutputKnob->IsValueNull());

    // Sets the field directly, as an edit after the initial setup would. The knobs don't react to
    // the assignment itself; the Calculate call below does the binding.
    storage.m_valueType = NodeUtils::ValueType::Vec2;
    EXPECT_TRUE(storage.Calculate());
    EXPECT_EQ(storage.m_vector2ValueStoredOutputKnob->GetValue(), storage.m_vector2ValueStored);
    // Binding the new output doesn't release the old one. After a change from Float to Vec2 both
    // outputs hand out a value, so a bound output is no proof of the current type.
    EXPECT_EQ(storage.m_floatValueStoredOutputKnob->GetValue(), storage.m_floatValueStored);

    // A stored type that names no member binds nothing.
    auto& unknown = As<ValueStorageNode>(*canvas->nodes[1]);
    unknown.InitValueConnectionKnobs();
    // The cast isn't checked at run time. It relies on each output knob of this kind being a value
    // knob, so an output of another class would have to be left out of this loop.
    for (auto* knob : unknown.outputKnobs)
        EXPECT_TRUE(static_cast<ValueConnectionKnob*>(knob)->IsValueNull());
}

TEST_F(CatalogueBTest, CardFindsTheObjectConfigsOfTheRealValueKinds) {
    using DataModel::AI::AIConfig;
    // The test owns both configurations, while the card only points to them. They are declared
    // before the card and so outlive it.
    auto a = Testing::MakeConfig<NpcConfig>({{"_uniqueID", "cfg-a"}});
    auto b = Testing::MakeConfig<ProjectileConfig>({{"_uniqueID", "cfg-b"}});
    CardModelAssets::SetResolver([&](std::string_view id, const rt::TypeInfo&) -> rt::Object* {
        // The explicit cast gives the two branches a common type, because NpcConfig and
        // ProjectileConfig pointers don't convert to each other. An unknown ID yields null.
        return id == "cfg-a" ? static_cast<rt::Object*>(a.get()) : id == "cfg-b" ? b.get() : nullptr;
    });
    auto card = CardModelAssets::ReadCard(R"({"nodes": [
        {"kind": "CustomValueNode", "m_objectConfig": "cfg-a"},
        {"kind": "IndexValueChooserNode", "m_valueType": 5, "m_customObjectConfigValues": ["cfg-b", null, "cfg-a"]},
        {"kind": "IndexValueChooserNode", "m_valueType": 3, "m_customObjectConfigValues": ["cfg-b"]}]})",
                                          "Configs");
    // The resolver is shared by the whole process and refers to local variables of this test. It
    // is cleared right after the read and before the first fatal assertion, so an early return
    // can't leave it behind for another test. The references must be resolved by then, since they
    // are used afterwards.
    CardModelAssets::SetResolver(nullptr);
    ASSERT_TRUE(card);
    // The result keeps the order of first appearance: the custom value gives cfg-a, and the
    // chooser's list adds cfg-b, skips the null and doesn't repeat cfg-a. The last chooser names
    // only cfg-b, which must not appear twice.
    EXPECT_EQ(card->GetObjectConfigs(), (std::vector<ObjectConfig*>{a.get(), b.get()}));
}

// Enumerators are stored as numbers, for example goal 3 and target reference 5. Both cards occur
// twice, once in the power or deck list and once among the permanent cards, and the second deck
// entry is empty. Several settings are left out on purpose so that their defaults can be checked.
constexpr const char* kAIConfig = R"({
  "$type": "ProjectVantor.DataModel.AI.AIConfig", "m_handSize": 4, "m_startMana": 2.5,
  "m_aiPowerCards": [{"m_card": "card-a", "m_cardLevel": 3}],
  "m_aiDeckCards": [{"m_card": "card-b", "m_onceAtATime": true,
    "m_aiCardGoals": [{"m_goal": {"m_goal": 3, "m_target": {"m_targetReference": 5, "m_targetActual": 1}},
      "m_score": 40, "m_randomPlayPositionRadius": 1.5, "m_playPositionOffset": {"x": 1, "y": -2},
      "m_modifiersCombine": 2,
      "m_modifiers": [{"m_variable": 6, "m_maxValue": 3, "m_modifierCurve": 1, "m_power": 2,
        "m_target2ForDistances": {"m_targetReference": 1}, "m_symetricValue": true}]}]},
    {}],
  "m_aiPermanentCards": [{"m_card": "card-a"}, {"m_card": "card-b"}],
  "m_visionLimitedToOwnCamera": true
})";

TEST_F(CatalogueBTest, AIConfigLoadsFromADocumentAndListsEachCardOnce) {
    using namespace DataModel::AI;
    // Both cards live on the stack and are only pointed to by the configuration. They are declared
    // before it, so they are destroyed after it.
    Card cardA, cardB;
    CardModelAssets::SetResolver([&](std::string_view id, const rt::TypeInfo&) -> rt::Object* {
        return id == "card-a" ? &cardA : id == "card-b" ? &cardB : nullptr;
    });
    std::unique_ptr<rt::Object> asset =
        CardModelAssets::Read(std::string_view(kAIConfig), AIConfig::StaticType(), "Bot", "Bot");
    CardModelAssets::SetResolver(nullptr);
    // The asset keeps the ownership and this pointer only looks at it. The cast gives null for a
    // failed read as well as for an object of another type, so the one assertion below covers
    // both.
    auto* config = dynamic_cast<AIConfig*>(asset.get());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetName(), "Bot");
    EXPECT_EQ(config->m_handSize, 4);
    EXPECT_EQ(config->m_startMana, 2.5f);
    EXPECT_EQ(config->m_maxMana, 10.0f);  // defaults where the document is silent
    EXPECT_EQ(config->m_lowestAcceptableScorePercentage, 70.0f);
    EXPECT_TRUE(config->m_visionLimitedToOwnCamera);
    ASSERT_EQ(config->m_aiPowerCards.size(), 1u);
    EXPECT_EQ(config->m_aiPowerCards[0].m_card.Get(), &cardA);
    EXPECT_EQ(config->m_aiPowerCards[0].m_cardLevel, 3);
    // The empty entry still counts as a card of the deck. It simply has no card to point to, so
    // code that walks the list has to check for that.
    ASSERT_EQ(config->m_aiDeckCards.size(), 2u);
    const AICard& deck = config->m_aiDeckCards[0];
    EXPECT_TRUE(deck.m_onceAtATime);
    ASSERT_EQ(deck.m_aiCardGoals.size(), 1u);
    const AICardGoal& goal = deck.m_aiCardGoals[0];
    // The number 3 in the document must arrive as this enumerator. Reordering the enum would
    // change the meaning of documents already stored, and this line and the ones like it would
    // notice.
    EXPECT_EQ(goal.m_goal.m_goal, Goal::AvoidTarget);
    EXPECT_EQ(goal.m_goal.m_target.m_targetReference, TargetReference::ClosestObjective);
    EXPECT_EQ(goal.m_goal.m_target.m_targetActual, TargetActual::TargetReferenceLastAttacker);
    EXPECT_EQ(goal.m_score, 40);
    EXPECT_EQ(goal.m_playPositionOffset, rt::Vector2(1, -2));
    EXPECT_EQ(goal.m_modifiersCombine, ModifiersCombine::Min);
    ASSERT_EQ(goal.m_modifiers.size(), 1u);
    EXPECT_EQ(goal.m_modifiers[0].m_variable, ModifierVariable::ChildrenNumber);
    EXPECT_EQ(goal.m_modifiers[0].m_modifierCurve, ModifierCurve::Power);
    EXPECT_EQ(goal.m_modifiers[0].m_target2ForDistances.m_targetReference, TargetReference::EnemyPlayer);
    EXPECT_TRUE(goal.m_modifiers[0].m_symetricValue);

    // Power, deck, then permanent cards, each once; the entry without a card adds nothing.
    EXPECT_EQ(config->GetAllCards(), (std::vector<Card*>{&cardA, &cardB}));
    // A configuration that was never loaded has empty lists and must return an empty result.
    EXPECT_TRUE(AIConfig().GetAllCards().empty());
}

TEST_F(CatalogueBTest, AIConfigNodeNamesItsConfiguration) {
    DataModel::AI::AIConfig config;
    // This resolver also looks at the requested type and answers only if AIConfig is that type or
    // derives from it. The test thus fails if the reader asks for an unrelated type, and not just
    // if it passes the wrong ID.
    CardModelAssets::SetResolver([&](std::string_view id, const rt::TypeInfo& type) -> rt::Object* {
        return id == "bot-1" && DataModel::AI::AIConfig::StaticType().IsA(type) ? &config : nullptr;
    });
    auto card =
        CardModelAssets::ReadCard(R"({"nodes": [{"kind": "AIConfigNode", "m_aiConfig": "bot-1"}]})", "Bot");
    // Cleared before the assertion for the same reason as in the other tests: the lambda refers to
    // a local configuration that ends with this function.
    CardModelAssets::SetResolver(nullptr);
    ASSERT_TRUE(card);
    // Compares addresses, so the node must point to the resolver's own object and not to a copy of
    // it.
    EXPECT_EQ(As<AIConfigNode>(*card->nodes[0]).m_aiConfig.Get(), &config);
}

}  // namespace
}  // namespace ProjectVantor::CardModel
