/*
 * Turns simulation events, played cards and position changes into animator parameters, mirroring,
 * skins, IK aim and effects for one actor view. The Init calls wipe what the previous actor left
 * behind before they install the new config, and Initialize seeds the position and the foot
 * events. From then on the event handlers set triggers and flags at once and record the current
 * trajectory, SetObjectPosition derives a velocity from each move, and Tick hands that velocity
 * and the grounded state to the animator and ends whatever runs on a timer. A missing animator,
 * skeleton or effect is skipped.
 */
#include "view/actors/AnimationController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "GameObject.h"
#include "Log.h"
#include "Time.h"
#include "Transform.h"
#include "animation/RuntimeAnimatorController.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "gamedata/ObjectConfigKinds.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"
#include "match/level/Platform.h"
#include "net/simulation/LinearTrajectoryEvent.h"
#include "net/simulation/PhysicsTrajectoryEvent.h"
#include "net/simulation/QuadraticBezierTrajectoryEvent.h"
#include "net/simulation/RotateAroundTrajectoryEvent.h"
#include "net/simulation/SimulationEvents.h"
#include "net/simulation/TrajectoryEvent.h"
#include "skeleton/Bone.h"
#include "skeleton/IkConstraint.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Skin.h"
#include "skeleton/Slot.h"
#include "view/actors/MatchActorViews.h"
#include "view/actors/ObjectGeneric.h"
#include "view/actors/PlayerController.h"

namespace ProjectVantor::View {

namespace Ev = Messages;

namespace {

constexpr std::string_view kBackFireSkin = "weapon_back_fire";

// Returns degrees from -180 to 180, counter-clockwise positive: (0, -2) gives -90. A zero vector
// has no direction and gives 0 instead of dividing by zero.
float SignedAngleFromRight(rt::Vector2 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0) return 0;
    return std::atan2(d.y / len, d.x / len) * 57.29578f;
}

// Edges are inclusive, so boxes that merely touch overlap. GroundProbe needs this for feet that
// rest exactly on a platform's top.
bool Overlaps(rt::Vector2 aMin, rt::Vector2 aMax, rt::Vector2 bMin, rt::Vector2 bMax) {
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y;
}

// Folds "no card" and "no card info" into one null, so the handlers test a single pointer.
const CardModel::CardInfoNode* Info(const Match::Card* card) {
    return card ? card->CardInfo() : nullptr;
}

}  // namespace

// Splits at the last slash, so "a/b/c" has the category "a/b" and the value "c"; a key without a
// slash has an empty category. The result is a view into `key` and must not outlive its text.
std::string_view KeywordCategory(std::string_view key) {
    const size_t slash = key.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : key.substr(0, slash);
}

// The counterpart of KeywordCategory; a key without a slash is returned whole, which lets plain
// skin names pass through unchanged.
std::string_view KeywordValue(std::string_view key) {
    const size_t slash = key.rfind('/');
    return slash == std::string_view::npos ? key : key.substr(slash + 1);
}

// Gives each axis its own sign, -1, 0 or 1, so a diagonal move yields (1, 1) and not a unit
// vector. Tick relies on y being exactly 0 for level movement.
rt::Vector2 MoveDirection(rt::Vector2 d) {
    auto sign = [](float v) {
        return std::fabs(v) <= AnimationController::kEpsilon ? 0.0f : (v < 0 ? -1.0f : 1.0f);
    };
    return {sign(d.x), sign(d.y)};
}

int ThresholdEntryFor(const std::vector<float>& thresholds, float h) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(thresholds.size()); ++i)
        if (thresholds[i] > h && (best < 0 || thresholds[i] < thresholds[best])) best = i;
    return best;
}

void AnimationController::Trigger(std::string_view name) {
    if (_anim) _anim->SetTrigger(name);
}
void AnimationController::ResetTrigger(std::string_view name) {
    if (_anim) _anim->ResetTrigger(name);
}
void AnimationController::SetBool(std::string_view name, bool value) {
    if (_anim) _anim->SetBool(name, value);
}
bool AnimationController::GetBool(std::string_view name) const {
    return _anim && _anim->GetBool(name);
}
void AnimationController::SetFloat(std::string_view name, float value) {
    if (_anim) _anim->SetFloat(name, value);
}

rt::Skeleton* AnimationController::GetSkeletonModel() const {
    return _skeleton ? _skeleton->GetSkeleton() : nullptr;
}

bool AnimationController::Mirrored() const {
    rt::Skeleton* s = GetSkeletonModel();
    return s && s->flipX;
}

void AnimationController::SetMirrored(bool mirrored) {
    if (rt::Skeleton* s = GetSkeletonModel()) s->flipX = mirrored;
}

// Looks up slots, not bones, despite the member names. The pointers belong to the current
// skeleton, so this has to run again after each rebuild, as SetUpSkeleton does. An empty or
// unknown name leaves null, which the users of these slots check.
void AnimationController::Awake() {
    rt::Skeleton* s = GetSkeletonModel();
    auto find = [s](const std::string& name) { return s && !name.empty() ? s->FindSlot(name) : nullptr; };
    _leftFootBone = find(_footLeftBoneName);
    _rightFootBone = find(_footRightBoneName);
    _headBone = find(_headBoneName);
    _teleportBone = find(_teleportBoneName);
}

// Returns the view to a neutral state before another actor takes it over. New per-actor state has
// to be reset here too, or it leaks into the next actor.
void AnimationController::ClearForReuse() {
    if (_isOnObjective) {
        _isOnObjective = false;
        // Gives back the increment made by Capture_Goal_Start; a view reused in the middle of a
        // capture would otherwise stay counted.
        --_captureCount->value;
    }
    // Setting a controller again rebuilds every parameter at its default (the last actor's card flags too).
    for (rt::Animator* animator : {_anim.Get(), _cannonAnimator.Get()})
        if (animator) animator->SetRuntimeAnimatorController(animator->GetRuntimeAnimatorController());
    _additionalSkins.clear();
    _inCannon = _inCannonFire = _stopCanonMode = false;
    _isUsingHP = _resetSkinOnNextIdle = false;
    _quickBackToIdleTime = 0;
    // Infinity means that no delay is pending, since no time in Tick can exceed it.
    _delayEndTime = std::numeric_limits<float>::infinity();
    _velocity = {};
    _velocityAngle = 0;
    _isGrounded = _isGroundedOnWall = false;
    _currentikEvent.reset();
    _currentIkBone = nullptr;
    _currentTrajectoryEvent.reset();
    _lastValidTrajectoryEvent.reset();
    SetMirrored(false);
}

// The order matters: the skin name and the data asset are set before the skeleton is rebuilt, and
// the slots are looked up last because those found earlier belong to the replaced skeleton.
void AnimationController::SetUpSkeleton(const ObjectConfig& config) {
    _baseSkin = config.AnySkin();
    if (_skeleton) _skeleton->initialSkinName = _baseSkin;
    if (_anim) _anim->SetRuntimeAnimatorController(config.AnimatorController().Get());
    if (_skeleton) {
        _skeleton->SetSkeletonDataAsset(config.SkeletonData().Get());
        _skeleton->SetEnabled(true);
        _skeleton->Clear();
        _skeleton->Initialize(true);
    }
    Awake();
}

// A config of another kind casts to null, and the overload then clears the view and stops there.
void AnimationController::InitPlayer(bool isLocal) {
    InitPlayer(dynamic_cast<const PlayerConfig*>(_config), isLocal);
}

// The view is cleared before the config is checked, so an incomplete config leaves an empty view
// and not the previous hero. Resetting `_noSkin` lets a view that went through Die or Removed take
// skins again.
void AnimationController::InitPlayer(const PlayerConfig* playerConfig, bool isLocal) {
    ClearForReuse();
    _config = playerConfig;
    _noSkin = false;
    _baseSkin.clear();
    _baseHelmetSkin.clear();
    if (!playerConfig || !playerConfig->SkeletonData() || !playerConfig->AnimatorController()) return;
    SetUpSkeleton(*playerConfig);
    _baseHelmetSkin = playerConfig->DefaultHelmetSkin();
    _noFlip = !playerConfig->CanBeFliped();
    (void)isLocal;  // the override-material switch of the skeleton's renderer is not modelled
    if (auto* player = GetComponent<PlayerController>())
        player->SetHeroPowerVfx(playerConfig->HeroPowerStartFX().Get(), playerConfig->HeroPowerEndFX().Get());
    ComposeSkin(_baseHelmetSkin);
    ApplyIk();
}

// Unlike a player, a gadget without skeleton data or controller still goes through the remaining
// steps, on whatever animator the view has.
void AnimationController::InitGadget(const ObjectConfig& config, int /*order*/) {
    ClearForReuse();
    _config = &config;
    _noSkin = false;
    _baseSkin.clear();
    _baseHelmetSkin.clear();
    if (config.SkeletonData() && config.AnimatorController()) SetUpSkeleton(config);
    // Has to follow SetUpSkeleton: installing a controller puts its parameters back to their
    // defaults, so a trigger set earlier would be lost.
    Trigger("Deploy");
    _noFlip = !config.CanBeFliped();
    ComposeSkin({});
    ApplyIk();
}

// Subscribes once per animator. Without the early return, each further Initialize would add
// receivers and one step would place several footprints. The receivers capture `this`, so they
// must not outlive the controller.
void AnimationController::ListenToFootEvents() {
    rt::Animator* animator = _anim.Get();
    if (!animator || animator == _footEvents.animator) return;
    auto& subscriptions = _footEvents.subscriptions;
    subscriptions.clear();
    subscriptions.push_back(animator->AddEventReceiver(
        "OnLeftFootEvent", [this](const rt::AnimationEvent&) { OnLeftFootEvent(); }));
    subscriptions.push_back(animator->AddEventReceiver(
        "OnRightFootEvent", [this](const rt::AnimationEvent&) { OnRightFootEvent(); }));
    _footEvents.animator = animator;
}

void AnimationController::OnLeftFootEvent() {
    PlaceFootstep(_leftFootBone);
}
void AnimationController::OnRightFootEvent() {
    PlaceFootstep(_rightFootBone);
}

// Does nothing unless the match's view pool is a MatchActorViews and the foot slot was found.
void AnimationController::PlaceFootstep(const rt::Slot* slot) {
    auto* views = dynamic_cast<MatchActorViews*>(Match::RunningMatch::JoinedViews().pools);
    if (!slot || !views) return;
    views->PlaceFootstep(SlotWorldPosition(*slot));
}

// The bone's "world" position is relative to the skeleton, so it still has to go through the
// transform of the skeleton's object to become a scene position.
rt::Vector3 AnimationController::SlotWorldPosition(const rt::Slot& slot) const {
    const rt::Vector2 local = slot.GetBone().GetWorldPosition();
    const rt::Transform* space = _skeleton ? _skeleton->GetTransform() : GetTransform();
    return space->TransformPoint({local.x, local.y, 0});
}

// Seeding `_lastPosition` keeps the first move from being measured from the previous actor's
// place. An actor that starts on the ground is marked grounded here, so Tick does not report a
// landing through ObjectGeneric::Ground. The probe reads the transform and not `position`, so the
// object must already stand in its place.
void AnimationController::Initialize(rt::Vector2 position) {
    ListenToFootEvents();
    _lastPosition = position;
    if (_config && _config->UseGravity() && GroundProbe()) _isGrounded = true;
    if (_teleportBone && _teleportVFX) {
        _teleportVFX->GetTransform()->SetPosition(SlotWorldPosition(*_teleportBone));
    }
}

// Tests a strip 0.05 high under the feet, as wide as the collider. At (2, 1) with width 1 and no
// offset it spans (1.5, 0.95) to (2.5, 1). One-way order counts: a 1D platform is tried before
// walls and 2D boxes, so an actor touching both is not on a wall. On a miss `_isGroundedOnWall`
// keeps its old value.
bool AnimationController::GroundProbe() {
    const Match::LevelBuilder* level = Match::RunningMatch::Level();
    if (!level || !_config) return false;
    auto* generic = GetComponent<ObjectGeneric>();
    const float width = generic ? generic->ColliderSize().x : _config->ColliderSize().x;
    const rt::Vector3 p = GetTransform()->GetPosition();
    const rt::Vector2 min{p.x - width / 2 + _config->ColliderOffset().x, p.y - 0.05f};
    const rt::Vector2 max{min.x + width, p.y};
    for (Match::Platform1D* platform : level->Platforms1D())
        if (platform && Overlaps(min, max, platform->BottomLeft(), platform->TopRight())) {
            _isGroundedOnWall = false;
            return true;
        }
    for (Match::Platform1D* wall : level->CreatedWalls())
        if (wall && Overlaps(min, max, wall->BottomLeft(), wall->TopRight())) {
            _isGroundedOnWall = true;
            return true;
        }
    // 2D boxes are reported as walls as well.
    for (Match::Platform2D* box : level->Platforms2D())
        if (box && Overlaps(min, max, box->BottomLeft(), box->TopRight())) {
            _isGroundedOnWall = true;
            return true;
        }
    return false;
}

void AnimationController::Update() {
    Tick(rt::Time::GetTime(), rt::Time::GetDeltaTime());
}

void AnimationController::Tick(float now, float deltaTime) {
    _now = now;
    const std::optional<Match::MatchClock> match = Match::RunningMatch::Clock();
    // A negative end means that the trajectory is open-ended and is never expired here. Once a
    // bounded one is over, the velocity is zeroed as well, since SetObjectPosition ignores an
    // unmoving object; only then can the landing test below succeed in the same frame.
    if (match && _currentTrajectoryEvent && _currentTrajectoryEvent->end >= 0 &&
        _currentTrajectoryEvent->end < match->simulationTime) {
        SetCurrentTrajectory(nullptr);
        _velocity = {};
    }
    const bool gravity = _config && _config->UseGravity();
    // Landing needs gravity, no vertical movement and a hit by the probe, so passing a platform on
    // the way up does not count. Any vertical movement of a grounded actor lifts it off again,
    // without a probe.
    if (!_isGrounded && gravity) {
        if (std::fabs(_velocity.y) < 1e-5f && GroundProbe()) {
            _isGrounded = true;
            if (auto* generic = GetComponent<ObjectGeneric>()) generic->Ground();
        }
    } else if (std::fabs(_velocity.y) >= 1e-5f) {
        _isGrounded = false;
    }
    SetBool("Grounded", _isGrounded);
    SetFloat("VelocityX", _velocity.x);
    SetFloat("VelocityY", _velocity.y);
    SetFloat("VelocityAngle", _velocityAngle);
    // The target is a fixed scene point while the skeleton moves, so a continuous look-at has to
    // be converted again every frame. Other IK actions keep the placement made by ApplyIk.
    if (_currentikEvent && _currentikEvent->first == Ev::IkAction::LookAtContinuous && _currentIkBone)
        PlaceIkBone();
    // Ends the effect started by CardShowEvent. Going back to infinity makes this happen once per
    // card.
    if (_delayEndTime < now) {
        _delayEndTime = std::numeric_limits<float>::infinity();
        if (_interuptableVfx) {
            _interuptableVfx->Stop(true);
            _interuptableVfx->Clear(true);
        }
    }
    // Withdraws a QuickBackToIdle trigger that no transition has consumed in the time set by
    // CardPlayedEvent, so that it cannot fire much later.
    if (_quickBackToIdleTime > 0) {
        _quickBackToIdleTime -= deltaTime;
        if (_quickBackToIdleTime < 0) ResetTrigger("QuickBackToIdle");
    }
    if (!_cannonAnimator) return;
    // CannonStopEvent merely asks for the stop. It is carried out once the actor is on the ground
    // and 2.2 seconds have passed since the shot: fired at 10, not before 12.2.
    if (_stopCanonMode && _isGrounded && _inCannonFireTime <= now - 2.2f) CannonStopPlayer();
    // Tilts the cannon by its movement since the last frame: flying straight right gives d.x < 0
    // and -90 degrees, straight left 90, and straight up, straight down or at rest 0.
    if (_inCannonFire) {
        rt::Transform* cannon = _cannonAnimator->GetTransform();
        const rt::Vector3 d = _canonPrevPos - cannon->GetPosition();
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        const float nx = len > 0 ? d.x / len : 0;
        cannon->SetLocalEulerAngles({0, 0, 90 * nx});
        _canonPrevPos = cannon->GetPosition();
    }
}

// Moves shorter than 0.00001 are dropped without touching `_lastPosition`, so slow drift adds up
// until it counts. They also leave the velocity as it was; Tick clears it when the trajectory
// ends.
void AnimationController::SetObjectPosition(rt::Vector2 position, bool resetAfterDesync) {
    const rt::Vector2 d = position - _lastPosition;
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    // A correction after a desync is a jump and not a movement, so it must not show up as velocity
    // in the animator.
    if (resetAfterDesync) {
        _velocity = {};
        _velocityAngle = 0;
    } else {
        _velocityAngle = SignedAngleFromRight(d);
        _velocity = MoveDirection(d);
    }
    _lastPosition = position;
    GetTransform()->SetPosition({position.x, position.y, 0});
}

void AnimationController::SetTimescale(float timeScale) {
    SetFloat("TimeScale", timeScale);
}

// Ends the looping states of the trajectory being replaced: VortexPull lasts while homing follows
// homing, Slipping and Float while the type stays the same. Null clears just the current
// trajectory; the last valid one is kept for PhysicsTrajectoryEvent to compare against.
void AnimationController::SetCurrentTrajectory(const Ev::TrajectoryEvent* t) {
    const bool homing = t && dynamic_cast<const Ev::HomingTrajectoryEvent*>(t);
    if (_currentTrajectoryEvent && _currentTrajectoryEvent->homing && !homing && GetBool("VortexPull"))
        SetBool("VortexPull", false);
    if (!t) {
        _currentTrajectoryEvent.reset();
        return;
    }
    if (t->TrajectoryType() != Ev::TrajectoryType::Slipping && GetBool("Slipping"))
        SetBool("Slipping", false);
    if (t->TrajectoryType() != Ev::TrajectoryType::Floating && GetBool("Float")) SetBool("Float", false);
    // The times are copied, so Tick reads them without going back to the event. The pointer serves
    // as an identity, compared by address.
    TrajectoryInfo info{t, t->StartTimestamp(), t->EndTimestamp(), t->TrajectoryType(), homing};
    _currentTrajectoryEvent = info;
    _lastValidTrajectoryEvent = info;
}

// Short reactions fire a trigger. Slipping and Floating are held states, so Interrupt is fired on
// entry only; repeating it for every event of the same kind would restart the animation.
void AnimationController::PlayTrajectoryAnimation(Ev::TrajectoryType type) {
    using T = Ev::TrajectoryType;
    switch (type) {
        case T::Pushed:
            Trigger("Pushed");
            break;
        case T::Bounce:
            Trigger("Bounce");
            break;
        case T::Jump:
            Trigger("Jump");
            break;
        case T::VerticalPushed:
            Trigger("VerticalPushed");
            break;
        case T::Slipping:
        case T::Floating: {
            const std::string_view name = type == T::Slipping ? "Slipping" : "Float";
            if (!GetBool(name)) {
                SetBool(name, true);
                Trigger("Interrupt");
            }
            break;
        }
        default:
            break;
    }
}

// Mirrored means facing left. Purely vertical movement (x of 0) keeps the current facing.
void AnimationController::FaceDirection(float x) {
    if (!_noFlip && x != 0) SetMirrored(x < 0);
}

// Standing at x 3 with a destination at 1, the actor is mirrored to look left, or with `inverse`
// turned away from it. An equal x keeps the facing.
void AnimationController::FaceDestination(float x, bool inverse) {
    if (_noFlip) return;
    const float own = GetTransform()->GetPosition().x;
    if (x < own)
        SetMirrored(!inverse);
    else if (x > own)
        SetMirrored(inverse);
}

void AnimationController::LinearTrajectoryEvent(const Ev::LinearTrajectoryEvent& e, float) {
    FaceDirection(e.Velocity().x);
    SetCurrentTrajectory(&e);
}

void AnimationController::PhysicsTrajectoryEvent(const Ev::PhysicsTrajectoryEvent& e, float) {
    const auto& last = _lastValidTrajectoryEvent;
    // An event is newer if it starts later, or if it ends later than a bounded last one: after 100
    // to 200, both 150 to 180 and 100 to 250 qualify. An end of -1 is open, so then only a later
    // start counts.
    const bool newer =
        !last || e.StartTimestamp() > last->start || (e.EndTimestamp() > last->end && last->end != -1);
    // The first sight of a newer trajectory plays its animation without turning the actor; a
    // repeated or older event turns it and plays nothing. The comparison has to come before
    // SetCurrentTrajectory, which overwrites `last`.
    if ((!last || last->id != &e) && newer) {
        PlayTrajectoryAnimation(e.TrajectoryType());
        SetCurrentTrajectory(&e);
        return;
    }
    SetCurrentTrajectory(&e);
    FaceDirection(e.InitialVelocity().x);
}

void AnimationController::HomingTrajectory(const Ev::HomingTrajectoryEvent& e, const Match::Card* card, float,
                                           rt::Vector2 direction) {
    // While homing continues, the stored trajectory is merely swapped; facing and animation were
    // settled when it began.
    if (_currentTrajectoryEvent && _currentTrajectoryEvent->homing) {
        SetCurrentTrajectory(&e);
        return;
    }
    const auto* info = Info(card);
    // A pulled actor moves towards the source while looking away from its movement, hence the
    // negated direction. VortexPull survives the SetCurrentTrajectory call below because this
    // event is itself homing.
    if ((info && info->m_name == "VortexGun") || e.TrajectoryType() == Ev::TrajectoryType::Pulled) {
        FaceDirection(-direction.x);
        SetBool("VortexPull", true);
        Trigger("Interrupt");
    } else {
        FaceDirection(direction.x);
    }
    SetCurrentTrajectory(&e);
}

void AnimationController::TrajectoryEvent(const Ev::TrajectoryEvent& e, float) {
    PlayTrajectoryAnimation(e.TrajectoryType());
    SetCurrentTrajectory(&e);
}

void AnimationController::RotateAroundTrajectoryEvent(const Ev::RotateAroundTrajectoryEvent& e,
                                                      const Match::Card*, float) {
    SetCurrentTrajectory(&e);
}

void AnimationController::QuadraticBezierEvent(const Ev::QuadraticBezierTrajectoryEvent& e, float) {
    PlayTrajectoryAnimation(Ev::TrajectoryType::Floating);
    SetCurrentTrajectory(&e);
}

// One-shot animations become triggers; lasting ones become bools with a start and a stop event.
// Flying_Unit and Posture_LaserCanon have no stop event in this switch and hold until something
// else resets the parameter. Unlisted values are ignored.
void AnimationController::AnimationEvent(const Ev::AnimationEvent& e) {
    using A = Ev::Animation;
    switch (e.Animation()) {
        case A::Shot:
            Trigger("Action_Shot");
            break;
        case A::Throw:
            Trigger("Simple_Throw");
            break;
        case A::Special:
            Trigger("Special");
            break;
        case A::Simple_Attack:
            Trigger("Simple_Attack");
            break;
        case A::Homing_Attack_Start:
            SetBool("Homing_Attack", true);
            break;
        case A::Homing_Attack_Stop:
            SetBool("Homing_Attack", false);
            break;
        case A::CatchUpCanon_Fire:
            Fire();
            break;
        case A::Healed:
            Trigger("Healed");
            break;
        case A::Throwed_Special:
            Trigger("Special_Throw");
            break;
        case A::CoolDown_Start:
            SetBool("CoolDown", true);
            break;
        case A::CoolDown_Stop:
            SetBool("CoolDown", false);
            break;
        case A::Special_Charge:
            Trigger("Special_start");
            break;
        case A::Flying_Unit:
            SetBool("Flying_Unit", true);
            break;
        case A::Proc:
            Trigger("Proc");
            break;
        case A::LaserCanon:
            SetBool("Posture_LaserCanon", true);
            break;
        case A::Forced_TP_Start:
            SetBool("Teleport_Move", true);
            break;
        case A::Forced_TP_Stop:
            SetBool("Teleport_Move", false);
            break;
        // Taking the skin off the list changes nothing visible yet; the skin is composed again
        // when OnEnterIdleState next runs.
        case A::BackFire_Aim:
            Trigger("Backfire_Remove");
            std::erase(_additionalSkins, std::string(kBackFireSkin));
            _resetSkinOnNextIdle = true;
            break;
        case A::Special_Loop_Start:
            SetBool("Special_Loop", true);
            break;
        case A::Special_Loop_Stop:
            SetBool("Special_Loop", false);
            break;
        case A::Hoverboard_Start:
            SetBool("Hoverboard_Move", true);
            break;
        case A::Hoverboard_Stop:
            SetBool("Hoverboard_Move", false);
            break;
        case A::Stuned:
            Trigger("Stun");
            break;
        case A::Hurt:
            Trigger("Hurt");
            break;
        case A::Vertical_Pushed:
            Trigger("VerticalPushed");
            break;
        case A::Capture_Goal_Start:
            // The flag pairs each increment with one decrement, so repeated start or stop events
            // cannot skew the count.
            if (!_isOnObjective) {
                _isOnObjective = true;
                SetBool("IsOnObjective", true);
                ++_captureCount->value;
            }
            break;
        case A::Capture_Goal_Stop:
            if (_isOnObjective) {
                _isOnObjective = false;
                SetBool("IsOnObjective", false);
                --_captureCount->value;
            }
            break;
        default:
            break;
    }
}

void AnimationController::FlipEvent(const Ev::FlipEvent& e) {
    switch (e.Flip()) {
        case Ev::Flip::FlipToLeft:
            FaceDirection(-1);
            break;
        case Ev::Flip::FlipToRight:
            FaceDirection(1);
            break;
        // A plain flip toggles the skeleton even when `_noFlip` is set; the two directed flips go
        // through FaceDirection and respect it.
        case Ev::Flip::Flip:
            SetMirrored(!Mirrored());
            break;
        default:
            break;
    }
}

// Events with a start timestamp of 0 are ignored altogether, as are cards without info.
void AnimationController::CardPlayedEvent(const Ev::CardPlayedEvent& e, const Match::Card* card) {
    if (e.StartTimestamp() == 0) return;
    const auto* info = Info(card);
    if (!info) return;
    if (info->m_flipModel != CardModel::FlipModel::None)
        FaceDestination(e.Position().x, info->m_flipModel == CardModel::FlipModel::TurnBack);
    // Flags read "Trigger/Name" or "Bool/Name". Other categories are passed over here;
    // "Event_Trigger" is handled by CardPlayedVisualAnimHandler. Bools stay on until
    // CardHideEvent.
    for (const std::string& flag : info->m_animationFlags) {
        const std::string_view category = KeywordCategory(flag), value = KeywordValue(flag);
        if (category == "Trigger")
            Trigger(value);
        else if (category == "Bool")
            SetBool(value, true);
        SetFloat("OnPlayDelay", info->CardDelay());
    }
    if (!info->m_animationFlags.empty()) {
        _quickBackToIdleTime = 1.1f;
        Trigger("QuickBackToIdle");
    }
    if (!_baseSkin.empty()) {
        std::string skin(KeywordValue(info->m_animationSkin));
        // The back-fire skin goes onto the lasting list the first time, so it survives later
        // compositions until BackFire_Aim removes it. Any other card skin lasts just until the
        // next ComposeSkin.
        if (skin == kBackFireSkin &&
            std::find(_additionalSkins.begin(), _additionalSkins.end(), skin) == _additionalSkins.end()) {
            _additionalSkins.push_back(skin);
            skin.clear();
        }
        ComposeSkin(skin);
        ApplyIk();
    }
    if (info->ShouldPlayHeroPowerVFX()) {
        // Remembered so that OnEnterIdleState can play the closing effect.
        _isUsingHP = true;
        if (auto* player = GetComponent<PlayerController>()) player->PlayHeroPowerStartVfx();
    }
}

// The effect runs for the card's delay: shown at 10 with a delay of 0.5, it is stopped by the
// first Tick after 10.5. Without card info the delay is 0.
void AnimationController::CardShowEvent(const Ev::CardPlayedEvent&, const Match::Card* card) {
    const auto* info = Info(card);
    _delayEndTime = rt::Time::GetTime() + (info ? info->CardDelay() : 0);
    if (_interuptableVfx) _interuptableVfx->Play(true);
}

// Undoes the bools that CardPlayedEvent set. Pending Jump and Action_Shot triggers are dropped
// too, but only if the card has a "Bool" flag.
void AnimationController::CardHideEvent(const Ev::CardPlayedEvent&, const Match::Card* card) {
    const auto* info = Info(card);
    if (!info) return;
    for (const std::string& flag : info->m_animationFlags) {
        if (KeywordCategory(flag) != "Bool") continue;
        SetBool(KeywordValue(flag), false);
        ResetTrigger("Jump");
        ResetTrigger("Action_Shot");
    }
}

// Without a visual the facing stays, yet the card's triggers still fire.
void AnimationController::CardPlayedVisualEventHandler(const Ev::CardPlayedVisualEvent&,
                                                       const Match::Card* card,
                                                       const Match::ICardPlayedVisual* visual) {
    if (visual) FaceDestination(visual->Position().x, false);
    CardPlayedVisualAnimHandler(card);
}

void AnimationController::CardPlayedVisualAnimHandler(const Match::Card* card) {
    const auto* info = Info(card);
    if (!info) return;
    for (const std::string& flag : info->m_animationFlags)
        if (KeywordCategory(flag) == "Event_Trigger") Trigger(KeywordValue(flag));
}

// Facing is locked unmirrored until the next Init call assigns `_noFlip` again. The target is
// stored even if no skeleton exists yet, so a later ApplyIk can use it.
void AnimationController::IkEvent(const Ev::IkEvent& e) {
    _currentikEvent = std::pair{e.Action(), rt::Vector2{e.Position().x, e.Position().y}};
    _noFlip = true;
    SetMirrored(false);
    ApplyIk();
}

// Has to follow every ComposeSkin, because the return to the setup pose undoes both the
// constraint's mix and the control bone's position. Without a stored IK event it does nothing.
void AnimationController::ApplyIk() {
    if (!_currentikEvent) return;
    rt::Skeleton* s = GetSkeletonModel();
    if (!s) return;
    if (rt::IkConstraint* ik = s->FindIkConstraint("aim_constraint")) ik->mix = 1;
    _currentIkBone = s->FindBone("Aim_control");
    PlaceIkBone();
}

// `_skeleton` needs no check here, since `_currentIkBone` is only ever found through it.
void AnimationController::PlaceIkBone() {
    if (!_currentIkBone || !_currentikEvent) return;
    const rt::Vector2 p = _currentikEvent->second;
    const rt::Vector3 local = _skeleton->GetTransform()->InverseTransformPoint({p.x, p.y, 0});
    _currentIkBone->x = local.x;
    _currentIkBone->y = local.y;
}

// Tints the slot yellow while charging, red on the shot and cyan when idle. A skeleton without
// this slot is left alone, and composing a skin puts the setup colour back.
void AnimationController::SpineEvent(const Ev::SpineEvent& e) {
    rt::Skeleton* s = GetSkeletonModel();
    rt::Slot* slot = s ? s->FindSlot("back_fire/back_fire_adjustment") : nullptr;
    if (!slot) return;
    switch (e.Event()) {
        case Ev::SpineEventType::BackFire_Charge:
            slot->color = {1, 0.92156863f, 0.015686275f, 1};
            break;
        case Ev::SpineEventType::BackFire_Shot:
            slot->color = {1, 0, 0, 1};
            break;
        case Ev::SpineEventType::BackFire_Idle:
            slot->color = {0, 1, 1, 1};
            break;
        default:
            break;
    }
}

void AnimationController::HealtEvent(const Ev::HealthEvent& e, float previous) {
    using D = Ev::DamageAnimationType;
    const float h = e.NewHealthRatio(), a = e.NewArmorRatio();
    const D t = e.AnimationType();
    // Hurt plays for plain damage that lowered health with no armor left.
    if (t == D::Default && previous > h && a <= 0) Trigger("Hurt");
    if (t == D::Stuned) StunReaction();
    if (t == D::HealthRegen && previous < h && _healthRegenVfx) {
        // Stopping first makes an effect that is still running start over.
        _healthRegenVfx->Stop(true);
        _healthRegenVfx->Play(true);
    }
    if (t == D::ArmorRegen && previous < a && _armorRegenVfx) {
        _armorRegenVfx->Stop(true);
        _armorRegenVfx->Play(true);
    }
    SetBool("IsCritical", h == 0);
    if (!_config || !_anim) return;
    const auto& entries = _config->ThresholdAnimatorRemplacement();
    std::vector<float> thresholds;
    thresholds.reserve(entries.size());
    for (const auto& entry : entries) thresholds.push_back(entry.m_lifeTreshold);
    // With entries at 0.5 and 0.25, a ratio of 0.3 selects the first and 0.2 the second. Above all
    // thresholds the present controller stays, even after healing.
    const int chosen = ThresholdEntryFor(thresholds, h);
    if (chosen < 0) return;
    rt::RuntimeAnimatorController* next = entries[chosen].m_animatorController.Get();
    // The same controller is not set again, because that would put every parameter back to its
    // default on each health change.
    if (next && _anim->GetRuntimeAnimatorController() != next) _anim->SetRuntimeAnimatorController(next);
}

// The effect is placed at the head once, when the stun begins. Without a stun effect the Stun bool
// is not set either.
void AnimationController::StunReaction() {
    if (!_stunnedVfx) return;
    if (_headBone) _stunnedVfx->GetTransform()->SetPosition(SlotWorldPosition(*_headBone));
    _stunnedVfx->Stop(true);
    _stunnedVfx->Play(true);
    SetBool("Stun", true);
}

// Can be called repeatedly during a stun without restarting the effect.
void AnimationController::StartStunIfNotPlayingVFX() {
    if (_stunnedVfx && !_stunnedVfx->IsPlaying()) StunReaction();
}

void AnimationController::StopStunned() {
    SetBool("Stun", false);
    if (_stunnedVfx) _stunnedVfx->Stop(true);
}

// A new ride cancels a stop still waiting from the last one and drops leftover Fire and CannonStop
// triggers, which would otherwise cut the start short. `_canonPrevPos` is seeded so that the first
// tilt in Tick does not measure from an old position.
void AnimationController::CannonStartEvent() {
    rt::Log::Warning("Start Canon");
    rt::Log::Info("CannonStartPlayer");
    _stopCanonMode = false;
    _inCannon = true;
    if (!_cannonAnimator) return;
    SetBool("OnCannon", true);
    _cannonAnimator->SetTrigger("CannonStart");
    _cannonAnimator->ResetTrigger("Fire");
    _cannonAnimator->ResetTrigger("CannonStop");
    _cannonAnimator->GetTransform()->SetLocalRotation(rt::Quaternion::Identity());
    _canonPrevPos = _cannonAnimator->GetTransform()->GetPosition();
    if (auto* player = GetComponent<PlayerController>()) player->PlayCannonVfx();
}

void AnimationController::Fire() {
    rt::Log::Info("CannonStart Fire");
    _inCannonFire = true;
    // Tick counts the waiting time before the cannon may stop from this moment.
    _inCannonFireTime = rt::Time::GetTime();
    if (_cannonAnimator) _cannonAnimator->SetTrigger("Fire");
}

void AnimationController::CannonStopEvent() {
    rt::Log::Warning("Stop Canon");
    _stopCanonMode = true;
}

// Clears the flags before the animator check, so the cannon state ends in either case.
void AnimationController::CannonStopPlayer() {
    rt::Log::Info("CannonStopPlayer");
    _inCannon = _inCannonFire = _stopCanonMode = false;
    if (!_cannonAnimator) return;
    SetBool("OnCannon", false);
    _cannonAnimator->SetTrigger("CannonStop");
}

// `_noSkin` makes ComposeSkin a no-op until the next Init call, so a late skin change cannot snap
// the dying actor back to its setup pose.
void AnimationController::Die() {
    _noSkin = true;
    Trigger("Hurt");
}

void AnimationController::Removed() {
    _noSkin = true;
    Trigger("Removed");
}

// Merges the skins into one. The order counts: in Spine a skin added later replaces attachments
// under the same slot and name, so the card's skin beats the helmet, the base and the additional
// ones. Names that the skeleton data lacks are skipped.
void AnimationController::ComposeSkin(std::string_view newSkin) {
    rt::Skeleton* s = GetSkeletonModel();
    if (_noSkin || !s) return;
    rt::Skin combined("combined");
    auto add = [&](std::string_view name) {
        if (const rt::Skin* skin = s->GetData().FindSkin(name)) combined.AddSkin(*skin);
    };
    for (const std::string& name : _additionalSkins) add(name);
    add(_baseSkin);
    add(_baseHelmetSkin);
    if (!newSkin.empty()) add(newSkin);
    s->SetSkin(combined);
    // Attachments of the previous skin would linger in the slots without this. It also resets the
    // IK, which is why callers run ApplyIk next.
    s->SetToSetupPose();
}

// Replaces the whole list, including a back-fire skin that a card had added.
void AnimationController::SetAdditionalSkins(const std::vector<std::string>& names) {
    _additionalSkins = names;
    ComposeSkin(_baseHelmetSkin);
    ApplyIk();
}

void AnimationController::ResetSkin() {
    ComposeSkin(_baseHelmetSkin);
    ApplyIk();
}

void AnimationController::OnEnterIdleState() {
    auto* player = GetComponent<PlayerController>();
    // If the start effect is still playing, `_isUsingHP` stays set and the next entry into idle
    // tries again, so the end effect never overlaps it.
    if (_isUsingHP && player && player->HeroPowerStartVfx() && !player->HeroPowerStartVfx()->IsPlaying()) {
        player->PlayHeroPowerEndVfx();
        ComposeSkin(_baseHelmetSkin);
        ApplyIk();
        _isUsingHP = false;
    }
    if (_resetSkinOnNextIdle) {
        ComposeSkin(_baseHelmetSkin);
        ApplyIk();
        _resetSkinOnNextIdle = false;
    }
}

void AnimationController::CheckAndSetDownAim(float destinationY) {
    SetBool("Down_Aim", destinationY < GetTransform()->GetPosition().y);
}

namespace {
// One drawer is shared by all controllers; as a function-local static it is built on first use,
// whatever the order of static initialisation.
AnimationController::DebugLineDrawer& LineDrawer() {
    static AnimationController::DebugLineDrawer drawer;
    return drawer;
}
}  // namespace

void AnimationController::SetDebugLineDrawer(DebugLineDrawer drawer) {
    LineDrawer() = std::move(drawer);
}

// `a` and `b` are opposite corners in either order. The modulo closes the outline by joining
// corner 3 to corner 0. Nothing is drawn until a drawer has been set.
void AnimationController::DrawRectable(rt::Vector2 a, rt::Vector2 b, rt::Color colour) {
    const DebugLineDrawer& draw = LineDrawer();
    if (!draw) return;
    const rt::Vector2 corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
    for (int i = 0; i < 4; ++i) draw(corners[i], corners[(i + 1) % 4], colour);
}

void AnimationController::DrawRectable(const rt::Rect& rect, rt::Color colour) {
    DrawRectable({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, colour);
}

// The speed at which a one-second clip fills the card's delay: 0.25 gives 4. No delay, or no card
// info, gives 100 in place of a division by zero.
float AnimationController::CalculateOnplayAnimationSpeed(const Match::Card* card) {
    const auto* info = Info(card);
    const float delay = info ? info->CardDelay() : 0;
    return delay == 0 ? 100.0f : 1.0f / delay;
}

}  // namespace ProjectVantor::View
