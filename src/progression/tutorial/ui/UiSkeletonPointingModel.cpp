/*
 * Drives a skeleton graphic that plays one-shot or looping animations and aims a bone at a screen
 * point. Initialize finds the graphic, bone and constraint, and can run repeatedly: on enable, on
 * start, and from ChangeAnimation when no animation state exists yet. Aiming sets the bone's
 * position at once, while Update blends the constraint gradually in the direction that PointAt or
 * RevertPoint chose.
 */
#include "UiSkeletonPointingModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "GameObject.h"
#include "Time.h"
#include "engine/debugging/Debug.h"
#include "input/Input.h"
#include "rendering/Camera.h"
#include "skeleton/Bone.h"
#include "skeleton/IkConstraint.h"

using CobbalEngine::Debug;

void UiSkeletonPointingModel::Initialize() {
    if (!m_skeletonAnimator) m_skeletonAnimator = GetGameObject()->GetComponent<rt::SkeletonGraphic>();
    rt::SkeletonGraphic* graphic = m_skeletonAnimator.Get();
    if (!graphic) return;
    if (!graphic->GetAnimationState()) graphic->Initialize(true);
    rt::Skeleton* skeleton = graphic->GetSkeleton();
    // Looked up anew on each call; an empty name or a missing skeleton leaves null, which PointAt
    // and Update check for.
    _bone = skeleton && !m_boneName.empty() ? skeleton->FindBone(m_boneName) : nullptr;
    _constraint =
        skeleton && !m_constraintName.empty() ? skeleton->FindIkConstraint(m_constraintName) : nullptr;
}

void UiSkeletonPointingModel::ChangeAnimation(const std::string& animation,
                                              const std::string& nextAnimation) {
    rt::SkeletonGraphic* graphic = m_skeletonAnimator.Get();
    if (!graphic || !graphic->GetAnimationState()) {
        Initialize();
        graphic = m_skeletonAnimator.Get();
    }
    // Compares only the first name, so a call with the same animation and a different follow-up
    // changes nothing.
    if (animation == _currentAnimation) return;
    _currentAnimation = animation;
    _nextAnimation = nextAnimation;
    // Dropped before the new animation is set, so an end reported for the old one cannot start the
    // new follow-up early.
    _completed.Reset();
    rt::AnimationState* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (!state) return;
    if (!nextAnimation.empty()) {
        // The callback holds a reference it can test instead of a bare this, since the model may
        // be destroyed before the animation ends.
        rt::Ref<UiSkeletonPointingModel> self(this);
        _completed = state->onComplete.Subscribe([self](rt::TrackEntry&) {
            if (UiSkeletonPointingModel* model = self.Get()) model->AnimationCompleted();
        });
    }
    state->SetAnimation(0, animation, nextAnimation.empty());
}

void UiSkeletonPointingModel::AnimationCompleted() {
    // One completion is enough: the follow-up loops, and its own completions must not come back
    // here.
    _completed.Reset();
    rt::SkeletonGraphic* graphic = m_skeletonAnimator.Get();
    rt::AnimationState* state = graphic ? graphic->GetAnimationState() : nullptr;
    _currentAnimation = _nextAnimation;
    _nextAnimation.clear();
    if (state) state->SetAnimation(0, _currentAnimation, true);
}

rt::Vector2 UiSkeletonPointingModel::ToScreen(rt::Vector3 world) {
    if (rt::Camera* camera = rt::Camera::GetMain()) {
        const rt::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    return {world.x, world.y};
}

void UiSkeletonPointingModel::PointAt(rt::Vector2 screenPosition) {
    _dir = 1;
    if (!_bone) return;
    const rt::Transform* center = m_rotationCenter ? m_rotationCenter.Get() : GetTransform();
    const rt::Vector2 from = ToScreen(center->GetPosition());
    // Only the direction counts, not the distance: from (100, 100) to (400, 500) gives (0.6, 0.8).
    rt::Vector3 direction = rt::Vector3(screenPosition.x - from.x, screenPosition.y - from.y, 0).Normalized();
    rt::SkeletonGraphic* graphic = m_skeletonAnimator.Get();
    // A flipped skeleton mirrors x, so the direction is mirrored beforehand to come out right on
    // screen: (0.6, 0.8) becomes (-0.6, 0.8).
    if (graphic && graphic->GetSkeleton() && graphic->GetSkeleton()->flipX) direction.x = -direction.x;
    // The direction is a position in skeleton space; the bone keeps it as its own local position.
    _bone->x = direction.x;
    _bone->y = direction.y;
    // A bone without a parent keeps the values just set; otherwise they are converted into the
    // parent's space.
    if (rt::Bone* parent = _bone->GetParent()) {
        const rt::Vector2 local = parent->WorldToLocal({direction.x, direction.y});
        _bone->x = local.x;
        _bone->y = local.y;
    }
    Debug::Log(fmt::format("Pointing bone local position: ({}, {})", _bone->x, _bone->y));
}

void UiSkeletonPointingModel::PointAt(const rt::Transform* target) {
    if (!target) return;
    PointAt(ToScreen(target->GetPosition()));
}

void UiSkeletonPointingModel::PointAtMouse() {
    const rt::Vector3 mouse = rt::Input::GetMousePosition();
    PointAt(rt::Vector2{mouse.x, mouse.y});
}

void UiSkeletonPointingModel::Update() {
    if (!_constraint) return;
    // At a speed of 3 a full blend takes a third of a second, and a frame of 0.02 s moves it by
    // 0.06. A direction of 0 leaves the mix as it was, and the clamp stops it at either end.
    _constraint->mix = std::clamp(
        _constraint->mix + _ikSpeed * rt::Time::GetDeltaTime() * static_cast<float>(_dir), 0.f, 1.f);
}
