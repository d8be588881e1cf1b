// The behaviour kinds: they move an object over time (along a path or a trajectory, homing on a target,
// patrolling a platform, orbiting, stuck to another object, teleported). The game server simulates the
// movement and sends it back as trajectory events; on the client these are declarations whose Calculate
// fetches or passes their speeds and areas.
#pragma once

#include <cstdint>

#include "cardmodel/nodes/ActivityNodes.h"
#include "cardmodel/nodes/TriggerNodes.h"
#include "cardmodel/values/AreaValue.h"
#include "cardmodel/values/KnobValues.h"
#include "gamedata/NodeUtils.h"
#include "net/simulation/SimulationEnums.h"

namespace ProjectVantor::CardModel {

using TrajectoryType = Messages::TrajectoryType;

// Keeps two speeds, one for the ground and one for the air, each with its own input knob and a
// default of 3. Calculate fetches both without choosing between them. The path is not fetched
// there, so a connected path knob does not change m_path during Calculate.
class FollowPathNode : public MovementActivityNode {
    CARDMODEL_NODE(FollowPathNode, MovementActivityNode, .title = "Follow path",
                   .menuPath = "Behaviour/Follow path", .minSize = {150, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_groundSpeedInputKnob = nullptr;
    ValueField<FloatValue> m_groundSpeed = MakeValue<FloatValue>(3.0f);
    ValueConnectionKnob* m_airSpeedInputKnob = nullptr;
    ValueField<FloatValue> m_airSpeed = MakeValue<FloatValue>(3.0f);
    ValueConnectionKnob* m_pathInputKnob = nullptr;
    ValueField<PathValue> m_path = MakeValue<PathValue>();
    // Two trajectory types are kept side by side, linear and physics, with different defaults.
    // PatrolOnPlatformNode declares the same pair with the same defaults, whereas the homing,
    // trajectory and stick kinds have a single type.
    TrajectoryType m_linearTrajectoryType = TrajectoryType::Neutral;
    TrajectoryType m_physicsTrajectoryType = TrajectoryType::Jump;
    ValueConnectionKnob* m_atDestinationOutputKnob = nullptr;
    ValueConnectionKnob* m_relativePositionOutputKnob = nullptr;
    // Belongs to the output knob above and has no input knob. Calculate does not write it, so on
    // this side it keeps its initial or reflected value.
    ValueField<FloatValue> m_relativePosition = MakeValue<FloatValue>(0.0f);

    // Changes the default answer of ActivityNode, which is false. The knob itself is inherited, so
    // nothing more has to be declared or reflected for it here.
    bool UseOnStartOutputKnob() const override { return true; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        // The parent goes first and brings in the delay, start, stop and action knobs as well as
        // the two interruption outputs. Each field below is visited under its own member name, so
        // a new member needs its own line here to be seen by a visitor.
        MovementActivityNode::Reflect(v);
        v("m_groundSpeedInputKnob", m_groundSpeedInputKnob, In("Float", "Ground speed"));
        v("m_groundSpeed", m_groundSpeed);
        v("m_airSpeedInputKnob", m_airSpeedInputKnob, In("Float", "Air speed"));
        v("m_airSpeed", m_airSpeed);
        v("m_pathInputKnob", m_pathInputKnob, In("Path", "Path"));
        v("m_path", m_path);
        v("m_linearTrajectoryType", m_linearTrajectoryType);
        v("m_physicsTrajectoryType", m_physicsTrajectoryType);
        v("m_atDestinationOutputKnob", m_atDestinationOutputKnob, Out("Flow", "At destination"));
        v("m_relativePositionOutputKnob", m_relativePositionOutputKnob, Out("Float", "Relative position"));
        v("m_relativePosition", m_relativePosition);
    }
};

// Its speed and trajectory exist only in a match: the client fetches neither.
class FollowTrajectoryNode : public MovementActivityNode {
    CARDMODEL_NODE(FollowTrajectoryNode, MovementActivityNode, .title = "Follow trajectory",
                   .menuPath = "Behaviour/Follow trajectory", .minSize = {150, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_trajectoryInputKnob = nullptr;
    ValueField<TrajectoryValue> m_trajectory = MakeValue<TrajectoryValue>();
    ValueConnectionKnob* m_speedInputKnob = nullptr;
    ValueField<FloatValue> m_speed = MakeValue<FloatValue>(3.0f);
    ValueConnectionKnob* m_speedOutputKnob = nullptr;
    TrajectoryType m_trajectoryType = TrajectoryType::Neutral;
    ValueConnectionKnob* m_atDestinationOutputKnob = nullptr;
    ValueConnectionKnob* m_relativePositionOutputKnob = nullptr;
    ValueField<FloatValue> m_relativePosition = MakeValue<FloatValue>(3.0f);

    // There is no Calculate override beside this one, so the inherited version runs and touches
    // the delay only. Declaring m_speedInputKnob and m_speedOutputKnob does not by itself move a
    // value from one to the other.
    bool UseOnStartOutputKnob() const override { return true; }

    template <class V>
    void Reflect(V& v) {
        MovementActivityNode::Reflect(v);
        v("m_trajectoryInputKnob", m_trajectoryInputKnob, In("Trajectory", "Trajectory"));
        v("m_trajectory", m_trajectory);
        v("m_speedInputKnob", m_speedInputKnob, In("Float", "Speed"));
        v("m_speed", m_speed);
        v("m_speedOutputKnob", m_speedOutputKnob, Out("Float"));
        v("m_trajectoryType", m_trajectoryType);
        v("m_atDestinationOutputKnob", m_atDestinationOutputKnob, Out("Flow", "At destination").Right(0));
        v("m_relativePositionOutputKnob", m_relativePositionOutputKnob,
          Out("Float", "Relative position").Right(0));
        v("m_relativePosition", m_relativePosition);
    }
};

// Combines settings held on the node with values that can arrive through knobs. Calculate passes
// the speed, the detection area and the target mask from input to output; the first target, the
// flip condition and the found target are reflected but not computed there.
class HomingTrajectoryNode : public MovementActivityNode {
    CARDMODEL_NODE(HomingTrajectoryNode, MovementActivityNode, .title = "Homing trajectory",
                   .menuPath = "Behaviour/Homing trajectory", .minSize = {200, 10}, .autoLayout = true)
public:
    // The values from here to m_findTargetThroughtWalls have no input knob, so they can be set
    // only on the node itself, not by a connection.
    ValueField<Vector2Value> m_homingOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<FloatValue> m_minDistanceToTarget = MakeValue<FloatValue>(0.01f);
    ValueField<BoolValue> m_stopIfNoDetection = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_stopIfWallCollision = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_moveObjectCenter = MakeValue<BoolValue>(true);
    ValueField<BoolValue> m_aimTargetCenter = MakeValue<BoolValue>(true);
    ValueField<BoolValue> m_onlyObjectsUsingPhysics = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_onlyObjectsWithHealth = MakeValue<BoolValue>(false);
    // The spelling of this member is repeated in the string given to the visitor in Reflect. That
    // string is the field's reflected name, so correcting it would change the name under which the
    // field is visited, not just a C++ identifier.
    ValueField<BoolValue> m_findTargetThroughtWalls = MakeValue<BoolValue>(false);
    // The enum is borrowed from ObjectsDetectorNode, which is why this header includes
    // TriggerNodes.h. A change to that enum therefore affects this kind too.
    ObjectsDetectorNode::GroundedStatus m_groundedStatus = ObjectsDetectorNode::GroundedStatus::Any;
    TrajectoryType m_trajectoryType = TrajectoryType::Neutral;
    ValueConnectionKnob* m_speedInputKnob = nullptr;
    ValueField<FloatValue> m_speed = MakeValue<FloatValue>(3.0f);
    ValueConnectionKnob* m_detectionAreaInputKnob = nullptr;
    ValueField<AreaValue> m_detectionArea = MakeValue<AreaValue>();
    // These three knobs have no value field of their own: they feed parts of m_detectionArea and
    // reach it through DetectionAreaAdditionalPayload.
    ValueConnectionKnob* m_detectionAreaRectangleSizeInputKnob = nullptr;
    ValueConnectionKnob* m_detectionAreaCircleRadiusInputKnob = nullptr;
    ValueConnectionKnob* m_detectionAreaOffsetInputKnob = nullptr;
    ValueConnectionKnob* m_targetMaskInputKnob = nullptr;
    // The default mask selects enemies, so a freshly created node has a target team before
    // anything is connected to its mask knob.
    ValueField<TargetMaskValue> m_targetMask =
        MakeValue<TargetMaskValue>(TargetMask(Layers::TargetTeam::ENEMIES));
    ValueConnectionKnob* m_firstTargetInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_firstTarget = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_flipConditionInputKnob = nullptr;
    ValueField<BoolValue> m_flipCondition = MakeValue<BoolValue>(false);
    // Goes with m_flipCondition and says which boolean outcome counts, True by default. It is a
    // plain enum, not a ValueField, so no knob can drive it.
    NodeUtils::BoolComparison m_flipConditionBoolComparison = NodeUtils::BoolComparison::True;
    ValueConnectionKnob* m_speedOutputKnob = nullptr;
    ValueConnectionKnob* m_detectionAreaOutputKnob = nullptr;
    ValueConnectionKnob* m_targetMaskOutputKnob = nullptr;
    ValueConnectionKnob* m_onNoDetectionOutputKnob = nullptr;
    ValueConnectionKnob* m_onWallCollisionOutputKnob = nullptr;
    ValueConnectionKnob* m_onTargetReachedOutputKnob = nullptr;
    ValueConnectionKnob* m_targetOutputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_target = MakeValue<ObjectHandlesValue>();

    bool UseOnStartOutputKnob() const override { return true; }

    // The detection area's nested knobs: circle radius, rectangle size, offset.
    const AreaValue::NestedInputKnobs* DetectionAreaAdditionalPayload() {
        // The order here is circle radius, rectangle size, offset, while the members are declared
        // with the rectangle first. All three arguments have the same pointer type, so swapping
        // two of them would still compile and would hand the radius knob over as the size.
        return m_detectionArea->GetNestedInputKnobs(m_detectionAreaCircleRadiusInputKnob,
                                                    m_detectionAreaRectangleSizeInputKnob,
                                                    m_detectionAreaOffsetInputKnob);
    }

    // Passes the area together with the payload above; a fourth nested knob would have to be added
    // to that helper, not only declared and reflected, to take part.
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        MovementActivityNode::Reflect(v);
        v("m_homingOffset", m_homingOffset);
        v("m_minDistanceToTarget", m_minDistanceToTarget);
        v("m_stopIfNoDetection", m_stopIfNoDetection);
        v("m_stopIfWallCollision", m_stopIfWallCollision);
        v("m_moveObjectCenter", m_moveObjectCenter);
        v("m_aimTargetCenter", m_aimTargetCenter);
        v("m_onlyObjectsUsingPhysics", m_onlyObjectsUsingPhysics);
        v("m_onlyObjectsWithHealth", m_onlyObjectsWithHealth);
        v("m_findTargetThroughtWalls", m_findTargetThroughtWalls);
        v("m_groundedStatus", m_groundedStatus);
        v("m_trajectoryType", m_trajectoryType);
        v("m_speedInputKnob", m_speedInputKnob, In("Float", "Speed"));
        v("m_speed", m_speed);
        v("m_detectionAreaInputKnob", m_detectionAreaInputKnob, In("Area", "Detection area"));
        v("m_detectionArea", m_detectionArea);
        // The type names differ between the nested knobs: a rectangle size and an offset are
        // Vector2, a circle radius is a single Float. They have to agree with the part of the area
        // that each one feeds.
        v("m_detectionAreaRectangleSizeInputKnob", m_detectionAreaRectangleSizeInputKnob, In("Vector2"));
        v("m_detectionAreaCircleRadiusInputKnob", m_detectionAreaCircleRadiusInputKnob, In("Float"));
        v("m_detectionAreaOffsetInputKnob", m_detectionAreaOffsetInputKnob, In("Vector2", "Offset"));
        v("m_targetMaskInputKnob", m_targetMaskInputKnob, In("TargetMask", "Targets"));
        v("m_targetMask", m_targetMask);
        v("m_firstTargetInputKnob", m_firstTargetInputKnob, In("Object(s)", "First target (optional)"));
        v("m_firstTarget", m_firstTarget);
        v("m_flipConditionInputKnob", m_flipConditionInputKnob, In("Bool"));
        v("m_flipCondition", m_flipCondition);
        v("m_flipConditionBoolComparison", m_flipConditionBoolComparison);
        // The three outputs from here repeat the type names of the inputs they are paired with in
        // Calculate: Float for speed, Area for the detection area and TargetMask for the mask.
        // Changing the type of one side means changing the other.
        v("m_speedOutputKnob", m_speedOutputKnob, Out("Float"));
        v("m_detectionAreaOutputKnob", m_detectionAreaOutputKnob, Out("Area"));
        v("m_targetMaskOutputKnob", m_targetMaskOutputKnob, Out("TargetMask"));
        v("m_onNoDetectionOutputKnob", m_onNoDetectionOutputKnob, Out("Flow", "On no detection").Right(0));
        v("m_onWallCollisionOutputKnob", m_onWallCollisionOutputKnob,
          Out("Flow", "On wall collision").Right(0));
        v("m_onTargetReachedOutputKnob", m_onTargetReachedOutputKnob,
          Out("Flow", "On target reached").Right(0));
        v("m_targetOutputKnob", m_targetOutputKnob, Out("Object(s)", "Target"));
        v("m_target", m_target);
    }
};

// Only the speed can be driven by a knob. The fall, start direction and jump settings are held on
// the node, and Calculate leaves them as they are.
class PatrolOnPlatformNode : public MovementActivityNode {
    CARDMODEL_NODE(PatrolOnPlatformNode, MovementActivityNode, .title = "Patrol on platform",
                   .menuPath = "Behaviour/Patrol on platform", .minSize = {150, 10}, .autoLayout = true)
public:
    ValueField<BoolValue> m_fallOffPlatforms = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_startRight = MakeValue<BoolValue>(false);
    // The jump velocity starts at 0 and is independent of m_speed, which has its own default of 3
    // and is the one value that this kind's Calculate fetches.
    ValueField<FloatValue> m_jumpYvelocity = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_speedInputKnob = nullptr;
    ValueField<FloatValue> m_speed = MakeValue<FloatValue>(3.0f);
    TrajectoryType m_linearTrajectoryType = TrajectoryType::Neutral;
    TrajectoryType m_physicsTrajectoryType = TrajectoryType::Jump;

    bool UseOnStartOutputKnob() const override { return true; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        MovementActivityNode::Reflect(v);
        v("m_fallOffPlatforms", m_fallOffPlatforms);
        v("m_startRight", m_startRight);
        v("m_jumpYvelocity", m_jumpYvelocity);
        v("m_speedInputKnob", m_speedInputKnob, In("Float", "Speed"));
        v("m_speed", m_speed);
        v("m_linearTrajectoryType", m_linearTrajectoryType);
        v("m_physicsTrajectoryType", m_physicsTrajectoryType);
    }
};

// Orbits a centre object; the revolution value is a speed or a revolution time (m_circleMode).
class RotateAroundNode : public MovementActivityNode {
    // Calculate passes only the revolution value. The centre object is reflected with its knob but
    // not fetched, and the remaining settings have no input knob.
    CARDMODEL_NODE(RotateAroundNode, MovementActivityNode, .title = "Rotate around",
                   .menuPath = "Behaviour/Rotate around", .minSize = {150, 10}, .autoLayout = true)
public:
    // The numbers are written out, so reordering the names leaves their values alone. Giving a
    // name another number would change the meaning of every integer already stored for this field.
    enum class CircleMode : int32_t { Speed = 0, Time = 1 };

    ValueField<Vector2Value> m_centerOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<BoolValue> m_turnRight = MakeValue<BoolValue>(false);
    // Decides how m_revolutionValue is read. With the defaults, Time and 3, the value is a
    // revolution time of 3; switching to Speed makes the same 3 a speed, since nothing here
    // converts the number when the mode changes.
    CircleMode m_circleMode = CircleMode::Time;
    ValueField<BoolValue> m_canDetach = MakeValue<BoolValue>(false);
    ValueField<FloatValue> m_followSpeed = MakeValue<FloatValue>(2.0f);
    ValueField<FloatValue> m_followMaxDistance = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_centerObjectInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_centerObject = MakeValue<ObjectHandlesValue>();
    ValueConnectionKnob* m_revolutionValueInputKnob = nullptr;
    // One field serves both modes, and so do its input and output knobs. Code that reads it has to
    // look at m_circleMode as well, because the number alone does not say which quantity it is.
    ValueField<FloatValue> m_revolutionValue = MakeValue<FloatValue>(3.0f);
    ValueConnectionKnob* m_onNoCenterObjectOutputKnob = nullptr;
    ValueConnectionKnob* m_onDetachedOutputKnob = nullptr;
    ValueConnectionKnob* m_revolutionValueOutputKnob = nullptr;
    ValueConnectionKnob* m_relativePositionOutputKnob = nullptr;
    ValueField<FloatValue> m_relativePosition = MakeValue<FloatValue>(0.0f);

    bool UseOnStartOutputKnob() const override { return true; }
    bool Calculate() override;

    template <class V>
    void Reflect(V& v) {
        MovementActivityNode::Reflect(v);
        v("m_centerOffset", m_centerOffset);
        v("m_turnRight", m_turnRight);
        v("m_circleMode", m_circleMode);
        v("m_canDetach", m_canDetach);
        v("m_followSpeed", m_followSpeed);
        v("m_followMaxDistance", m_followMaxDistance);
        v("m_centerObjectInputKnob", m_centerObjectInputKnob, In("Object(s)", "Center object"));
        v("m_centerObject", m_centerObject);
        v("m_revolutionValueInputKnob", m_revolutionValueInputKnob, In("Float"));
        // FormerName gives the visitor a second name for this field, so data that carries
        // m_revolutionTime can still be matched to it. Without it such a value would no longer
        // find its field. That name fits the Time mode only, while the present one covers both
        // modes.
        v("m_revolutionValue", m_revolutionValue, FormerName{"m_revolutionTime"});
        v("m_onNoCenterObjectOutputKnob", m_onNoCenterObjectOutputKnob, Out("Flow", "On center object null"));
        v("m_onDetachedOutputKnob", m_onDetachedOutputKnob, Out("Flow", "On detached"));
        v("m_revolutionValueOutputKnob", m_revolutionValueOutputKnob, Out("Float"));
        v("m_relativePositionOutputKnob", m_relativePositionOutputKnob, Out("Float", "Relative position"));
        v("m_relativePosition", m_relativePosition);
    }
};

// Adds no Calculate, so only the inherited delay step runs and a connected target is not fetched
// into m_target. The target is therefore a declaration here, like the trajectory of
// FollowTrajectoryNode.
class StickToObjectNode : public MovementActivityNode {
    CARDMODEL_NODE(StickToObjectNode, MovementActivityNode, .title = "Stick to object",
                   .menuPath = "Behaviour/Stick to object", .minSize = {175, 10}, .autoLayout = true)
public:
    TrajectoryType m_trajectoryType = TrajectoryType::Neutral;
    ValueConnectionKnob* m_targetInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_target = MakeValue<ObjectHandlesValue>();
    // An output knob, though its name lacks the OutputKnob suffix used by the others. Its label,
    // On target destroyed, is narrower than the member name; the reflected name is the member
    // name, so the two can differ.
    ValueConnectionKnob* m_onStickFinished = nullptr;

    bool UseOnStartOutputKnob() const override { return true; }

    template <class V>
    void Reflect(V& v) {
        MovementActivityNode::Reflect(v);
        v("m_trajectoryType", m_trajectoryType);
        v("m_targetInputKnob", m_targetInputKnob, In("Object(s)", "Target"));
        v("m_target", m_target);
        v("m_onStickFinished", m_onStickFinished, Out("Flow", "On target destroyed").Right(0));
    }
};

// A jump to a position: it cannot be interrupted, not even by walls. Its position is not fetched on the
// client.
class TeleportNode : public MovementActivityNode {
    // Has no trajectory type and no speed, unlike the other kinds in this header. With no
    // Calculate override, both position values stay as set on the node, even when the position
    // knob is connected.
    CARDMODEL_NODE(TeleportNode, MovementActivityNode, .title = "Teleport", .menuPath = "Behaviour/Teleport",
                   .minSize = {150, 10}, .autoLayout = true)
public:
    ValueField<Vector2Value> m_positionOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    // A setting separate from CanBeInterrupted, which answers false whatever this holds.
    ValueField<BoolValue> m_interruptBeforeTeleport = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_teleportPositionInputKnob = nullptr;
    ValueField<Vector2Value> m_teleportPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    // The flow output particular to this kind. UseOnStartOutputKnob is not overridden here, so it
    // stays false, whereas the other behaviour kinds in this header answer true.
    ValueConnectionKnob* m_onTeleportedOutputKnob = nullptr;

    // One override is enough for walls too, because InterruptedByWallCollisions returns this
    // answer by default. CanBeStopped is a different question and stays true, inherited from
    // UpdatableActivityNode.
    bool CanBeInterrupted() const override { return false; }

    template <class V>
    void Reflect(V& v) {
        // Still brings in the two interruption outputs of MovementActivityNode: the false answer
        // of CanBeInterrupted does not take them out of the reflected fields.
        MovementActivityNode::Reflect(v);
        v("m_positionOffset", m_positionOffset);
        v("m_interruptBeforeTeleport", m_interruptBeforeTeleport);
        v("m_teleportPositionInputKnob", m_teleportPositionInputKnob, In("Vector2", "TP position"));
        v("m_teleportPosition", m_teleportPosition);
        v("m_onTeleportedOutputKnob", m_onTeleportedOutputKnob, Out("Flow", "On teleported"));
    }
};

}  // namespace ProjectVantor::CardModel
