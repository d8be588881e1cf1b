// The object, utility, visual-feedback, trigger and behaviour kinds: declarations as loaded from a card
// document, and their constant-evaluation steps.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/TestPlayerResources.h"
#include "cardmodel/graph/NodeTypes.h"
#include "cardmodel/nodes/BehaviourNodes.h"
#include "cardmodel/nodes/ObjectNodes.h"
#include "cardmodel/nodes/TriggerNodes.h"
#include "cardmodel/nodes/UtilityNodes.h"

namespace ProjectVantor::CardModel {
namespace {

// Loads small card documents and looks at the nodes that come out. The resolver installed in SetUp
// stands between the two: it turns an identifier found in a document into one of the fixture's two
// configurations.
class CatalogueA : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCardModelTypes();
        // The function captures this fixture but is stored outside it, hence the reset in
        // TearDown; a later lookup would otherwise reach into a destroyed object. A configuration
        // is returned only if both identifier and requested type match, otherwise null.
        CardModelAssets::SetResolver([this](std::string_view id, const rt::TypeInfo& type) -> rt::Object* {
            for (ObjectConfig* config : {walkable.get(), other.get()})
                if (config->GetUniqueID() == id && config->IsA(type)) return config;
            return nullptr;
        });
    }
    void TearDown() override { CardModelAssets::SetResolver(nullptr); }

    // The card of the nodes (a JSON list); every node must load.
    std::unique_ptr<Card> Load(const std::string& nodes) {
        // Captures just the reading of the document. Any line logged meanwhile becomes a test
        // failure, so a misspelt field or kind that the reader reports cannot go unnoticed.
        rt::LogCapture log;
        // The caller supplies only the node list; the card object around it is added here.
        auto card = CardModelAssets::ReadCard(
            R"({"$type": "ProjectVantor.CardModel.Card", "nodes": )" + nodes + "}", "Catalogue");
        EXPECT_NE(card, nullptr);
        // The earlier check does not stop the function, so a null card has to leave before its
        // nodes are read.
        if (!card) return nullptr;
        for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
        for (const auto& node : card->nodes) EXPECT_NE(node, nullptr);
        return card;
    }

    // Built together with the fixture, so before SetUp runs and registers the card model types.
    std::unique_ptr<ObjectConfig> walkable = Testing::MakeConfig<PlatformConfig>(
        {{"_uniqueID", "cfg-walkable"}, {"_isWalkable", true}, {"_useGravity", false}});
    // Being an NpcConfig without the walkable setting, this one also serves as the counterexample
    // in the test of the path option.
    std::unique_ptr<ObjectConfig> other = Testing::MakeConfig<NpcConfig>({{"_uniqueID", "cfg-other"}});
};

// Throws where a gtest assertion cannot be used, since those need a function returning void and
// this one returns a reference. A null node also ends here, because a cast of null yields null.
// The reference is valid only as long as the card that owns the node.
template <class K>
K& As(Node* node) {
    auto* kind = dynamic_cast<K*>(node);
    if (!kind) throw std::runtime_error(std::string("not a ") + K::ID);
    return *kind;
}

// Compares a knob with its declaration. A missing knob ends only this helper, not the caller, so
// the rest of a row's checks still run. The position is compared exactly, which is fine for whole
// numbers of this size.
void ExpectKnob(ValueConnectionKnob* knob, std::string_view name, Direction direction, std::string_view style,
                NodeSide side, float position) {
    ASSERT_NE(knob, nullptr) << name;
    EXPECT_EQ(knob->GetName(), name);
    EXPECT_EQ(knob->direction, direction) << name;
    EXPECT_EQ(knob->styleID, style) << name;
    EXPECT_EQ(knob->side, side) << name;
    EXPECT_EQ(knob->sidePosition, position) << name;
}

// The mask expected on a new node that targets enemies: it leaves out the spawner and the object
// itself, and its layer field is the largest signed 32-bit number, that is, all bits but the sign
// bit are set.
bool IsEnemiesMask(const TargetMask& mask) {
    return mask.ignoreSpawner && mask.ignoreSelf &&
           mask.m_targetTeam == static_cast<int32_t>(Layers::TargetTeam::ENEMIES) &&
           mask.m_layer == 2147483647;
}

// One expected node kind: the texts and the width are compared for each kind in the same way, and
// check holds what is peculiar to one of them.
struct KindRow {
    const char* id;
    const char* title;
    const char* menuPath;
    float minWidth;
    std::function<void(Node*)> check;  // a few fields, knobs and flags of a new node
};

// Built on the first call and kept. The order of the rows decides the order of the nodes in the
// document of the next test, which pairs row and node by index.
const std::vector<KindRow>& Kinds() {
    static const std::vector<KindRow> rows = {
        {"DestroyObjectNode", "Destroy", "Object/Destroy", 115,
         [](Node* n) {
             auto& k = As<DestroyObjectNode>(n);
             // Nothing is connected to the target input of a new node, and this is the text shown
             // for that case; the iterator further down has a different one.
             EXPECT_EQ(k.m_AlternateTargetText(), "Target: me");
             ExpectKnob(k.m_targetsInputKnob, "Target(s)", Direction::In, "Object(s)", NodeSide::Left, 0);
         }},
        {"FetchObjectsNode", "Fetch as...", "Object/Fetch as...", 150,
         [](Node* n) {
             auto& k = As<FetchObjectsNode>(n);
             ExpectKnob(k.m_surrogateObjectInputKnob, "Ask as", Direction::In, "Object(s)", NodeSide::Left,
                        0);
             // This knob has no label, so it carries the name of its field.
             ExpectKnob(k.m_vector2OutputKnob, "m_vector2OutputKnob", Direction::Out, "Vector2",
                        NodeSide::Right, 0);
             // The value object exists from the start and holds an empty list, so it can be read
             // without a null check.
             EXPECT_TRUE(k.m_objectOutput->GetValue()->empty());
         }},
        {"ObjectInfoNode", "Object info", "Object/Object info", 150,
         [](Node* n) {
             auto& k = As<ObjectInfoNode>(n);
             ExpectKnob(k.m_hitBoxHalfExtendsOutputKnob, "Hitbox halfExtends", Direction::Out, "Vector2",
                        NodeSide::Right, 0);
             ExpectKnob(k.m_mySpawnerOutputKnob, "My spawner", Direction::Out, "Object(s)", NodeSide::Right,
                        0);
             EXPECT_EQ(k.m_health->GetValue(), 0);
         }},
        {"ObjectsFilterNode", "Objects filter", "Object/Objects filter", 200,
         [](Node* n) {
             auto& k = As<ObjectsFilterNode>(n);
             EXPECT_FALSE(k.CanHaveDelay());
             EXPECT_TRUE(k.SaveAndRestoreState());
             EXPECT_TRUE(k.m_compareFilterMask->GetValue());
             const TargetMask& mask = k.m_filterMask->GetValue();
             // In contrast to the detector's mask, this one starts with nothing set.
             EXPECT_FALSE(mask.ignoreSpawner || mask.ignoreSelf || mask.m_targetTeam || mask.m_layer);
             EXPECT_EQ(k.m_filterMode, ObjectsFilterNode::FilterMode::Keep);
             EXPECT_FALSE(k.m_objectConfig);
         }},
        {"PlayerNode", "Player", "Object/Player", 110,
         [](Node* n) {
             ExpectKnob(As<PlayerNode>(n).m_playerOutputKnob, "Player", Direction::Out, "Object(s)",
                        NodeSide::Right, 0);
         }},
        {"SpawnObjectNode", "Spawn", "Object/Spawn", 175,
         [](Node* n) {
             auto& k = As<SpawnObjectNode>(n);
             EXPECT_TRUE(k.m_startAtMaxHealth->GetValue());
             // Two separate fields can hold a configuration, this reference and the value object
             // checked on the next line; both are empty in a new node.
             EXPECT_FALSE(k.m_objectDescription);
             EXPECT_EQ(k.m_objectConfigValue->GetValue().Get(), nullptr);
             ExpectKnob(k.m_objectRegenInputKnob, "Regen time", Direction::In, "Int", NodeSide::Left, 0);
             ExpectKnob(k.m_gameObjectOuputKnob, "Object", Direction::Out, "Object(s)", NodeSide::Right, 0);
         }},
        {"StoreObjectsNode", "Store object(s)", "Object/Store object(s)", 115,
         [](Node* n) {
             auto& k = As<StoreObjectsNode>(n);
             EXPECT_FALSE(k.CanHaveDelay());
             ExpectKnob(k.m_objectsToSaveInputKnob, "Object(s) saved", Direction::In, "Object(s)",
                        NodeSide::Left, 0);
         }},
        {"DebugNode", "Debug", "Utils/Debug", 120,
         [](Node* n) {
             auto& k = As<DebugNode>(n);
             EXPECT_EQ(k.m_valueType, DebugNode::ValueType::Area);
             EXPECT_FALSE(k.m_portInitialized);
             EXPECT_FALSE(k.pauseEditor->GetValue());
         }},
        {"LDPropertiesNode", "LD Properties", "Utils/LDProperties", 475,
         [](Node* n) {
             auto& k = As<LDPropertiesNode>(n);
             EXPECT_FALSE(k.m_CanBeDuplicated());
             EXPECT_TRUE(k.m_LDProperties.empty());
             // The constructor argument becomes the port index, while the name stays empty until
             // it is filled in.
             LDPropertiesNode::LDProperty property(4);
             EXPECT_EQ(property.m_connectionPortIndex, 4);
             EXPECT_EQ(property.m_propertyName, "");
         }},
        {"ObjectsIteratorNode", "Objects iterator", "Utils/Objects iterator", 175,
         [](Node* n) {
             auto& k = As<ObjectsIteratorNode>(n);
             EXPECT_FALSE(k.CanHaveDelay());
             // An iterator without a target reports it as missing and does not fall back to the
             // object itself.
             EXPECT_EQ(k.m_AlternateTargetText(), "Target: (missing)");
             ExpectKnob(k.m_onIterateOutputKnob, "OnIterate", Direction::Out, "Flow", NodeSide::Right, 0);
         }},
        {"CardPlayedVisualNode", "Card played visual", "Visual Feedback/Card played visual", 200,
         [](Node* n) { EXPECT_EQ(As<CardPlayedVisualNode>(n).m_chargeVisualsToRemove->GetValue(), 1); }},
        {"ObjectsDetectorNode", "Objects detector", "Trigger/Objects detector", 270,
         [](Node* n) {
             auto& k = As<ObjectsDetectorNode>(n);
             EXPECT_TRUE(k.CanBeStopped());  // lasts over time
             EXPECT_EQ(k.m_detectionMode, ObjectsDetectorNode::DetectionMode::OnEnter);
             EXPECT_EQ(k.m_stayDuration->GetValue(), 1);
             EXPECT_EQ(k.m_enemyDecreaseStayDurationMultiplier->GetValue(), 10);
             // A new detector looks for enemies without further settings, which a later test
             // relies on: its document gives no mask.
             EXPECT_TRUE(IsEnemiesMask(k.m_targetMask->GetValue()));
             ExpectKnob(k.m_detectionAreaOffsetInputKnob, "Offset", Direction::In, "Vector2", NodeSide::Left,
                        0);
             ExpectKnob(k.m_onDetectionFailedOutputKnob, "On detection failed", Direction::Out, "Flow",
                        NodeSide::Right, 0);
         }},
        {"OnDestroyedEventNode", "On destroyed", "Trigger/On destroyed", 125,
         [](Node* n) { EXPECT_FALSE(As<OnDestroyedEventNode>(n).CanHaveDelay()); }},
        {"OnHealthChangedNode", "On health changed", "Trigger/On health changed", 150,
         [](Node* n) {
             auto& k = As<OnHealthChangedNode>(n);
             EXPECT_FALSE(k.CanHaveDelay());
             EXPECT_TRUE(k.CanBeStopped());
             EXPECT_EQ(k.m_healthCrossedCount->GetValue(), 0);
             // The two lists run in parallel, one entry per threshold, so both must be empty when
             // the count is 0.
             EXPECT_TRUE(k._healthCrossedValues.empty() && k._inputConnectionPortsIndexes.empty());
             ExpectKnob(k.m_healthChangeOutputKnob, "Health change", Direction::Out, "Int", NodeSide::Right,
                        0);
         }},
        {"OnLandedEventNode", "On landed", "Trigger/On landed", 125,
         [](Node* n) {
             ExpectKnob(As<OnLandedEventNode>(n).m_onInterruptedOutputKnob, "On interrupted", Direction::Out,
                        "Flow", NodeSide::Right, 0);
         }},
        {"OnNotGroundedEventNode", "On not grounded", "Trigger/On not grounded", 125,
         [](Node* n) { EXPECT_FALSE(As<OnNotGroundedEventNode>(n).CanHaveDelay()); }},
        {"OnPointCollectedEventNode", "On point collected", "Trigger/On point collected", 125,
         [](Node* n) {
             ExpectKnob(As<OnPointCollectedEventNode>(n).m_totalPointsOutputKnob, "Total points",
                        Direction::Out, "Int", NodeSide::Right, 0);
         }},
        {"OnUnderWaterStatusChangedNode", "Water", "Trigger/Water", 100,
         [](Node* n) {
             ExpectKnob(As<OnUnderWaterStatusChangedNode>(n).m_onExitedWaterOutputKnob, "Exited water",
                        Direction::Out, "Flow", NodeSide::Right, 0);
         }},
        {"TrajectoryEventNode", "Trajectory event", "Trigger/Trajectory event", 175,
         [](Node* n) {
             auto& k = As<TrajectoryEventNode>(n);
             EXPECT_FALSE(k.CanHaveDelay());
             EXPECT_EQ(k.m_triggerValuesNumber, 0);
             ExpectKnob(k.m_relativePositionInputKnob, "Relative position", Direction::In, "Float",
                        NodeSide::Left, 0);
         }},
        {"TriggerAsNode", "Trigger as...", "Trigger/Trigger as...", 150,
         [](Node* n) {
             auto& k = As<TriggerAsNode>(n);
             EXPECT_TRUE(k.CanHaveDelay());
             ExpectKnob(k.m_triggererInputKnob, "Triggerer(s)", Direction::In, "Object(s)", NodeSide::Left,
                        0);
         }},
        {"LeftRightDelayNode", "Delay ->", "Trigger/Time-based/Left to right delay", 115,
         [](Node* n) {
             // The two delay kinds mirror each other: here the output is on the right, in the next
             // row on the left, both at position 10.
             ExpectKnob(As<LeftRightDelayNode>(n).m_outputKnob, "m_outputKnob", Direction::Out, "Flow",
                        NodeSide::Right, 10);
         }},
        {"RightLeftDelayNode", "<- Delay", "Trigger/Time-based/Right to left delay", 115,
         [](Node* n) {
             ExpectKnob(As<RightLeftDelayNode>(n).m_outputKnob, "m_outputKnob", Direction::Out, "Flow",
                        NodeSide::Left, 10);
         }},
        {"TriggerRepeatNode", "Repeat trigger", "Trigger/Time-based/Repeat trigger", 150,
         [](Node* n) {
             auto& k = As<TriggerRepeatNode>(n);
             EXPECT_EQ(k.m_triggerCount->GetValue(), 1);
             ExpectKnob(k.m_triggerFinishedOutputKnob, "On finished", Direction::Out, "Flow", NodeSide::Right,
                        0);
         }},
        {"TriggerSporadicNode", "Sporadic trigger", "Trigger/Time-based/Sporadic trigger", 150,
         [](Node* n) {
             auto& k = As<TriggerSporadicNode>(n);
             EXPECT_TRUE(k.UseOnStartOutputKnob());
             EXPECT_EQ(k.m_triggerCount->GetValue(), 1);
             ExpectKnob(k.m_triggerFinishedOutputKnob, "On finished", Direction::Out, "Flow", NodeSide::Right,
                        1000000);
         }},
        {"FollowPathNode", "Follow path", "Behaviour/Follow path", 150,
         [](Node* n) {
             auto& k = As<FollowPathNode>(n);
             EXPECT_EQ(k.m_airSpeed->GetValue(), 3);
             EXPECT_EQ(k.m_physicsTrajectoryType, TrajectoryType::Jump);
             // The points are held through a pointer, so its presence is tested before the list is
             // asked whether it is empty.
             EXPECT_TRUE(k.m_path->GetValue().m_pathPoints && k.m_path->GetValue().m_pathPoints->empty());
             ExpectKnob(k.m_onInterruptedByWallCollisionOutputKnob, "On interrupted by wall", Direction::Out,
                        "Flow", NodeSide::Right, 0);
         }},
        {"FollowTrajectoryNode", "Follow trajectory", "Behaviour/Follow trajectory", 150,
         [](Node* n) {
             auto& k = As<FollowTrajectoryNode>(n);
             EXPECT_EQ(k.m_relativePosition->GetValue(), 3);
             EXPECT_EQ(k.m_trajectoryType, TrajectoryType::Neutral);
             ExpectKnob(k.m_trajectoryInputKnob, "Trajectory", Direction::In, "Trajectory", NodeSide::Left,
                        0);
         }},
        {"HomingTrajectoryNode", "Homing trajectory", "Behaviour/Homing trajectory", 200,
         [](Node* n) {
             auto& k = As<HomingTrajectoryNode>(n);
             // The suffix matters: 0.01 has no exact binary form, and the double nearest to it
             // differs from the float that is stored.
             EXPECT_EQ(k.m_minDistanceToTarget->GetValue(), 0.01f);
             EXPECT_TRUE(k.m_moveObjectCenter->GetValue() && k.m_aimTargetCenter->GetValue());
             EXPECT_TRUE(IsEnemiesMask(k.m_targetMask->GetValue()));
             EXPECT_EQ(k.m_flipConditionBoolComparison, NodeUtils::BoolComparison::True);
             ExpectKnob(k.m_firstTargetInputKnob, "First target (optional)", Direction::In, "Object(s)",
                        NodeSide::Left, 0);
         }},
        {"PatrolOnPlatformNode", "Patrol on platform", "Behaviour/Patrol on platform", 150,
         [](Node* n) { EXPECT_EQ(As<PatrolOnPlatformNode>(n).m_speed->GetValue(), 3); }},
        {"RotateAroundNode", "Rotate around", "Behaviour/Rotate around", 150,
         [](Node* n) {
             auto& k = As<RotateAroundNode>(n);
             EXPECT_EQ(k.m_circleMode, RotateAroundNode::CircleMode::Time);
             EXPECT_EQ(k.m_followSpeed->GetValue(), 2);
             EXPECT_EQ(k.m_revolutionValue->GetValue(), 3);
         }},
        {"StickToObjectNode", "Stick to object", "Behaviour/Stick to object", 175,
         [](Node* n) {
             ExpectKnob(As<StickToObjectNode>(n).m_onStickFinished, "On target destroyed", Direction::Out,
                        "Flow", NodeSide::Right, 0);
         }},
        {"TeleportNode", "Teleport", "Behaviour/Teleport", 150,
         [](Node* n) {
             auto& k = As<TeleportNode>(n);
             // Teleport answers the four questions differently: it cannot be interrupted, not even
             // by walls, yet it still says that an interruption stops the activity.
             EXPECT_FALSE(k.CanBeInterrupted());
             EXPECT_FALSE(k.InterruptedByWallCollisions());
             EXPECT_TRUE(k.StopActivityIfInterrupted());
             EXPECT_FALSE(k.UseOnStartOutputKnob());
         }},
    };
    return rows;
}

// The document gives nothing but the kind of each node, so the values checked are the defaults of
// a new node.
TEST_F(CatalogueA, EveryKindLoadsFromADocumentWithItsDeclaration) {
    std::string nodes = "[";
    // The text starts as a single bracket of length 1, so the first row is added without a comma
    // and the later ones with one. The closing bracket is added when the document is loaded.
    for (const KindRow& row : Kinds())
        nodes += std::string(nodes.size() > 1 ? "," : "") + R"({"kind": ")" + row.id + "\"}";
    auto card = Load(nodes + "]");
    ASSERT_TRUE(card);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(card->nodes.size(), Kinds().size());
    for (size_t i = 0; i < Kinds().size(); ++i) {
        const KindRow& row = Kinds()[i];
        Node* node = card->nodes[i].get();
        // Adds the kind to the message of a failure inside this pass; without it, a failed
        // comparison would not say which row it belongs to.
        SCOPED_TRACE(row.id);
        ASSERT_NE(node, nullptr);
        const NodeKind* kind = NodeTypes::Find(row.id);
        ASSERT_NE(kind, nullptr);
        // Compares addresses: the node has to refer to the registered kind itself and not to an
        // equal copy.
        EXPECT_EQ(&node->Kind(), kind);
        EXPECT_EQ(node->m_GetID(), row.id);
        EXPECT_EQ(node->GetType().fullName, std::string("ProjectVantor.CardModel.") + row.id);
        EXPECT_EQ(node->m_Title(), row.title);
        EXPECT_EQ(kind->menuPath, row.menuPath);
        EXPECT_FALSE(kind->hidden);
        // Only the width differs between kinds; the minimum height of 10 and the default size
        // below are common to all rows.
        EXPECT_EQ(node->m_MinSize(), Vector2(row.minWidth, 10));
        EXPECT_TRUE(node->m_AutoLayout());
        EXPECT_EQ(node->AllowRecursion(), dynamic_cast<ActivityNode*>(node) != nullptr);  // activities only
        EXPECT_EQ(node->DefaultSize(), Vector2(200, 100));
        // As throws if the node has another class. Caught here, that counts as a failure of this
        // row and the remaining kinds are still checked.
        try {
            row.check(node);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(CatalogueA, StoredValuesAndFormerFieldNamesLoad) {
    // Some fields are stored under an older name, and the enumerations are stored as numbers. The
    // checks below take the nodes in the order of this list.
    auto card = Load(R"([
        {"kind": "RotateAroundNode", "m_revolutionTime": 4.5, "m_circleMode": 0},
        {"kind": "ObjectsDetectorNode", "m_detectionAreaIsObjectCollider": true, "m_detectionMode": 1,
         "m_detectionAreaRectangleConstraints": 5},
        {"kind": "SpawnObjectNode", "m_objectDescription": "cfg-walkable", "m_objectConfigValue": "cfg-other"},
        {"kind": "LDPropertiesNode", "m_LDProperties": [{"m_propertyName": "Speed", "m_connectionPortIndex": 2,
                                                         "m_defaultVector2Value": {"x": 1, "y": -1}}]},
        {"kind": "TriggerSporadicNode", "_triggersTime": [0.5, 2], "_triggersTimeOutputKnobsIndexes": [3, 4]},
        {"kind": "FollowPathNode", "m_physicsTrajectoryType": 9}
    ])");
    ASSERT_TRUE(card);
    auto& rotate = As<RotateAroundNode>(card->nodes[0].get());
    // The document says m_revolutionTime, which must end up in m_revolutionValue and replace its
    // default of 3.
    EXPECT_EQ(rotate.m_revolutionValue->GetValue(), 4.5f);
    // A stored 0 means Speed, whereas a new node starts with Time. A reader that took 0 for "not
    // given" would leave the wrong mode.
    EXPECT_EQ(rotate.m_circleMode, RotateAroundNode::CircleMode::Speed);
    auto& detector = As<ObjectsDetectorNode>(card->nodes[1].get());
    // Another older name: the document speaks of the object's collider, the field of its hit box.
    EXPECT_TRUE(detector.m_detectionAreaIsObjectHitBox->GetValue());
    EXPECT_EQ(detector.m_detectionMode, ObjectsDetectorNode::DetectionMode::OnStay);
    // The number combines two flags: 5 = 4 + 1 has two bits set, one for each constraint.
    EXPECT_EQ(detector.m_detectionAreaRectangleConstraints, AreaConstraints::ABOVE | AreaConstraints::LEFT);
    auto& spawn = As<SpawnObjectNode>(card->nodes[2].get());
    // Both identifiers go through the fixture's resolver, and each result must stay in its own
    // field.
    EXPECT_EQ(spawn.m_objectDescription.Get(), walkable.get());
    EXPECT_EQ(spawn.m_objectConfigValue->GetValue().Get(), other.get());
    auto& properties = As<LDPropertiesNode>(card->nodes[3].get());
    ASSERT_EQ(properties.m_LDProperties.size(), 1u);
    EXPECT_EQ(properties.m_LDProperties[0].m_propertyName, "Speed");
    EXPECT_EQ(properties.m_LDProperties[0].m_connectionPortIndex, 2);
    EXPECT_EQ(properties.m_LDProperties[0].m_defaultVector2Value, Vector2(1, -1));
    auto& sporadic = As<TriggerSporadicNode>(card->nodes[4].get());
    // The size is asserted first because the next line reads index 1.
    ASSERT_EQ(sporadic._triggersTime.size(), 2u);
    // Each number in the list becomes a value object, and the whole number 2 is accepted for a
    // float.
    EXPECT_EQ(sporadic._triggersTime[1]->GetValue(), 2);
    EXPECT_EQ(sporadic._triggersTimeOutputKnobsIndexes, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(As<FollowPathNode>(card->nodes[5].get()).m_physicsTrajectoryType,
              TrajectoryType::VerticalPushed);
    // Only the configuration in m_objectDescription is listed; the one in m_objectConfigValue is
    // left out, although it was loaded.
    EXPECT_EQ(card->GetObjectConfigs(), std::vector<ObjectConfig*>{walkable.get()});
}

// One Float source (a rotate-around node passing its revolution value) feeds a stay-duration input in each
// detection mode and the delay inputs of a kind with and one without a delay.
TEST_F(CatalogueA, EvaluationFetchesOnlyWhatEachKindUses) {
    // The ids tie the document together: the output names the seven inputs it feeds, and an input
    // carries just the id named there. The source value 7 differs from all the values stored or
    // preset at those inputs, so a fetch is easy to recognise.
    auto card = Load(R"([
        {"kind": "RotateAroundNode", "m_revolutionValue": 7,
         "m_revolutionValueOutputKnob": {"$id": 1, "_connections": [2, 3, 4, 5, 6, 7, 8]}},
        {"kind": "ObjectsDetectorNode", "name": "enter", "m_stayDurationInputKnob": {"$id": 2}},
        {"kind": "ObjectsDetectorNode", "name": "stay", "m_detectionMode": 1, "m_stayDurationInputKnob": {"$id": 3},
         "m_detectionArea": {"m_areaShape": 1, "m_size": {"x": 2, "y": 3}}},
        {"kind": "ObjectsDetectorNode", "name": "exit", "m_detectionMode": 2, "m_stayDurationInputKnob": {"$id": 4}},
        {"kind": "TrajectoryEventNode", "m_delay": 0.25, "m_delayInputKnob": {"$id": 5},
         "m_relativePositionInputKnob": {"$id": 6}},
        {"kind": "TriggerRepeatNode", "m_delay": 0.25, "m_delayInputKnob": {"$id": 7},
         "m_timeBetweenTriggersInputKnob": {"$id": 8}}
    ])");
    ASSERT_TRUE(card);
    card->Validate();
    // Capturing starts after Validate, so silence is demanded of the evaluation alone.
    rt::LogCapture log;
    card->OnNodeChange(card->nodes[0].get());
    EXPECT_TRUE(log.Lines().empty());

    // The detectors in the enter and exit modes keep their default of 1 although the 7 arrives at
    // their inputs: a stay duration has no use in these modes.
    for (int i : {1, 3})
        EXPECT_EQ(As<ObjectsDetectorNode>(card->nodes[i].get()).m_stayDuration->GetValue(), 1) << i;
    auto& stay = As<ObjectsDetectorNode>(card->nodes[2].get());
    // The same connection does count in the stay mode.
    EXPECT_EQ(stay.m_stayDuration->GetValue(), 7);
    // The area and the mask reach the outputs as copies.
    auto area = stay.m_detectionAreaOutputKnob->GetValue<AreaValue>();
    // Two different objects: a node further down that changes the area it received does not alter
    // the detector's own setting.
    EXPECT_NE(area, stay.m_detectionArea);
    EXPECT_EQ(area->GetValue().m_size, Vector2(2, 3));
    EXPECT_TRUE(IsEnemiesMask(stay.m_targetMaskOutputKnob->GetValue<TargetMaskValue>()->GetValue()));

    auto& trajectory = As<TrajectoryEventNode>(card->nodes[4].get());
    // This kind cannot have a delay, so the stored 0.25 remains although its delay input is
    // connected.
    EXPECT_EQ(trajectory.m_delay->GetValue(), 0.25f);
    // The relative position is connected too, but evaluation does not fetch it and it stays at 0.
    EXPECT_EQ(trajectory.m_relativePosition->GetValue(), 0);
    auto& repeat = As<TriggerRepeatNode>(card->nodes[5].get());
    // The repeat node can have a delay, so here the connected 7 replaces the stored 0.25.
    EXPECT_EQ(repeat.m_delay->GetValue(), 7);
    EXPECT_EQ(repeat.m_timeBetweenTriggers->GetValue(), 7);
}

// The configuration input of a spawn node comes from a debug node's value port.
TEST_F(CatalogueA, SpawnNodeTakesAConnectedConfigurationAndReportsAMissingOne) {
    // A debug node makes a handy source, because its ports are dynamic and can have any style.
    // Direction 2 marks an output in the document; its ports are then written by hand to play the
    // part of an evaluated node.
    auto card = Load(R"([
        {"kind": "DebugNode", "dynamicConnectionPorts": [
            {"$id": 1, "name": "Config", "direction": 2, "styleID": "ObjectConfig", "_connections": [3]},
            {"$id": 2, "name": "Health", "direction": 2, "styleID": "Int", "_connections": [4]}]},
        {"kind": "SpawnObjectNode", "m_objectConfigInputKnob": {"$id": 3}, "m_objectHealthInputKnob": {"$id": 4}},
        {"kind": "SpawnObjectNode", "name": "unconnected"}
    ])");
    ASSERT_TRUE(card);
    // The ports come in document order and are typed as plain connection ports; the cast gives
    // access to SetValue.
    auto* config = dynamic_cast<ValueConnectionKnob*>(card->nodes[0]->dynamicConnectionPorts[0]);
    auto* health = dynamic_cast<ValueConnectionKnob*>(card->nodes[0]->dynamicConnectionPorts[1]);
    ASSERT_TRUE(config && health);
    auto& spawn = As<SpawnObjectNode>(card->nodes[1].get());
    auto& unconnected = As<SpawnObjectNode>(card->nodes[2].get());
    const std::string missing = "Please set an object config to spawn";

    rt::LogCapture log;
    // Calculate is called directly, without the updater. It returns true even with no
    // configuration: the lack is reported, but the node does not hold up the evaluation.
    EXPECT_TRUE(unconnected.Calculate());
    EXPECT_EQ(log.Count(missing), 1);
    // Being connected is not enough. As long as the input is empty, the node reports the same
    // message as the unconnected one, which raises the count to 2.
    EXPECT_TRUE(spawn.Calculate());  // the input carries nothing yet
    EXPECT_EQ(log.Count(missing), 2);

    // Writing the outputs also hands the values to the connected inputs of the spawn node, where
    // the next Calculate picks them up.
    health->SetValue(MakeValue<IntValue>(60));
    config->SetValue(MakeValue<ObjectConfigValue>(rt::Ref<ObjectConfig>(other.get())));
    EXPECT_TRUE(spawn.Calculate());
    // The fetched configuration is written into m_objectDescription, the same field that a
    // document fills directly.
    EXPECT_EQ(spawn.m_objectDescription.Get(), other.get());
    EXPECT_EQ(spawn.m_objectHealth->GetValue(), 60);
    // No third message appears once a configuration has arrived.
    EXPECT_EQ(log.Count(missing), 2);

    // An input that carries no configuration keeps the one the node has.
    config->SetValue(MakeValue<ObjectConfigValue>());
    // The input now holds a value object whose reference is empty, which is not the same as
    // holding no value. The field is set to the other configuration, so that one left over from
    // the previous step cannot pass for the right result.
    spawn.m_objectDescription.Reset(walkable.get());
    EXPECT_TRUE(spawn.Calculate());
    EXPECT_EQ(spawn.m_objectDescription.Get(), walkable.get());
    // A configuration kept by the node itself is as good as a connected one, so nothing is
    // reported.
    EXPECT_EQ(log.Count(missing), 2);
}

TEST_F(CatalogueA, HealthThresholdsAreFetchedOnlyWhereTheyExist) {
    // The stored lists disagree on purpose: the count says 3 thresholds, two are stored, and the
    // second names port 5 although there is only one dynamic port. The source value 40 differs
    // from both stored thresholds.
    auto card = Load(R"([
        {"kind": "ObjectInfoNode", "m_health": 40, "m_healthOutputKnob": {"$id": 1, "_connections": [10]}},
        {"kind": "OnHealthChangedNode", "name": "health", "m_healthCrossedCount": 3,
         "_healthModifications": [0, 1], "_healthCrossedValues": [10, 20], "_inputConnectionPortsIndexes": [0, 5],
         "dynamicConnectionPorts": [{"$id": 10, "name": "Threshold", "direction": 1, "styleID": "Int"}]}
    ])");
    ASSERT_TRUE(card);
    // Places the 40 on the output knob and thereby on the connected port, so that Calculate can be
    // called on its own without an evaluation of the card.
    card->InitValueConnectionKnobs();
    auto& node = As<OnHealthChangedNode>(card->nodes[1].get());
    ASSERT_EQ(node._healthModifications.size(), 2u);
    // The stored numbers are turned into the enumeration, 1 being Healed.
    EXPECT_EQ(node._healthModifications[1], OnHealthChangedNode::HealthModification::Healed);

    rt::LogCapture log;
    EXPECT_TRUE(node.Calculate());
    // Threshold 0 names port 0, which carries 40, so its stored 10 is replaced. Threshold 1 has no
    // usable port and keeps its 20.
    EXPECT_EQ(node._healthCrossedValues[0]->GetValue(), 40);
    EXPECT_EQ(node._healthCrossedValues[1]->GetValue(), 20);
    // Both problems are logged, yet Calculate returned true: damaged lists limit what is fetched
    // but do not block the graph.
    EXPECT_TRUE(log.Has("On health changed node 'health': 3 health thresholds expected but 2 are stored"));
    EXPECT_TRUE(
        log.Has("On health changed node 'health': health threshold 1 names dynamic port 5 of 1 or has no "
                "value"));

    // Goes back to 10, because a threshold still at 40 would look the same whether or not it was
    // fetched again.
    node._healthCrossedValues[0]->SetValue(10);
    // With a count of zero or less there is nothing to fetch, so neither the two stored thresholds
    // nor the bad port index are looked at. A negative count must not turn into a huge loop limit
    // or a report.
    for (int32_t count : {0, -2}) {
        node.m_healthCrossedCount->SetValue(count);
        // A fresh capture per count, so that the two lines logged earlier do not spoil the check
        // for silence.
        rt::LogCapture quiet;
        EXPECT_TRUE(node.Calculate());
        EXPECT_EQ(node._healthCrossedValues[0]->GetValue(), 10);
        EXPECT_TRUE(quiet.Lines().empty());
    }
}

TEST_F(CatalogueA, SporadicTimesAreSortedWithTheirOutputsBeforeSaving) {
    // The first node has a repeated time, which makes the order of equal entries visible. The
    // second has two times but one output index, so its lists cannot be paired.
    auto card = Load(R"([
        {"kind": "TriggerSporadicNode", "_triggersTime": [3, 1, 2, 1], "_triggersTimeOutputKnobsIndexes": [0, 1, 2, 3]},
        {"kind": "TriggerSporadicNode", "name": "uneven", "_triggersTime": [2, 1], "_triggersTimeOutputKnobsIndexes": [0]}
    ])");
    ASSERT_TRUE(card);
    auto& sporadic = As<TriggerSporadicNode>(card->nodes[0].get());
    auto& uneven = As<TriggerSporadicNode>(card->nodes[1].get());
    EXPECT_TRUE(sporadic.TriggersTimeNeedSorting());

    rt::LogCapture log;
    // Sorting is reached through the card, which passes the step on to its nodes.
    card->ValidatePriorToSaving();
    // The times are stored as value objects, so their numbers are collected first to compare them
    // in one go.
    std::vector<float> times;
    for (const auto& t : sporadic._triggersTime) times.push_back(t->GetValue());
    EXPECT_EQ(times, (std::vector<float>{1, 1, 2, 3}));
    // Each index moves along with its time: 1, 1, 2 and 3 belonged to outputs 1, 3, 2 and 0.
    // Sorting the times alone would make them trigger other outputs.
    EXPECT_EQ(sporadic._triggersTimeOutputKnobsIndexes,
              (std::vector<int32_t>{1, 3, 2, 0}));  // equal times kept in order
    EXPECT_FALSE(sporadic.TriggersTimeNeedSorting());

    EXPECT_TRUE(log.Has(
        "Sporadic trigger node 'uneven': cannot sort 2 trigger times for 1 output knobs; left unsorted"));
    // Both lists keep their old order; sorting just one of them would change which time belongs to
    // the only output.
    EXPECT_EQ(uneven._triggersTime[0]->GetValue(), 2);
    EXPECT_EQ(uneven._triggersTimeOutputKnobsIndexes, std::vector<int32_t>{0});
}

// The option shows only for a detector started by one spawn of a walkable object that detects players.
TEST_F(CatalogueA, IgnorePlayerFollowingPathOptionNeedsOneWalkableSpawnDetectingPlayers) {
    // Only the first spawn node is connected to the detector's start. The second is there to be
    // connected later, as an additional start.
    auto card = Load(R"([
        {"kind": "SpawnObjectNode", "m_objectDescription": "cfg-walkable",
         "m_onSpawnOutputKnob": {"$id": 1, "_connections": [3]}},
        {"kind": "SpawnObjectNode", "m_objectDescription": "cfg-walkable"},
        {"kind": "ObjectsDetectorNode", "m_ignorePlayerFollowingPathOnPlatform": true, "m_startInputKnob": {"$id": 3}}
    ])");
    ASSERT_TRUE(card);
    auto& spawn = As<SpawnObjectNode>(card->nodes[0].get());
    auto& second = As<SpawnObjectNode>(card->nodes[1].get());
    auto& detector = As<ObjectsDetectorNode>(card->nodes[2].get());
    // One method says whether the option applies to this graph, the other whether it is in effect,
    // which also needs the stored flag to be on.
    EXPECT_TRUE(detector.DisplayIgnorePlayerFollowingPathOnPlatformOption());
    EXPECT_TRUE(detector.GetIgnorePlayerFollowingPathOnPlatformOption());

    // Switching the flag off leaves the option visible, so a user interface can still offer it,
    // but it no longer has an effect.
    detector.m_ignorePlayerFollowingPathOnPlatform->SetValue(false);
    EXPECT_TRUE(detector.DisplayIgnorePlayerFollowingPathOnPlatformOption());
    EXPECT_FALSE(detector.GetIgnorePlayerFollowingPathOnPlatformOption());
    // Switched on again, so that the cases below can fail only because of the condition they
    // break.
    detector.m_ignorePlayerFollowingPathOnPlatform->SetValue(true);

    // One way to break a single condition, with a name that is printed on failure.
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"not walkable", [&] { spawn.m_objectDescription.Reset(other.get()); }},
        {"no configuration", [&] { spawn.m_objectDescription.Reset(); }},
        {"no team", [&] { detector.m_targetMask->SetValue(TargetMask()); }},
        {"no player layer",
         [&] {
             // The team stays right while the layers are cut down to two that do not include
             // players, so this case tests the layer condition alone.
             TargetMask mask(Layers::TargetTeam::ENEMIES);
             mask.m_layer = static_cast<int32_t>(Layers::LayerMask::NPC_MASK | Layers::LayerMask::TRAP_MASK);
             detector.m_targetMask->SetValue(mask);
         }},
        {"two starts",
         [&] {
             // The connection is written into the stored lists of both knobs, since each end keeps
             // its own. The loop does not undo this change, so this case has to remain the last
             // one: a case after it would return false for the wrong reason.
             second.m_onSpawnOutputKnob->_connections.emplace_back(detector.m_startInputKnob);
             detector.m_startInputKnob->_connections.emplace_back(second.m_onSpawnOutputKnob);
         }},
    };
    for (const Case& c : cases) {
        // Restores the configuration and the mask to a state in which the option shows, undoing
        // the previous case before the next change is made.
        spawn.m_objectDescription.Reset(walkable.get());
        detector.m_targetMask->SetValue(TargetMask(Layers::TargetTeam::ENEMIES));
        c.change();
        EXPECT_FALSE(detector.DisplayIgnorePlayerFollowingPathOnPlatformOption()) << c.what;
        EXPECT_FALSE(detector.GetIgnorePlayerFollowingPathOnPlatformOption()) << c.what;
    }
}

TEST_F(CatalogueA, OutputsAreBoundToTheValuesTheyCarry) {
    // No values are connected here, so what the outputs carry can only come from the nodes' own
    // fields.
    auto card = Load(R"([{"kind": "ObjectInfoNode", "m_health": 12}, {"kind": "FetchObjectsNode"},
                         {"kind": "ObjectsIteratorNode"}])");
    ASSERT_TRUE(card);
    // Binds the value fields to their output knobs; this is the step under test.
    card->InitValueConnectionKnobs();
    auto& info = As<ObjectInfoNode>(card->nodes[0].get());
    // Equal pointers mean one shared object: a later SetValue on the field is seen through the
    // knob without writing the knob again. The detector's area output works the other way and
    // carries a copy.
    EXPECT_EQ(info.m_healthOutputKnob->GetValue(), info.m_health);
    EXPECT_EQ(info.m_mySpawnerOutputKnob->GetValue(), info.m_mySpawner);
    EXPECT_EQ(info.m_centerOutputKnob->GetValue(), info.m_center);
    auto& fetch = As<FetchObjectsNode>(card->nodes[1].get());
    // The same binding is expected of kinds whose outputs hold results, even while those results
    // are still empty.
    EXPECT_EQ(fetch.m_vector2OutputKnob->GetValue(), fetch.m_vector2Output);
    EXPECT_EQ(fetch.m_objectOutputKnob->GetValue(), fetch.m_objectOutput);
    auto& iterator = As<ObjectsIteratorNode>(card->nodes[2].get());
    EXPECT_EQ(iterator.m_targetOutputKnob->GetValue(), iterator.m_targetOutput);
}

}  // namespace
}  // namespace ProjectVantor::CardModel
