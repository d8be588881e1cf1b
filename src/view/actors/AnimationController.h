// AnimationController: the per-actor animation driver of heroes and skeletal gadgets. It turns what the
// simulation says about the actor into animator parameters, a composed skin, an aim bone, facing, a tinted
// slot, effects and the catch-up cannon's animator. Parameter, skin, bone, slot and constraint names are a
// contract with the animation assets. Set-up (InitPlayer / InitGadget) clears everything a pooled view kept
// from its last actor: parameters written here, extra skins, cannon mode and its objective capture.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Color.h"
#include "MonoBehaviour.h"
#include "Rect.h"
#include "Vector2.h"
#include "animation/Animator.h"
#include "match/controller/MatchViews.h"
#include "rendering/ParticleSystem.h"
#include "skeleton/SkeletonAnimator.h"

class ObjectConfig;
class PlayerConfig;

namespace ProjectVantor::View {

class ObjectGeneric;
class PlayerController;

// The actors of one match that stand on an objective; each controller counts only itself, once.
struct ObjectiveCaptureCount {
    int value = 0;
};

// A card-editor keyword "Category/Name": its category is the text before the last "/", its value after it.
std::string_view KeywordCategory(std::string_view key);
std::string_view KeywordValue(std::string_view key);

// Each component of a move: 0 within 0.001, else its sign.
rt::Vector2 MoveDirection(rt::Vector2 delta);
// The index of the replacement controller to use at health h: the entry with the lowest threshold above h
// (the first of equals); -1 when none applies.
int ThresholdEntryFor(const std::vector<float>& thresholds, float h);

class AnimationController final : public rt::MonoBehaviour, public Match::IAnimationController {
    RT_OBJECT(AnimationController, rt::MonoBehaviour, "ProjectVantor.View.AnimationController")
public:
    static constexpr float kEpsilon = 0.001f;

    // Template references.
    rt::Ref<rt::Animator> _anim;
    rt::Ref<rt::SkeletonAnimator> _skeleton;
    std::string _footLeftBoneName, _footRightBoneName, _headBoneName, _teleportBoneName;
    rt::Ref<rt::ParticleSystem> _healthRegenVfx, _armorRegenVfx, _stunnedVfx, _interuptableVfx, _teleportVFX;
    rt::Ref<rt::Animator> _cannonAnimator;

    // Where the objective capture is counted (the match's view set); null: a count of this controller only.
    void SetCaptureCount(ObjectiveCaptureCount* count) { _captureCount = count ? count : &_ownCount; }
    int CaptureCount() const { return _captureCount->value; }

    void InitPlayer(const PlayerConfig* playerConfig, bool isLocal);
    void InitGadget(const ObjectConfig& config, int order);
    void Initialize(rt::Vector2 position);

    // IAnimationController
    void InitPlayer(bool isLocal) override;
    void SetTimescale(float timeScale) override;
    void SetObjectPosition(rt::Vector2 position, bool resetAfterDesync) override;
    void CardPlayedEvent(const Messages::CardPlayedEvent&, const Match::Card*) override;
    void CardShowEvent(const Messages::CardPlayedEvent&, const Match::Card*) override;
    void CardHideEvent(const Messages::CardPlayedEvent&, const Match::Card*) override;
    void CardPlayedVisualEventHandler(const Messages::CardPlayedVisualEvent&, const Match::Card*,
                                      const Match::ICardPlayedVisual* visual) override;
    void LinearTrajectoryEvent(const Messages::LinearTrajectoryEvent&, float now) override;
    void PhysicsTrajectoryEvent(const Messages::PhysicsTrajectoryEvent&, float now) override;
    void HomingTrajectory(const Messages::HomingTrajectoryEvent&, const Match::Card*, float now,
                          rt::Vector2 direction) override;
    void RotateAroundTrajectoryEvent(const Messages::RotateAroundTrajectoryEvent&, const Match::Card*,
                                     float) override;
    void TrajectoryEvent(const Messages::TrajectoryEvent&, float now) override;
    void QuadraticBezierEvent(const Messages::QuadraticBezierTrajectoryEvent&, float now) override;
    void StartStunIfNotPlayingVFX() override;
    void StopStunned() override;
    void AnimationEvent(const Messages::AnimationEvent&) override;
    void IkEvent(const Messages::IkEvent&) override;
    void SpineEvent(const Messages::SpineEvent&) override;
    void FlipEvent(const Messages::FlipEvent&) override;
    void CannonStartEvent() override;
    void CannonStopEvent() override;
    bool InCannon() const override { return _inCannon; }
    void CannonStopPlayer() override;
    void Win() override { Trigger("Victory"); }
    void Lose() override { Trigger("Defeat"); }

    void CardPlayedVisualAnimHandler(const Match::Card* card);
    void HealtEvent(const Messages::HealthEvent& healthEvent, float previous);
    void Die();
    void Removed();
    void SetAdditionalSkins(const std::vector<std::string>& names);
    void ResetSkin();
    void OnEnterIdleState();
    void CheckAndSetDownAim(float destinationY);
    static float CalculateOnplayAnimationSpeed(const Match::Card* card);
    // Development drawing: a rectangle's outline as four debug lines, handed to the line drawer a debug view
    // installs (none: nothing is drawn).
    using DebugLineDrawer = std::function<void(rt::Vector2 from, rt::Vector2 to, rt::Color colour)>;
    static void SetDebugLineDrawer(DebugLineDrawer drawer);
    static void DrawRectable(rt::Vector2 corner1, rt::Vector2 corner2, rt::Color colour);
    static void DrawRectable(const rt::Rect& rect, rt::Color colour);

    rt::Vector2 Velocity() const { return _velocity; }
    float VelocityAngle() const { return _velocityAngle; }
    bool IsGrounded() const { return _isGrounded; }
    bool IsGroundedOnWall() const { return _isGroundedOnWall; }
    // What the controller keeps of a trajectory (events themselves belong to the match's playback).
    struct TrajectoryInfo {
        const void* id = nullptr;  // identity only, never read through
        float start = 0, end = 0;
        Messages::TrajectoryType type = Messages::TrajectoryType::Neutral;
        bool homing = false;
    };
    const std::optional<TrajectoryInfo>& CurrentTrajectoryEvent() const { return _currentTrajectoryEvent; }
    bool Mirrored() const;
    rt::Skeleton* GetSkeletonModel() const;
    const std::vector<std::string>& AdditionalSkins() const { return _additionalSkins; }
    const std::string& BaseSkin() const { return _baseSkin; }
    bool NoFlip() const { return _noFlip; }

    void Awake() override;
    // Clip events of the walk cycles: a pooled footstep at the foot slot's bone.
    void OnLeftFootEvent();
    void OnRightFootEvent();
    void Update() override;
    // The per-frame work with an explicit frame time (now) and duration.
    void Tick(float now, float deltaTime);

private:
    void Trigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void ResetTrigger(std::string_view name);
    void ClearForReuse();
    void SetUpSkeleton(const ObjectConfig& config);
    void SetCurrentTrajectory(const Messages::TrajectoryEvent* t);
    void PlayTrajectoryAnimation(Messages::TrajectoryType type);
    void FaceDirection(float x);
    void FaceDestination(float x, bool inverse);
    void SetMirrored(bool mirrored);
    void ComposeSkin(std::string_view newSkin);
    void ApplyIk();
    void PlaceIkBone();
    void StunReaction();
    void Fire();
    bool GroundProbe();

    ObjectiveCaptureCount _ownCount;
    ObjectiveCaptureCount* _captureCount = &_ownCount;
    bool _isOnObjective = false;

    void PlaceFootstep(const rt::Slot* slot);
    // Where a slot's bone is in the level: through the skeleton's own object, which the view's visuals place
    // and scale under this one.
    rt::Vector3 SlotWorldPosition(const rt::Slot& slot) const;
    void ListenToFootEvents();
    // The foot clip-event subscriptions of one animator; a copied driver listens to its own animator.
    struct FootEvents {
        std::vector<rt::Subscription> subscriptions;
        const rt::Animator* animator = nullptr;
        FootEvents() = default;
        FootEvents(const FootEvents&) {}
        FootEvents& operator=(const FootEvents&) { return *this; }
    } _footEvents;
    rt::Slot *_leftFootBone = nullptr, *_rightFootBone = nullptr, *_headBone = nullptr,
             *_teleportBone = nullptr;
    rt::Vector2 _velocity;
    float _velocityAngle = 0;
    bool _isGrounded = false, _isGroundedOnWall = false;
    rt::Vector2 _lastPosition;
    bool _inCannon = false, _inCannonFire = false, _stopCanonMode = false;
    float _inCannonFireTime = 0;
    const ObjectConfig* _config = nullptr;
    bool _noSkin = false;
    std::string _baseSkin, _baseHelmetSkin;
    std::vector<std::string> _additionalSkins;
    std::optional<TrajectoryInfo> _currentTrajectoryEvent, _lastValidTrajectoryEvent;
    float _delayEndTime = std::numeric_limits<float>::infinity();
    bool _isUsingHP = false, _resetSkinOnNextIdle = false;
    rt::Vector3 _canonPrevPos;
    std::optional<std::pair<Messages::IkAction, rt::Vector2>> _currentikEvent;
    rt::Bone* _currentIkBone = nullptr;
    bool _noFlip = false;
    float _quickBackToIdleTime = 0;
    float _now = 0;
};

}  // namespace ProjectVantor::View
