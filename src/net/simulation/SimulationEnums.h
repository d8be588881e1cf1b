// The kinds of simulation event and the enumerations that event records carry, by member name or by byte
// value. Member names are spelled exactly as the server sends them ("none" of Flip is lower-case, "NONE" of
// Quadrant upper-case); a name is parsed case-sensitively (see SimulationEnumNames.h).
#pragma once

#include <cstdint>

#include "net/core/KyEnum.h"

namespace ProjectVantor::Messages {

// clang-format off
#define KY_EVENT_TYPE(X) \
    X(None, 0) X(GameStarted, 1) X(GameOver, 2) X(CardPlayed, 3) X(LinearTrajectory, 4) X(Teleport, 5) \
    X(PhysicsTrajectory, 6) X(HomingTrajectory, 7) X(ConstrainedHomingTrajectory, 8) \
    X(RotateAroundTrajectory, 9) X(StickToObject, 10) X(Health, 11) X(Armor, 12) X(Mana, 13) X(Stun, 14) \
    X(ObjectLifetime, 15) X(ObjectSpawned, 16) X(IsObjective, 17) X(PlayerHand, 18) X(PlayerPower, 19) \
    X(RemovePlatforms2D, 20) X(EnablePlatforms2D, 21) X(RemoveNoActionAreas, 22) \
    X(EnableNoActionAreas, 23) X(RemoveGoalZones, 24) X(EnableGoalZones, 25) \
    X(EnableCannonTriggerAreas, 26) X(RemoveCannonTriggerAreas, 27) X(RemoveFogBlocker, 28) \
    X(LockZone, 29) X(Fill, 30) X(ScaleStartToEnd, 31) X(InterruptAction, 32) X(CardPlayedVisual, 33) \
    X(PointCollected, 34) X(EnemyWave, 35) X(StartCatchUpCannonMode, 36) X(StopCatchUpCannonMode, 37) \
    X(Animation, 38) X(InverseKinematic, 39) X(LookAt, 40) X(RemoveColliderAreas, 41) X(Visibility, 42) \
    X(SpineEvent, 43) X(Flip, 44) X(QuadSwitchEvent, 45) X(Ch3BossPartDamaging, 46) \
    X(Ch3BossWeaponActionEvent, 47) X(QuadraticBezierTrajectory, 48) X(LinearScale, 49) \
    X(ToggleStream, 50) X(FxBehaviour, 51)
// Gives the event kinds and the values inside event records their numbers and names, each list
// macro feeding one KY_ENUM. ParseMemberName matches record texts against these names, so renaming
// a member makes the server's text for it unknown. An unknown text becomes the member with value
// 0, which is not always a neutral one: it gives X for ScalingAxis, NE rather than NONE (4) for
// Quadrant, and Visible_All for VisibilityType. The member at 0 must therefore be chosen as the
// fallback. KY_SCALING_AXIS calls its macro parameter M because X is one of its members and would
// otherwise be replaced too.
KY_ENUM(EventType, int32_t, KY_EVENT_TYPE)

#define KY_TRAJECTORY_TYPE(X) \
    X(Neutral, 0) X(DeliberateSingleAnim, 1) X(DeliberateDualAnim, 2) X(Pushed, 3) X(Pulled, 4) \
    X(Bounce, 5) X(Jump, 6) X(Slipping, 7) X(Floating, 8) X(VerticalPushed, 9)
KY_ENUM(TrajectoryType, int32_t, KY_TRAJECTORY_TYPE)

// ScaleEvent::ScalingAxis.
#define KY_SCALING_AXIS(M) M(X, 0) M(Y, 1) M(XY, 2)
KY_ENUM(ScalingAxis, int32_t, KY_SCALING_AXIS)

#define KY_OBJECT_TYPE(X) X(Player, 0) X(ObjectGeneric, 1) X(Projectile, 2)
KY_ENUM(ObjectType, int32_t, KY_OBJECT_TYPE)

#define KY_OBJECTIVE_CATEGORY(X) X(MainObjective, 0) X(SideObjective, 1)
KY_ENUM(ObjectiveCategory, int32_t, KY_OBJECTIVE_CATEGORY)

#define KY_QUADRANT(X) X(NE, 0) X(NW, 1) X(SW, 2) X(SE, 3) X(NONE, 4)
KY_ENUM(Quadrant, int32_t, KY_QUADRANT)

#define KY_PART_DAMAGE_STATE(X) X(Undamaged, 0) X(Damaged, 1) X(Destroyed, 2)
KY_ENUM(PartDamageState, int32_t, KY_PART_DAMAGE_STATE)

#define KY_CH3_BOSS_ACTION(X) X(BeamCharge, 0) X(BeamShot, 1)
KY_ENUM(Ch3BossAction, int32_t, KY_CH3_BOSS_ACTION)

#define KY_FLIP(X) X(none, 0) X(FlipToLeft, 1) X(FlipToRight, 2) X(Flip, 3)
KY_ENUM(Flip, int32_t, KY_FLIP)

#define KY_FX_BEHAVIOUR(X) X(None, 0) X(Landed, 1)
KY_ENUM(FxBehaviour, int32_t, KY_FX_BEHAVIOUR)

#define KY_IK_ACTION(X) X(LookAt, 0) X(LookAtContinuous, 1)
KY_ENUM(IkAction, int32_t, KY_IK_ACTION)

#define KY_SPINE_EVENT_TYPE(X) X(None, 0) X(BackFire_Charge, 1) X(BackFire_Shot, 2) X(BackFire_Idle, 3)
KY_ENUM(SpineEventType, int32_t, KY_SPINE_EVENT_TYPE)

// VisibilityEvent::VisibilityType.
#define KY_VISIBILITY_TYPE(X) X(Visible_All, 0) X(Visible_SameTeamOnly, 1) X(Invisible_All, 2)
KY_ENUM(VisibilityType, int32_t, KY_VISIBILITY_TYPE)

// ToggleStreamEvent::StreamDirection and ToggleStreamEvent::StreamType.
#define KY_STREAM_DIRECTION(X) X(Up, 0) X(Down, 1) X(Left, 2) X(Right, 3)
KY_ENUM(StreamDirection, int32_t, KY_STREAM_DIRECTION)
#define KY_STREAM_TYPE(X) X(Regular, 0) X(InvertDelayed, 1) X(ToggledBySwitch, 2)
KY_ENUM(StreamType, int32_t, KY_STREAM_TYPE)

// The animation cue of an AnimationEvent.
#define KY_ANIMATION(X) \
    X(None, 0) X(Shot, 1) X(Throw, 2) X(Special, 3) X(Simple_Attack, 4) X(Homing_Attack_Start, 5) \
    X(Homing_Attack_Stop, 6) X(CatchUpCanon_Start, 7) X(CatchUpCanon_Fire, 8) X(CatchUpCanon_Stop, 9) \
    X(Stun_Start, 10) X(Stun_Stop, 11) X(Healed, 12) X(Throwed_Special, 13) X(CoolDown_Start, 14) \
    X(CoolDown_Stop, 15) X(Special_Charge, 16) X(Flying_Unit, 17) X(Proc, 18) X(LaserCanon, 19) \
    X(Forced_TP_Start, 20) X(Forced_TP_Stop, 21) X(BackFire_Aim, 22) X(Special_Loop_Start, 23) \
    X(Special_Loop_Stop, 24) X(Hoverboard_Start, 25) X(Hoverboard_Stop, 26) X(Stuned, 27) X(Hurt, 28) \
    X(Vertical_Pushed, 29) X(Capture_Goal_Start, 30) X(Capture_Goal_Stop, 31)
KY_ENUM(Animation, int32_t, KY_ANIMATION)

// Carried as a byte value, not by name; a byte that names no member is kept as its value.
#define KY_DAMAGE_ANIMATION_TYPE(X) \
    X(Default, 0) X(Light, 1) X(Stuned, 2) X(None, 3) X(HealthRegen, 4) X(ArmorRegen, 5)
KY_ENUM(DamageAnimationType, int32_t, KY_DAMAGE_ANIMATION_TYPE)
// clang-format on

}  // namespace ProjectVantor::Messages
