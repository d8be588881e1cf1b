// The trigger kinds: they start flows on an object's events (destroyed, health changed, landed, left the
// ground, point collected, water), on objects detected in an area, on trajectory positions, on behalf of
// other objects, and on time. Detecting, timing and firing happen on the game server; on the client these
// are declarations whose Calculate fetches or passes their constants.
#pragma once

#include <cstdint>
#include <vector>

#include "cardmodel/nodes/ActivityNodes.h"
#include "cardmodel/values/AreaValue.h"
#include "cardmodel/values/KnobValues.h"
#include "gamedata/NodeUtils.h"

namespace ProjectVantor::CardModel {

// Describes what a detector looks for, where, and which flows it starts. Calculate refreshes just
// three of the settings: the detection area, the target mask and, in OnStay mode, the stay
// duration. The area and the mask are also passed on to output knobs, so other nodes can take them
// from here. The remaining settings are stored as they are and reach a visitor through Reflect.
class ObjectsDetectorNode : public TriggerUpdatableActivityNode {
    CARDMODEL_NODE(ObjectsDetectorNode, TriggerUpdatableActivityNode, .title = "Objects detector",
                   .menuPath = "Trigger/Objects detector", .minSize = {270, 10}, .autoLayout = true)
public:
    // The numbers are written out, so adding or reordering modes does not shift the existing ones.
    // OnStay is the mode Calculate tests for.
    enum class DetectionMode : int32_t { OnEnter = 0, OnStay = 1, OnExit = 2 };
    // Three states instead of a bool, so that "does not matter" has a value of its own, which is
    // also the default.
    enum class GroundedStatus : int32_t { Any = 0, Grounded = 1, NotGrounded = 2 };

    // Besides choosing the event, this decides whether Calculate fetches the stay duration: with
    // OnEnter or OnExit the stored duration is left alone.
    DetectionMode m_detectionMode = DetectionMode::OnEnter;
    ValueField<FloatValue> m_duration = MakeValue<FloatValue>(0.0f);
    ValueField<IntValue> m_count = MakeValue<IntValue>(0);
    ValueField<FloatValue> m_minTimeBetween = MakeValue<FloatValue>(0.0f);
    ValueField<BoolValue> m_onlyObjectsUsingPhysics = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_detectThroughWalls = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_detectThroughShields = MakeValue<BoolValue>(false);
    GroundedStatus m_groundedStatus = GroundedStatus::Any;
    ValueField<BoolValue> m_onlyObjectsWithHealth = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_onlyObjectives = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_overwriteValuesInPVPOvertime = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_impenetrableWallFullDetection = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_detectObjectsCollider = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_detectionAreaIsObjectHitBox = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_detectionAreaIsObjectHitBoxWithMargins = MakeValue<BoolValue>(false);
    // The four side margins and the radius margin start at 0, so turning on the margins flag alone
    // adds no margin.
    ValueField<FloatValue> m_detectionAreaTopMargin = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_detectionAreaBottomMargin = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_detectionAreaLeftMargin = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_detectionAreaRightMargin = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_detectionAreaRadiusMargin = MakeValue<FloatValue>(0.0f);
    ValueField<BoolValue> m_detectionAreaIsObjectHitBoxWithConstraints = MakeValue<BoolValue>(false);
    // A plain integer rather than a ValueField, because several flags can be combined in it; 0
    // means that no flag is set.
    int32_t m_detectionAreaRectangleConstraints = 0;  // AreaConstraints flags
    ValueField<BoolValue> m_detectionAreaCircleInsideOnly = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_oncePerObject = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_detectClosestOnly = MakeValue<BoolValue>(false);
    // Fetched from m_stayDurationInputKnob only in OnStay mode and only if that knob exists.
    // Otherwise the stored value stands, which is 1 on a new node.
    ValueField<FloatValue> m_stayDuration = MakeValue<FloatValue>(1.0f);
    ValueField<BoolValue> m_resetStayDurationOnExit = MakeValue<BoolValue>(false);
    // As a multiplier, 1 is neutral and 0 would cancel the decrease. The enemy multiplier below
    // starts at 10, so the two defaults differ by a factor of ten.
    ValueField<FloatValue> m_naturalDecreaseStayDurationMultiplier = MakeValue<FloatValue>(1.0f);
    ValueField<FloatValue> m_enemyDecreaseStayDurationMultiplier = MakeValue<FloatValue>(10.0f);
    ValueField<BoolValue> m_fightForTheStayDuration = MakeValue<BoolValue>(false);
    // Calculate hands this knob and m_detectionAreaOutputKnob to m_detectionArea in one call, so
    // the area is taken in and passed on together.
    ValueConnectionKnob* m_detectionAreaInputKnob = nullptr;
    ValueField<AreaValue> m_detectionArea = MakeValue<AreaValue>();
    // This knob and the two after it are not fetched one by one in Calculate. They reach the area
    // as a group through DetectionAreaAdditionalPayload.
    ValueConnectionKnob* m_detectionAreaRectangleSizeInputKnob = nullptr;
    ValueConnectionKnob* m_detectionAreaOffsetInputKnob = nullptr;
    ValueConnectionKnob* m_detectionAreaCircleRadiusInputKnob = nullptr;
    // May be null: Calculate tests it and then keeps the stored duration.
    ValueConnectionKnob* m_stayDurationInputKnob = nullptr;
    ValueConnectionKnob* m_targetMaskInputKnob = nullptr;
    // Starts out aimed at enemies. Its team and layer also decide whether the platform option
    // below applies, so changing the mask can show or hide that option.
    ValueField<TargetMaskValue> m_targetMask =
        MakeValue<TargetMaskValue>(TargetMask(Layers::TargetTeam::ENEMIES));
    // The raw setting, which can stay true while the option does not apply, for instance after a
    // second start is connected. Read it through GetIgnorePlayerFollowingPathOnPlatformOption to
    // get the effective value.
    ValueField<BoolValue> m_ignorePlayerFollowingPathOnPlatform = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_detectionAreaOutputKnob = nullptr;
    ValueConnectionKnob* m_targetMaskOutputKnob = nullptr;
    ValueConnectionKnob* m_onDetectionOutputKnob = nullptr;
    ValueConnectionKnob* m_firstEnterOutputKnob = nullptr;
    ValueConnectionKnob* m_lastExitOutputKnob = nullptr;
    ValueConnectionKnob* m_objectsDetectedOutputKnob = nullptr;
    // The value that belongs to m_objectsDetectedOutputKnob. Calculate does not fill it, as
    // detection is not done here.
    ValueField<ObjectHandlesValue> m_objectsDetectedOutput = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_onDetectionImpenetrableWallOutputKnob = nullptr;
    ValueConnectionKnob* m_onDetectionFinishedOutputKnob = nullptr;
    ValueConnectionKnob* m_onDetectionFailedOutputKnob = nullptr;

    // The detection area's nested knobs: circle radius, rectangle size, offset.
    const AreaValue::NestedInputKnobs* DetectionAreaAdditionalPayload() {
        // The argument order is radius, size, offset, which is not the order in which the fields
        // are declared. All three have the same pointer type, so swapping two of them would still
        // compile.
        return m_detectionArea->GetNestedInputKnobs(m_detectionAreaCircleRadiusInputKnob,
                                                    m_detectionAreaRectangleSizeInputKnob,
                                                    m_detectionAreaOffsetInputKnob);
    }

    // The option only makes sense for a detector started by exactly one spawn of a walkable object that
    // detects players of some team.
    bool DisplayIgnorePlayerFollowingPathOnPlatformOption();
    // The stored option, and only while it is displayed.
    bool GetIgnorePlayerFollowingPathOnPlatformOption();

    // Passes the area and the mask on, and fetches the stay duration when it is in use. It returns
    // true whatever the knobs hold, so the result does not tell whether something was connected.
    bool Calculate() override;

    // A template, so one list of fields serves different visitors. The base class is reflected
    // first, which puts the inherited fields ahead of these. A field left out here stays invisible
    // to the visitors, so a new member needs its line.
    template <class V>
    void Reflect(V& v) {
        TriggerUpdatableActivityNode::Reflect(v);
        v("m_detectionMode", m_detectionMode);
        v("m_duration", m_duration);
        v("m_count", m_count);
        v("m_minTimeBetween", m_minTimeBetween);
        v("m_onlyObjectsUsingPhysics", m_onlyObjectsUsingPhysics);
        v("m_detectThroughWalls", m_detectThroughWalls);
        v("m_detectThroughShields", m_detectThroughShields);
        v("m_groundedStatus", m_groundedStatus);
        v("m_onlyObjectsWithHealth", m_onlyObjectsWithHealth);
        v("m_onlyObjectives", m_onlyObjectives);
        v("m_overwriteValuesInPVPOvertime", m_overwriteValuesInPVPOvertime);
        v("m_impenetrableWallFullDetection", m_impenetrableWallFullDetection);
        v("m_detectObjectsCollider", m_detectObjectsCollider);
        // The current name comes first and the earlier one is passed along with it, so that a
        // visitor can still match data that uses the old key. Renaming the field again means
        // keeping this old name too.
        v("m_detectionAreaIsObjectHitBox", m_detectionAreaIsObjectHitBox,
          FormerName{"m_detectionAreaIsObjectCollider"});
        v("m_detectionAreaIsObjectHitBoxWithMargins", m_detectionAreaIsObjectHitBoxWithMargins);
        v("m_detectionAreaTopMargin", m_detectionAreaTopMargin);
        v("m_detectionAreaBottomMargin", m_detectionAreaBottomMargin);
        v("m_detectionAreaLeftMargin", m_detectionAreaLeftMargin);
        v("m_detectionAreaRightMargin", m_detectionAreaRightMargin);
        v("m_detectionAreaRadiusMargin", m_detectionAreaRadiusMargin);
        v("m_detectionAreaIsObjectHitBoxWithConstraints", m_detectionAreaIsObjectHitBoxWithConstraints);
        v("m_detectionAreaRectangleConstraints", m_detectionAreaRectangleConstraints);
        v("m_detectionAreaCircleInsideOnly", m_detectionAreaCircleInsideOnly);
        v("m_oncePerObject", m_oncePerObject);
        v("m_detectClosestOnly", m_detectClosestOnly);
        v("m_stayDuration", m_stayDuration);
        v("m_resetStayDurationOnExit", m_resetStayDurationOnExit);
        v("m_naturalDecreaseStayDurationMultiplier", m_naturalDecreaseStayDurationMultiplier);
        v("m_enemyDecreaseStayDurationMultiplier", m_enemyDecreaseStayDurationMultiplier);
        v("m_fightForTheStayDuration", m_fightForTheStayDuration);
        // The first string of In and Out is the connection type and the optional second one is a
        // label. The label is separate from the key and can be reworded without renaming the
        // field.
        v("m_detectionAreaInputKnob", m_detectionAreaInputKnob, In("Area", "Detection area"));
        v("m_detectionArea", m_detectionArea);
        v("m_detectionAreaRectangleSizeInputKnob", m_detectionAreaRectangleSizeInputKnob, In("Vector2"));
        v("m_detectionAreaOffsetInputKnob", m_detectionAreaOffsetInputKnob, In("Vector2", "Offset"));
        v("m_detectionAreaCircleRadiusInputKnob", m_detectionAreaCircleRadiusInputKnob, In("Float"));
        v("m_stayDurationInputKnob", m_stayDurationInputKnob, In("Float"));
        v("m_targetMaskInputKnob", m_targetMaskInputKnob, In("TargetMask", "Targets layers"));
        v("m_targetMask", m_targetMask);
        v("m_ignorePlayerFollowingPathOnPlatform", m_ignorePlayerFollowingPathOnPlatform);
        v("m_detectionAreaOutputKnob", m_detectionAreaOutputKnob, Out("Area"));
        v("m_targetMaskOutputKnob", m_targetMaskOutputKnob, Out("TargetMask"));
        v("m_onDetectionOutputKnob", m_onDetectionOutputKnob, Out("Flow", "On detection"));
        v("m_firstEnterOutputKnob", m_firstEnterOutputKnob, Out("Flow", "On first enter"));
        v("m_lastExitOutputKnob", m_lastExitOutputKnob, Out("Flow", "On last exit"));
        v("m_objectsDetectedOutputKnob", m_objectsDetectedOutputKnob, Out("Object(s)", "Objects detected"));
        v("m_objectsDetectedOutput", m_objectsDetectedOutput);
        v("m_onDetectionImpenetrableWallOutputKnob", m_onDetectionImpenetrableWallOutputKnob,
          Out("Flow", "On impenetrable wall detection"));
        v("m_onDetectionFinishedOutputKnob", m_onDetectionFinishedOutputKnob,
          Out("Flow", "On detection finished"));
        v("m_onDetectionFailedOutputKnob", m_onDetectionFailedOutputKnob, Out("Flow", "On detection failed"));
    }
};

// The smallest form of an event trigger: one flow output and no settings. It has no Calculate of
// its own, so the inherited one runs unchanged.
class OnDestroyedEventNode : public TriggerActivityNode {
    CARDMODEL_NODE(OnDestroyedEventNode, TriggerActivityNode, .title = "On destroyed",
                   .menuPath = "Trigger/On destroyed", .minSize = {125, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_onDestroyedOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        TriggerActivityNode::Reflect(v);
        v("m_onDestroyedOutputKnob", m_onDestroyedOutputKnob, Out("Flow", "On destroyed"));
    }
};

// Fires on hurt or heal, and once per health threshold crossed. Each threshold has an Int input among the
// node's dynamic ports (its index in _inputConnectionPortsIndexes) and a flow output.
class OnHealthChangedNode : public TriggerActivityNode {
    // Four lists describe the thresholds side by side: entry i of each belongs to threshold i.
    // Adding, removing or moving a threshold must therefore change all four lists and the count
    // together.
    CARDMODEL_NODE(OnHealthChangedNode, TriggerActivityNode, .title = "On health changed",
                   .menuPath = "Trigger/On health changed", .minSize = {150, 10}, .autoLayout = true)
public:
    enum class HealthModification : int32_t { Hurt = 0, Healed = 1 };

    // Stored apart from the lists, so it can disagree with them. Calculate fetches nothing for a
    // count of 0 or less and never goes past the shorter of the two lists it reads.
    ValueField<IntValue> m_healthCrossedCount = MakeValue<IntValue>(0);  // number of thresholds
    // Tells for threshold i whether it concerns being hurt or healed. Calculate does not use it,
    // so its length is not checked there.
    std::vector<HealthModification> _healthModifications;                // one per threshold
    // An entry may be empty. Calculate reports that one, skips it and goes on with the next.
    std::vector<ValueField<IntValue>> _healthCrossedValues;              // the thresholds
    ValueConnectionKnob* m_onHurtOutputKnob = nullptr;
    ValueConnectionKnob* m_onHealedOutputKnob = nullptr;
    ValueConnectionKnob* m_healthChangeOutputKnob = nullptr;
    // The number behind m_healthChangeOutputKnob, with the objects behind
    // m_healthChangerOutputKnob held in m_healthChanger. Both are results of the event, so
    // Calculate leaves them alone.
    ValueField<IntValue> m_healthChange = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_healthChangerOutputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_healthChanger = MakeValue<ObjectHandlesValue>();
    // Positions, not pointers: a 4 in entry 1 means that threshold 1 is fetched from
    // dynamicConnectionPorts[4]. Removing or reordering dynamic ports makes these numbers point
    // elsewhere unless they are adjusted too. A valid entry runs from 0 to the number of ports
    // minus 1.
    std::vector<int32_t> _inputConnectionPortsIndexes;  // per threshold: its input in dynamicConnectionPorts
    // Indexes of the same kind for the outputs. Calculate reads only the input indexes, so a wrong
    // entry here causes no warning there.
    std::vector<int32_t> _onTriggerConnectionPortsIndexes;  // per threshold: its flow output

    bool CanHaveDelay() const override { return false; }
    // Among the triggers declared here, this is the one that overrides CanBeStopped.
    bool CanBeStopped() const override { return true; }

    // Fetches each threshold from its input. A count beyond the lists, or an index that names no dynamic
    // port, is reported and only the thresholds that exist are fetched.
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        TriggerActivityNode::Reflect(v);
        v("m_healthCrossedCount", m_healthCrossedCount);
        // The parallel lists are visited one after another as independent fields. Nothing here
        // ties their lengths together, which is why Calculate compares them before it fetches.
        v("_healthModifications", _healthModifications);
        v("_healthCrossedValues", _healthCrossedValues);
        v("m_onHurtOutputKnob", m_onHurtOutputKnob, Out("Flow", "On hurt"));
        v("m_onHealedOutputKnob", m_onHealedOutputKnob, Out("Flow", "On healed"));
        v("m_healthChangeOutputKnob", m_healthChangeOutputKnob, Out("Int", "Health change"));
        v("m_healthChange", m_healthChange);
        v("m_healthChangerOutputKnob", m_healthChangerOutputKnob, Out("Object(s)", "Health changer"));
        v("m_healthChanger", m_healthChanger);
        v("_inputConnectionPortsIndexes", _inputConnectionPortsIndexes);
        v("_onTriggerConnectionPortsIndexes", _onTriggerConnectionPortsIndexes);
    }
};

// Offers two flows, one for the landing and one for an interruption, so a graph can react to a
// wait that ends without the landing. It adds no values, and the inherited Calculate is enough.
class OnLandedEventNode : public TriggerActivityNode {
    CARDMODEL_NODE(OnLandedEventNode, TriggerActivityNode, .title = "On landed",
                   .menuPath = "Trigger/On landed", .minSize = {125, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_onLandedOutputKnob = nullptr;
    ValueConnectionKnob* m_onInterruptedOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        TriggerActivityNode::Reflect(v);
        v("m_onLandedOutputKnob", m_onLandedOutputKnob, Out("Flow", "On landed"));
        v("m_onInterruptedOutputKnob", m_onInterruptedOutputKnob, Out("Flow", "On interrupted"));
    }
};

// Has the same shape as OnLandedEventNode for the opposite event. Both classes use the key
// m_onInterruptedOutputKnob, but each reflects its own member, so a change to one does not reach
// the other.
class OnNotGroundedEventNode : public TriggerActivityNode {
    CARDMODEL_NODE(OnNotGroundedEventNode, TriggerActivityNode, .title = "On not grounded",
                   .menuPath = "Trigger/On not grounded", .minSize = {125, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_onNotGroundedOutputKnob = nullptr;
    ValueConnectionKnob* m_onInterruptedOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        TriggerActivityNode::Reflect(v);
        v("m_onNotGroundedOutputKnob", m_onNotGroundedOutputKnob, Out("Flow", "On not grounded"));
        v("m_onInterruptedOutputKnob", m_onInterruptedOutputKnob, Out("Flow", "On interrupted"));
    }
};

// Besides its flow it offers two Int results, each made of an output knob and the value field
// behind it. The class has no inputs of its own and does not write these values itself.
class OnPointCollectedEventNode : public TriggerActivityNode {
    CARDMODEL_NODE(OnPointCollectedEventNode, TriggerActivityNode, .title = "On point collected",
                   .menuPath = "Trigger/On point collected", .minSize = {125, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_onPointCollectedOutputKnob = nullptr;
    ValueConnectionKnob* m_pointsIDOutputKnob = nullptr;
    // Starts at 0, as does the total below, so 0 on either output can also mean that no point has
    // been collected yet.
    ValueField<IntValue> m_pointsID = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_totalPointsOutputKnob = nullptr;
    ValueField<IntValue> m_totalPoints = MakeValue<IntValue>(0);

    bool CanHaveDelay() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        TriggerActivityNode::Reflect(v);
        v("m_onPointCollectedOutputKnob", m_onPointCollectedOutputKnob, Out("Flow", "On point collected"));
        v("m_pointsIDOutputKnob", m_pointsIDOutputKnob, Out("Int", "Points ID"));
        v("m_pointsID", m_pointsID);
        v("m_totalPointsOutputKnob", m_totalPointsOutputKnob, Out("Int", "Total points"));
        v("m_totalPoints", m_totalPoints);
    }
};

// Keeps entering and leaving the water as separate flows, so a graph does not have to test a
// status to tell them apart.
class OnUnderWaterStatusChangedNode : public TriggerActivityNode {
    CARDMODEL_NODE(OnUnderWaterStatusChangedNode, TriggerActivityNode, .title = "Water",
                   .menuPath = "Trigger/Water", .minSize = {100, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_onEnterWaterOutputKnob = nullptr;
    ValueConnectionKnob* m_onExitedWaterOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        TriggerActivityNode::Reflect(v);
        // The labels here are worded differently from the member names. The first string is the
        // key and has to stay with the field; the label can change freely.
        v("m_onEnterWaterOutputKnob", m_onEnterWaterOutputKnob, Out("Flow", "Entered water"));
        v("m_onExitedWaterOutputKnob", m_onExitedWaterOutputKnob, Out("Flow", "Exited water"));
    }
};

// Fires when the relative position along a trajectory reaches each of its trigger values.
class TrajectoryEventNode : public TriggerUpdatableActivityNode {
    // Compares one position with a list of values. It adds no Calculate, so the position knob and
    // its value are only declared here and the inherited calculation runs.
    CARDMODEL_NODE(TrajectoryEventNode, TriggerUpdatableActivityNode, .title = "Trajectory event",
                   .menuPath = "Trigger/Trajectory event", .minSize = {175, 10}, .autoLayout = true)
public:
    // Stored next to the list rather than derived from it. No method of this class compares the
    // two, so code that resizes m_triggerValues has to update this number as well.
    int32_t m_triggerValuesNumber = 0;
    // Plain floats, so unlike the thresholds of OnHealthChangedNode an entry cannot be missing and
    // has no input knob of its own.
    std::vector<float> m_triggerValues;
    ValueConnectionKnob* m_relativePositionInputKnob = nullptr;
    ValueField<FloatValue> m_relativePosition = MakeValue<FloatValue>(0.0f);
    // One output shared by all the trigger values. OnHealthChangedNode and TriggerSporadicNode
    // instead keep an output index per entry, so here a graph cannot tell from the knob which
    // value was reached.
    ValueConnectionKnob* m_eventOutputKnob = nullptr;

    bool CanHaveDelay() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        TriggerUpdatableActivityNode::Reflect(v);
        v("m_triggerValuesNumber", m_triggerValuesNumber);
        v("m_triggerValues", m_triggerValues);
        v("m_relativePositionInputKnob", m_relativePositionInputKnob, In("Float", "Relative position"));
        v("m_relativePosition", m_relativePosition);
        v("m_eventOutputKnob", m_eventOutputKnob, Out("Flow", "On event"));
    }

private:
    // Since Reflect leaves it out, it is 0 on a newly built node even when m_triggerValuesNumber
    // has been filled with something else.
    [[maybe_unused]] int32_t m_previousTriggerValuesNumber = 0;  // editor state, not stored
};

// Takes objects in and sends a flow out on their behalf. It does not override CanHaveDelay, so
// unlike the event triggers above it keeps the answer of its base class.
class TriggerAsNode : public TriggerActivityNode {
    CARDMODEL_NODE(TriggerAsNode, TriggerActivityNode, .title = "Trigger as...",
                   .menuPath = "Trigger/Trigger as...", .minSize = {150, 10}, .autoLayout = true)
public:
    // Off by default, so a destroyed triggerer has to be allowed explicitly.
    ValueField<BoolValue> m_evenIfDestroyed = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_triggererInputKnob = nullptr;
    // An object list rather than a single handle, matching the "Object(s)" type of its input knob.
    ValueField<ObjectHandlesValue> m_triggerers = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_triggerOutputKnob = nullptr;

    template <class V>
    void Reflect(V& v) {
        TriggerActivityNode::Reflect(v);
        v("m_evenIfDestroyed", m_evenIfDestroyed);
        v("m_triggererInputKnob", m_triggererInputKnob, In("Object(s)", "Triggerer(s)"));
        v("m_triggerers", m_triggerers);
        v("m_triggerOutputKnob", m_triggerOutputKnob, Out("Flow", "Trigger"));
    }
};

// Adds nothing but a flow output: there is no duration here, so whatever the node needs for the
// delay comes from TriggerActivityNode. CanHaveDelay is left to the base for the same reason.
class LeftRightDelayNode : public TriggerActivityNode {
    CARDMODEL_NODE(LeftRightDelayNode, TriggerActivityNode, .title = "Delay ->",
                   .menuPath = "Trigger/Time-based/Left to right delay", .minSize = {115, 10},
                   .autoLayout = true)
public:
    ValueConnectionKnob* m_outputKnob = nullptr;

    template <class V>
    void Reflect(V& v) {
        TriggerActivityNode::Reflect(v);
        // Right puts the output on the right-hand side, in line with the arrow in the title. This
        // call, the title and the menu path are what set this class apart from RightLeftDelayNode.
        v("m_outputKnob", m_outputKnob, Out("Flow").Right(10));
    }
};

// The same delay drawn the other way: its output sits on the left.
class RightLeftDelayNode : public TriggerActivityNode {
    // The side is fixed in Reflect, so each direction is a class of its own. A field added to one
    // of them has to be added to the other to keep the two alike.
    CARDMODEL_NODE(RightLeftDelayNode, TriggerActivityNode, .title = "<- Delay",
                   .menuPath = "Trigger/Time-based/Right to left delay", .minSize = {115, 10},
                   .autoLayout = true)
public:
    ValueConnectionKnob* m_outputKnob = nullptr;

    template <class V>
    void Reflect(V& v) {
        TriggerActivityNode::Reflect(v);
        v("m_outputKnob", m_outputKnob, Out("Flow").Left(10));
    }
};

// Separates the repeated event from the end of the series: one flow for a trigger, another for
// when the repetition is finished.
class TriggerRepeatNode : public TriggerUpdatableActivityNode {
    CARDMODEL_NODE(TriggerRepeatNode, TriggerUpdatableActivityNode, .title = "Repeat trigger",
                   .menuPath = "Trigger/Time-based/Repeat trigger", .minSize = {150, 10}, .autoLayout = true)
public:
    // One trigger by default. The count has no input knob, so Calculate does not change it; only
    // the time between triggers can come from a connection.
    ValueField<IntValue> m_triggerCount = MakeValue<IntValue>(1);
    // Calculate fetches this from m_timeBetweenTriggersInputKnob. The default of 0 puts no time
    // between two triggers.
    ValueField<FloatValue> m_timeBetweenTriggers = MakeValue<FloatValue>(0.0f);
    ValueField<BoolValue> m_showFill = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_triggeredOutputKnob = nullptr;
    ValueConnectionKnob* m_triggerFinishedOutputKnob = nullptr;
    ValueConnectionKnob* m_timeBetweenTriggersInputKnob = nullptr;

    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        TriggerUpdatableActivityNode::Reflect(v);
        v("m_triggerCount", m_triggerCount);
        v("m_timeBetweenTriggers", m_timeBetweenTriggers);
        v("m_showFill", m_showFill);
        v("m_triggeredOutputKnob", m_triggeredOutputKnob, Out("Flow", "On triggered"));
        v("m_triggerFinishedOutputKnob", m_triggerFinishedOutputKnob, Out("Flow", "On finished").Right(0));
        v("m_timeBetweenTriggersInputKnob", m_timeBetweenTriggersInputKnob, In("Float"));
    }
};

// Fires at each of its times; each time has its own flow output among the dynamic ports
// (_triggersTimeOutputKnobsIndexes runs parallel to _triggersTime).
class TriggerSporadicNode : public TriggerUpdatableActivityNode {
    CARDMODEL_NODE(TriggerSporadicNode, TriggerUpdatableActivityNode, .title = "Sporadic trigger",
                   .menuPath = "Trigger/Time-based/Sporadic trigger", .minSize = {150, 10},
                   .autoLayout = true)
public:
    // Kept separately from the two lists. The sorting methods go by the list sizes and do not look
    // at this number, so it has to be updated when a time is added or removed.
    ValueField<IntValue> m_triggerCount = MakeValue<IntValue>(1);
    // Can be out of order while the node is being edited. This class sorts it in
    // ValidatePriorToSaving, so code that runs earlier must not rely on ascending times.
    std::vector<ValueField<FloatValue>> _triggersTime;
    // Entry i names the output of time i. With times 2 and 5 and indexes 1 and 0, the flow for
    // time 2 leaves through dynamic port 1. Moving a time without its index would send its flow to
    // another output.
    std::vector<int32_t> _triggersTimeOutputKnobsIndexes;
    ValueConnectionKnob* m_triggerFinishedOutputKnob = nullptr;

    bool UseOnStartOutputKnob() const override { return true; }

    // Some time is greater than the next one.
    bool TriggersTimeNeedSorting() const;
    // Ascending by time, equal times in their order, each output index moving with its time. Lists that
    // are not parallel (different lengths, a missing time) are reported and left as they are.
    void SortTriggersTime();
    // The test comes first, so lists already in order are not touched. It also means that lists of
    // different lengths are reported only if some time is out of order as well.
    void ValidatePriorToSaving() override {
        if (TriggersTimeNeedSorting()) SortTriggersTime();
    }

    template <class V>
    void Reflect(V& v) {
        TriggerUpdatableActivityNode::Reflect(v);
        v("m_triggerCount", m_triggerCount);
        // Both lists are visited in their current order, and the position is the only link between
        // a time and its output, so a visitor has to preserve the order of both.
        v("_triggersTime", _triggersTime);
        v("_triggersTimeOutputKnobsIndexes", _triggersTimeOutputKnobsIndexes);
        v("m_triggerFinishedOutputKnob", m_triggerFinishedOutputKnob,
          Out("Flow", "On finished").Right(1000000));
    }
};

}  // namespace ProjectVantor::CardModel
