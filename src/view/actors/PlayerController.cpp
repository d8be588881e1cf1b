/*
 * Shows one hero: its colours, health bar, action delay indicator, aiming pose, power effects and
 * end-of-match walk. Init must come first, as it stores the configuration that scaling, power
 * sounds and the walk read. The delay indicator runs on simulation time: StartFillDelay and
 * InterruptAction only set its start and end, and Tick, fed by Update from the match clock, draws
 * it and hides it when the time is up. Pose and movement state come from the animation controller,
 * whose absence most methods here tolerate.
 */
#include "view/actors/PlayerController.h"

#include <algorithm>

#include "Log.h"
#include "Quaternion.h"
#include "Time.h"
#include "Transform.h"
#include "audio/AudioListener.h"
#include "content/levels/GameOptionsManager.h"
#include "gamedata/ObjectConfigKinds.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"
#include "match/pathfinding/PathFindingUtils.h"
#include "skeleton/Bone.h"
#include "skeleton/IkConstraint.h"
#include "skeleton/Skeleton.h"
#include "view/actors/ActorView.h"
#include "view/actors/AnimationController.h"
#include "view/actors/CardPlayPreviews.h"
#include "view/actors/Health.h"
#include "view/actors/SpineMaterialReplacer.h"
#include "view/input/ActionRangeDraw.h"
#include "view/level/ObjectVisibilityChanger.h"

namespace ProjectVantor::View {

namespace {

// Lets callers choose their own fallback when no match is running.
float SimulationTimeOr(float none) {
    const std::optional<Match::MatchClock> match = Match::RunningMatch::Clock();
    return match ? match->simulationTime : none;
}

}  // namespace

// The share of the delay that has passed: from 10 to 14, time 11 gives 0.25. An empty or reversed
// span counts as full, which also avoids dividing by zero. The result is not clamped; Tick stays
// below 1 by calling it only before the end.
float FillDelayAmount(float start, float end, float now) {
    if (!(end > start)) return 1;
    return (now - start) / (end - start);
}

Health* PlayerController::PlayerHealth() const {
    return GetComponent<Health>();
}

// Previews are built on first demand, when the hero's object has no such component yet.
CardPlayPreviews& PlayerController::Previews() {
    if (CardPlayPreviews* previews = GetComponent<CardPlayPreviews>()) return *previews;
    return *CardPlayPreviews::BuildOn(*GetGameObject());
}

// A null configuration is accepted here: offset and half height fall back to 0 and the visual
// scale is left alone. The position, the stored configuration and the cleared delay are in place
// before the hero is compared with the remote one at the end.
void PlayerController::Init(const PlayerConfig* playerConfig, rt::Color playerColor, int playerID,
                            rt::Vector2 startPosition, bool isLocal, int playerLevel) {
    _centerOffset = playerConfig ? playerConfig->HitBoxOffset() : rt::Vector2{};
    const float h = playerConfig ? playerConfig->HitBoxSize().y / 2 : 0;
    if (_fillDelayBG)
        _fillDelayBG->GetTransform()->SetLocalPosition(
            {_centerOffset.x, _centerOffset.y + h + FILL_IMAGE_OFFSET_ABOVE_HITBOX, 0});
    // The bar hangs below the hit box and the delay indicator above it, both measured from the hit
    // box centre by its half height h.
    if (Health* health = PlayerHealth())
        health->Init(true, playerConfig && playerConfig->ShowShieldBar(),
                     {_centerOffset.x, _centerOffset.y - h - HEALTH_IMAGE_OFFSET_BELOW_HITBOX}, playerColor,
                     false, playerLevel);
    SetPlayerColor(playerColor);
    if (_meshRenderer) _meshRenderer->SetSortingOrder(playerID);
    const std::optional<Match::MatchStatus> match = Match::RunningMatch::Status();
    const bool tutorialLevel = match && match->tutorialLevel;
    if (_animationController) {
        // In a tutorial level every hero is set up as the local one would be.
        _animationController->InitPlayer(playerConfig, isLocal || tutorialLevel);
        _animationController->Initialize(startPosition);
    }
    // Opponents wear their override materials, except in tutorial levels.
    if (auto* replacer = GetGameObject()->GetComponentInChildren<SpineMaterialReplacer>(true))
        replacer->SetIsUsingOverrideMaterials(!isLocal && !tutorialLevel);
    // Only the local hero's listener is enabled, so the match is heard from that hero's place. A
    // missing listener matters only there, hence the error for the local player alone.
    if (auto* listener = GetComponent<rt::AudioListener>())
        listener->SetEnabled(isLocal);
    else if (isLocal)
        rt::Log::Error("Missing audio listener component on the local player");
    if (auto* visibility = GetComponent<ObjectVisibilityChanger>())
        visibility->Initialize(static_cast<uint8_t>(playerID));
    GetTransform()->SetPosition({startPosition.x, startPosition.y, 0});
    _playerConfig = playerConfig;
    // With both times at 0 Tick sees no delay running, so a delay from the view's last use cannot
    // show up again.
    _fillDelayEndTime = _fillDelayStartTime = 0;
    if (_fillDelayBG) _fillDelayBG->GetGameObject()->SetActive(false);
    if (_playerVisuals && playerConfig)
        _playerVisuals->GetTransform()->SetLocalScale(
            {playerConfig->VisualScale(), playerConfig->VisualScale(), 1});
    // The result screens show the opponent's hero.
    auto* remote = dynamic_cast<ActorView*>(Match::RunningMatch::RemoteHero());
    // Runs only if the match already names this view as its remote hero. The cast merely fits the
    // pointer to the reference type; nothing is changed through it here.
    if (remote && remote->Player() == this)
        if (auto* options = GameOptionsManager::Instance())
            options->RemotePlayerConfig = rt::Ref<PlayerConfig>(const_cast<PlayerConfig*>(playerConfig));
}

// Finds the end of the nearest platform to walk to, the right end when the hero is mirrored and
// the left end otherwise. An empty result means no walk: no level or configuration, no platform
// nearby, or already standing on the target.
std::optional<rt::Vector2> PlayerController::EndGameWalkTarget(rt::Vector2 position) const {
    Match::LevelBuilder* level = Match::RunningMatch::Level();
    if (!level || !_playerConfig) return std::nullopt;
    Match::GraphManager& graph = level->Graph();
    // Must run before the nodes are read below, as it prepares the graph for this hero's position,
    // collision layers and height.
    graph.GenerateShortestPaths(position, 1, 0.5f, 0.5f, level->Platforms1D(), level->CreatedWalls(),
                                level->Platforms2D(), level->ColliderAreas(),
                                _playerConfig->CollisionLayerMask(), _playerConfig->ColliderSize().y, false);
    const Match::PlatformNode* node =
        Match::PathFindingUtils::GetClosestNode(position, graph.NodesInConstraints(), false);
    if (!node || !node->Platform()) return std::nullopt;
    const bool mirrored = _animationController && _animationController->Mirrored();
    const rt::Vector2 target = mirrored ? node->Platform()->TopRight() : node->Platform()->TopLeft();
    if (target == position) return std::nullopt;
    return target;
}

void PlayerController::StartEndGameAnimationMovement() {
    const rt::Vector3 p = GetTransform()->GetPosition();
    if (const std::optional<rt::Vector2> target = EndGameWalkTarget({p.x, p.y}))
        StartCoroutine(EndGameWalk(*target));
}

// Walks in a straight line at 1 unit per second. The direction is taken once at the start, and
// only the distance left is measured again each frame.
rt::Routine PlayerController::EndGameWalk(rt::Vector2 target) {
    // The routine is this view's: it ends with the view.
    rt::Transform* t = GetTransform();
    const rt::Vector3 start = t->GetPosition();
    const rt::Vector2 direction = (target - rt::Vector2{start.x, start.y}).Normalized();
    constexpr float kSpeed = 1;
    for (;;) {
        const rt::Vector3 p = t->GetPosition();
        const rt::Vector2 left = target - rt::Vector2{p.x, p.y};
        // The length is compared squared: 0.01 means arrival within 0.1 units.
        if (left.SqrMagnitude() <= 0.01f) co_return;
        // A long frame would step past the target and walk away for ever: a step never goes beyond it.
        const float step = std::min(kSpeed * rt::Time::GetDeltaTime(), left.Magnitude());
        t->SetPosition({p.x + direction.x * step, p.y + direction.y * step, p.z});
        // Hands control back until the next frame; without it the loop would finish the walk or
        // spin within one frame.
        co_yield nullptr;
    }
}

void PlayerController::SetPlayerColor(rt::Color color) {
    for (ActionRangeDraw* range : {_actionOnStartRangeDraw.Get(), _actionAtDestinationRangeDraw.Get()})
        if (range) range->SetColor(color);
    if (_aimRenderer) {
        _aimRenderer->SetStartColor(color);
        _aimRenderer->SetEndColor(color);
    }
    if (_fillDelayBG) _fillDelayBG->SetColor(color);
    if (_fillDelayIndicator) _fillDelayIndicator->SetColor(color);
}

// endTime is a point in simulation time, not a duration: called at 20 with 23, the indicator fills
// over 3 seconds.
void PlayerController::StartFillDelay(float endTime) {
    _fillDelayStartTime = SimulationTimeOr(0);
    _fillDelayEndTime = endTime;
    if (_fillDelayIndicator) _fillDelayIndicator->SetFillAmount(0);
    if (_fillDelayBG) _fillDelayBG->GetGameObject()->SetActive(true);
}

// Moves the end to now, so the next Tick finds the delay over and hides the indicator. Without a
// running match the end falls back to the start, which leaves a delay of no length.
void PlayerController::InterruptAction() {
    _fillDelayEndTime = SimulationTimeOr(_fillDelayStartTime);
}

// Without a match clock there is no Tick, so the indicator keeps its last state.
void PlayerController::Update() {
    if (const std::optional<Match::MatchClock> match = Match::RunningMatch::Clock())
        Tick(match->simulationTime);
}

void PlayerController::Tick(float now) {
    if (_fillDelayEndTime > now) {
        if (_fillDelayIndicator)
            _fillDelayIndicator->SetFillAmount(FillDelayAmount(_fillDelayStartTime, _fillDelayEndTime, now));
    } else if (_fillDelayBG && _fillDelayBG->GetGameObject()->IsActiveSelf()) {
        _fillDelayBG->GetGameObject()->SetActive(false);
    }
}

// Puts the aim bone on the target and gives the constraint its full weight, so the hero's pose
// follows the bone. pos is in world units and is converted to the skeleton's own space first.
void PlayerController::ShowAimingAnimation(rt::Vector2 pos) {
    rt::Skeleton* skeleton = _animationController ? _animationController->GetSkeletonModel() : nullptr;
    if (!skeleton || !_animationController->_skeleton) return;
    rt::Vector3 local =
        _animationController->_skeleton->GetTransform()->InverseTransformPoint({pos.x, pos.y, 0});
    // A flipped skeleton mirrors its bones when posed, so the target is mirrored beforehand: 2
    // units to one side is written as -2.
    if (skeleton->flipX) local.x = -local.x;
    if (rt::Bone* bone = skeleton->FindBone(m_aimBoneName)) {
        bone->x = local.x;
        bone->y = local.y;
    }
    if (_animationController->_anim) _animationController->_anim->SetBool("aim", true);
    if (rt::IkConstraint* ik = skeleton->FindIkConstraint(m_aimConstraintName)) ik->mix = 1;
}

// Takes the constraint's weight away but leaves the bone where it was, as ShowAimingAnimation
// places it anew. The animator flag is cleared even when there is no skeleton.
void PlayerController::HideAimingAnimation() {
    rt::Skeleton* skeleton = _animationController ? _animationController->GetSkeletonModel() : nullptr;
    if (_animationController && _animationController->_anim)
        _animationController->_anim->SetBool("aim", false);
    if (rt::IkConstraint* ik = skeleton ? skeleton->FindIkConstraint(m_aimConstraintName) : nullptr)
        ik->mix = 0;
}

void PlayerController::HideActionVisuals() {
    if (_actionVisuals) _actionVisuals->SetActive(false);
}

void PlayerController::HideCanvasUI() {
    if (_canvasUI) _canvasUI->SetActive(false);
}

// Replaces both effects. The old copy is destroyed first, so repeated calls do not pile up, and a
// null original leaves that slot empty. Copies hang under the effect slot if there is one, else
// under the hero itself.
void PlayerController::SetHeroPowerVfx(rt::GameObject* start, rt::GameObject* end) {
    auto make = [this](rt::GameObject* original, rt::Ref<rt::ParticleSystem>& slot) {
        if (slot) rt::Destroy(slot->GetGameObject());
        slot.Reset();
        if (!original) return;
        rt::Transform* parent = _fXSlot ? _fXSlot.Get() : GetTransform();
        rt::Transform* copy = rt::Instantiate(original->GetTransform(), parent->GetPosition(),
                                              rt::Quaternion::Identity(), parent);
        if (copy) slot = copy->GetGameObject()->GetComponent<rt::ParticleSystem>();
    };
    make(start, _heroPowerStartVfx);
    make(end, _heroPowerEndVfx);
}

// The sound goes with the effect: with no start effect set, neither plays. PlayHeroPowerEndVfx
// follows the same rule.
void PlayerController::PlayHeroPowerStartVfx() {
    if (!_heroPowerStartVfx) return;
    _heroPowerStartVfx->Play(true);
    if (_playerConfig && _playerConfig->WwiseEventOnPowerStart().IsValid())
        _playerConfig->WwiseEventOnPowerStart().Post(GetGameObject());
}

void PlayerController::PlayHeroPowerEndVfx() {
    if (!_heroPowerEndVfx) return;
    _heroPowerEndVfx->Play(true);
    if (_playerConfig && _playerConfig->WwiseEventOnPowerEnd().IsValid())
        _playerConfig->WwiseEventOnPowerEnd().Post(GetGameObject());
}

void PlayerController::CardPlayedVisualEventHandler(const Messages::CardPlayedVisualEvent&,
                                                    const Match::Card* card,
                                                    const Match::ICardPlayedVisual*) {
    if (_animationController) _animationController->CardPlayedVisualAnimHandler(card);
}

void PlayerController::PlayCannonVfx() {
    if (_cannonVfx) _cannonVfx->Play(true);
}

// Poses the effect for the hero's current facing on each call, before both starting and stopping.
// Mirroring swaps the side from -0.4 to 0.4 and turns 45 degrees into 180 - 45 = 135.
void PlayerController::PlayJetpackVFX(bool play) {
    if (!_jetpackVfx) return;
    const bool mirrored = _animationController && _animationController->Mirrored();
    rt::Transform* t = _jetpackVfx->GetTransform();
    t->SetLocalScale(mirrored ? rt::Vector3{-1, -1, -1} : rt::Vector3{1, 1, 1});
    t->SetLocalPosition(mirrored ? rt::Vector3{0.4f, 0.4f, 0} : rt::Vector3{-0.4f, 0.4f, 0});
    t->SetLocalRotation(rt::Quaternion::Euler(0, 0, mirrored ? 135.0f : 45.0f));
    if (play)
        _jetpackVfx->Play(true);
    else
        _jetpackVfx->Stop(true);
}

rt::Vector2 PlayerController::Center() const {
    const rt::Vector3 p = GetTransform()->GetPosition();
    return {p.x + _centerOffset.x, p.y + _centerOffset.y};
}

// Sets the depth to 0, the value Init uses, instead of keeping the current one.
void PlayerController::SetCenter(rt::Vector2 center) {
    GetTransform()->SetPosition({center.x - _centerOffset.x, center.y - _centerOffset.y, 0});
}

// Relative to the configured scale: a local scale of 3 with VisualScale 1.5 reads as 2. A
// VisualScale of 0 returns early, before the division.
rt::Vector2 PlayerController::GetScale() const {
    if (!_playerConfig || _playerConfig->VisualScale() == 0 || !_playerVisuals) return {};
    const rt::Vector3 s = _playerVisuals->GetTransform()->GetLocalScale();
    return {s.x / _playerConfig->VisualScale(), s.y / _playerConfig->VisualScale()};
}

void PlayerController::SetScale(rt::Vector2 scale) {
    if (!_playerConfig) return;
    // The offset stays the configured one at any scale, so Center does not move when the hero is
    // scaled.
    _centerOffset = _playerConfig->HitBoxOffset();
    if (_playerVisuals)
        _playerVisuals->GetTransform()->SetLocalScale(
            {scale.x * _playerConfig->VisualScale(), scale.y * _playerConfig->VisualScale(), 1});
}

// Without an animation controller the hero counts as standing on the ground, while
// IsGroundedOnWall and HasMovedDuringLastUpdate answer false, so such a hero appears at rest.
bool PlayerController::IsGrounded() const {
    return !_animationController || _animationController->IsGrounded();
}

bool PlayerController::IsGroundedOnWall() const {
    return _animationController && _animationController->IsGroundedOnWall();
}

bool PlayerController::HasMovedDuringLastUpdate() const {
    if (!_animationController) return false;
    const rt::Vector2 v = _animationController->Velocity();
    // Compared with exactly 0, so even the slightest velocity on either axis counts as movement.
    return v.x != 0 || v.y != 0;
}

}  // namespace ProjectVantor::View
