/*
 * Drives the boss's four arms and part skins from match events and the local hero's position. One
 * live instance is kept in a shared slot: Awake claims it and resolves the rig, Start joins the
 * match's boss view, and Release undoes both. Event handlers only change state (active quadrant,
 * part damage, the south-east hold) and rebuild skins where needed. Update then reads that state
 * each frame to move the aim bones and fade each arm's constraint in or out. An instance that did
 * not claim the slot ignores events and updates.
 */
#include "view/actors/GrumwaldVisualBehaviour.h"

#include "GameObject.h"
#include "Time.h"
#include "Transform.h"
#include "engine/debugging/Debug.h"
#include "match/controller/RunningMatch.h"
#include "net/simulation/SimulationEvents.h"
#include "skeleton/Bone.h"
#include "skeleton/IkConstraint.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAnimator.h"
#include "view/actors/AnimationController.h"

namespace ProjectVantor::View {

using CobbalEngine::Debug;

namespace {

using Messages::PartDamageState;
using Messages::Quadrant;

rt::Ref<GrumwaldVisualBehaviour>& InstanceRef() {
    static rt::Ref<GrumwaldVisualBehaviour> instance;
    return instance;
}

// The result is the prefix of the rig's bone and constraint names, so it must match the skeleton
// data; other values give an empty prefix.
const char* PartName(Quadrant q) {
    switch (q) {
        case Quadrant::NE:
            return "NE";
        case Quadrant::NW:
            return "NW";
        case Quadrant::SW:
            return "SW";
        case Quadrant::SE:
            return "SE";
        default:
            return "";
    }
}

}  // namespace

// Splits the arena at 10 on both axes, and a coordinate of exactly 10 counts as east or north: (9,
// 10) is NW, (10, 9) is SE.
Quadrant BossQuadrantOf(rt::Vector2 c) {
    if (c.x < 10) return c.y < 10 ? Quadrant::SW : Quadrant::NW;
    return c.y < 10 ? Quadrant::SE : Quadrant::NE;
}

// Returns one skin per part, in SE, NE, SW, NW order. Any state but Undamaged picks the damaged
// skin, so with only nw damaged the list ends in "SW_FullHP", "NW_DMG".
std::vector<std::string> BossPartSkins(PartDamageState se, PartDamageState ne, PartDamageState sw,
                                       PartDamageState nw) {
    std::vector<std::string> skins;
    const std::pair<const char*, PartDamageState> parts[] = {{"SE", se}, {"NE", ne}, {"SW", sw}, {"NW", nw}};
    for (const auto& [name, state] : parts)
        skins.push_back(std::string(name) + (state == PartDamageState::Undamaged ? "_FullHP" : "_DMG"));
    return skins;
}

GrumwaldVisualBehaviour* GrumwaldVisualBehaviour::Instance() {
    return InstanceRef().Get();
}

void GrumwaldVisualBehaviour::Awake() {
    _animController = GetComponent<AnimationController>();
    // A second instance returns before setting _isInstance, the flag that the other entry points
    // check.
    if (Instance() && Instance() != this) {
        Debug::LogError("DOUBLE INSTANCE OF GRUMWALD VISUAL", this);
        return;
    }
    InstanceRef().Reset(this);
    _isInstance = true;
    RefreshSkins();
    FindIkReferences();
    EvaluateQuadrant();
}

void GrumwaldVisualBehaviour::Start() {
    if (!_isInstance) return;
    Match::RunningMatch::JoinViews<Match::IBossVisual>(&Match::MatchViews::boss, this);
}

void GrumwaldVisualBehaviour::OnDestroy() {
    Release();
}

// Clearing the flag first makes a repeated call harmless, such as an explicit Release followed by
// OnDestroy.
void GrumwaldVisualBehaviour::Release() {
    if (!_isInstance) return;
    _isInstance = false;
    if (Instance() == this) InstanceRef().Reset(nullptr);
    Match::RunningMatch::LeaveViews<Match::IBossVisual>(&Match::MatchViews::boss, this);
}

// Each arm's bone and constraint share one name. Missing ones are logged once for all arms and
// stay null, which Update checks for.
void GrumwaldVisualBehaviour::FindIkReferences() {
    rt::Skeleton* skeleton = _animController ? _animController->GetSkeletonModel() : nullptr;
    if (!skeleton) {
        Debug::LogError("Missing Stuff", this);
    } else {
        bool missingConstraint = false, missingBone = false;
        for (Arm& arm : _arms) {
            const std::string name = std::string(PartName(arm.quad)) + "_aim_constraint";
            arm.constraint = skeleton->FindIkConstraint(name);
            arm.bone = skeleton->FindBone(name);
            missingConstraint |= !arm.constraint;
            missingBone |= !arm.bone;
        }
        if (missingConstraint) Debug::LogError("Missing Constraint", this);
        if (missingBone) Debug::LogError("Missing BONE", this);
    }
    // The position is discarded; this lookup only reports a missing hero, and Update asks again
    // every frame.
    rt::Vector2 unused;
    if (!HeroCenter(unused)) Debug::LogError("Missing PLAYER", this);
}

bool GrumwaldVisualBehaviour::HeroCenter(rt::Vector2& out) const {
    Match::IObjectView* hero = Match::RunningMatch::LocalHero();
    if (!hero) return false;
    out = hero->Center() ? hero->Center()->Center() : hero->Position();
    return true;
}

void GrumwaldVisualBehaviour::EvaluateQuadrant() {
    // Without a hero the arms keep aiming all together.
    if (rt::Vector2 center; HeroCenter(center)) _currentActiveQuad = BossQuadrantOf(center);
    RefreshSkins();
}

void GrumwaldVisualBehaviour::RefreshSkins() {
    _skins = BossPartSkins(_se, _ne, _sw, _nw);
    if (_animController) _animController->SetAdditionalSkins(_skins);
}

// The event is just a trigger: the quadrant is worked out from where the hero stands now.
void GrumwaldVisualBehaviour::ChangeQuadrant(const Messages::QuadSwitchEvent&) {
    if (_isInstance) EvaluateQuadrant();
}

void GrumwaldVisualBehaviour::ChangePartState(const Messages::Ch3BossPartDamagingEvent& event) {
    if (!_isInstance) return;
    PartDamageState* part = nullptr;
    switch (event.Quad()) {
        case Quadrant::NE:
            part = &_ne;
            break;
        case Quadrant::SE:
            part = &_se;
            break;
        case Quadrant::NW:
            part = &_nw;
            break;
        case Quadrant::SW:
            part = &_sw;
            break;
        default:
            return;
    }
    if (*part == event.Stat()) return;
    *part = event.Stat();
    RefreshSkins();
}

void GrumwaldVisualBehaviour::Action(const Messages::BossCh3WeaponActionEvent& event) {
    if (!_isInstance) return;
    // From charge to shot the south-east bone keeps its last target, so that arm stops following
    // the hero.
    if (event.Action() == Messages::Ch3BossAction::BeamCharge) _seIkStop = true;
    if (event.Action() == Messages::Ch3BossAction::BeamShot) _seIkStop = false;
}

void GrumwaldVisualBehaviour::Update() {
    if (!_isInstance) return;
    rt::Vector2 center;
    const bool haveHero = HeroCenter(center);
    rt::Vector3 target{};
    rt::SkeletonAnimator* skeleton = _animController ? _animController->_skeleton.Get() : nullptr;
    // The aim bones are placed in the skeleton's space, so the hero's world position is converted
    // first.
    if (haveHero)
        target = skeleton ? skeleton->GetTransform()->InverseTransformPoint({center.x, center.y, 0})
                          : rt::Vector3{center.x, center.y, 0};
    // Scaling by frame time keeps the fade independent of frame rate: at speed 2, a 0.1 s frame
    // moves the mix by 0.2.
    const float step = rt::Time::GetDeltaTime() * _iKConstraintSpeed;
    for (Arm& arm : _arms) {
        if (!arm.constraint) continue;
        const bool active = _currentActiveQuad == arm.quad || _currentActiveQuad == Quadrant::NONE;
        if (active) {
            // Only the bone's movement is held back here; the mix below still rises for an active
            // arm.
            if (haveHero && arm.bone && !(arm.quad == Quadrant::SE && _seIkStop))
                arm.bone->x = target.x, arm.bone->y = target.y;
            arm.constraint->mix += step;
        } else {
            arm.constraint->mix -= step;
        }
        arm.constraint->mix = Clamp(arm.constraint->mix);
    }
}

}  // namespace ProjectVantor::View
